#pragma once

#include "engine/render/box.h"
#include "engine/render/glyph.h"

namespace engine {

struct LetterShape {
    Glyph glyph;
    Box area; ///< in ems from the pen
};

/// The first call makes every letter that the language can need, so that none is made in the middle of play.
const LetterShape& letter_shape(char32_t character);

} // namespace engine
