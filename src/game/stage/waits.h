#pragma once

#include "game/prelude.h"

namespace story {

/// A press in this frame or a later one. One press ends one wait, even if the next begins in the same frame.
Wait any_key();
/// Until the music has passed a mark, in seconds. A piece that ends before the mark ends the wait, as does silence.
Wait music_passes(float mark);
/// Until a member is in play: a boss can fall just after the hero has.
Wait member_in_play();

} // namespace story
