/*
 * `Squash` only sets `actualScale`; `on_frame` eases it back and applies it to the sprites, on top
 * of the scales that `on_start` recorded.
 */
#include "game/stage/hit_squash.h"

DESCRIBE(HitSquash, sr, srScale, prevScale, actualScale, changeScaleWhenHit)

void HitSquash::on_start() {
    srScale.clear();
    // A missing sprite gets an entry too, so that `sr` and `srScale` share their indices.
    for (const auto& sprite : sr) srScale.push_back(sprite ? vec2(sprite->local_scale()) : vec2(1));
    prevScale = actualScale = 1;
}

void HitSquash::on_frame() {
    // Aiming past full size gets there in finite time.
    actualScale = std::min(approach(actualScale, 1.1f, timing::delta() * 5), LargestScale());
    if (actualScale == prevScale) return;
    prevScale = actualScale;
    for (int index = 0; index < sr.size(); ++index)
        if (sr[index]) sr[index]->set_local_scale(vec3(srScale[index] * actualScale, 0));
}
