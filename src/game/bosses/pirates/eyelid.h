#pragma once

#include "game/prelude.h"

/// The pirate king's blink, the same in his own fight and as the last chapter's puppet: five quick shut-and-opens.
template <class Lid> Routine blink_eyelid(Ref<Lid> eyelid) {
    for (int blink = 0; blink < 5; ++blink) {
        tween::scale_y(eyelid, 0.15f, 0.1f);
        co_await seconds(0.1f);
        tween::scale_y(eyelid, 0, 0.1f);
        co_await seconds(0.1f);
    }
}
