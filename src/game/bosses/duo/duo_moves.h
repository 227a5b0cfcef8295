#pragma once

#include "game/prelude.h"

/// What the puppet duo does alike in its fight and in the scenes round it.
namespace duo {

/// The two move to mirrored places: the magician that far to the left, the healer as far to the right.
inline void spread(const Ref<Transform>& magician, const Ref<Transform>& healer, float distance, float time) {
    tween::move_local_x(magician, -distance, time);
    tween::move_local_x(healer, distance, time);
}

} // namespace duo
