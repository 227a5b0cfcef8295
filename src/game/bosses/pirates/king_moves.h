#pragma once

#include "engine/audio/sound.h"
#include "game/core/managers.h"
#include "game/prelude.h"

/// The pirate king's moves that are the same in his own fight and as the last chapter's puppet.
namespace king_moves {

/// His temper goes: a cry, a burst where he floats, the eye narrowed under a lowered brow, and a shaking head.
template <class Part>
void rage(const Component& king, const Sound& cry, const Template<Object>& burst, Ref<Part> eyelid, Ref<Part> brow,
          Ref<Part> head) {
    sound().PlaySound(cry);
    clone(burst, king.position(), 0.f);
    tween::scale_y(eyelid, 0.125f, 1);
    tween::scale_y(brow, 0.075f, 1);
    tween::shake_position(head, {.strength = vec3(0.5f)}, 1.5f);
}

/// The stream from his spinning head: a shot along its turn every tenth of a second.
template <class Part> Routine head_stream(Ref<Part> head, Template<Object> bullet, Sound shot_sound, int shots) {
    for (int shot = 0; shot < shots; ++shot) {
        clone(bullet, head->position(), head->local_angle());
        sound().PlaySound(shot_sound);
        co_await seconds(0.1f);
    }
}

} // namespace king_moves
