#pragma once

#include "engine/render/bounds.h"
#include "engine/render/glyph.h"

namespace engine {

struct LetterShape {
    Glyph glyph;
    Bounds area; ///< in ems from the pen
};

/// Makes every letter that the language can need, once, so that none is made in the middle of play.
void prepare_letters();

const LetterShape& letter_shape(char32_t character);

} // namespace engine
