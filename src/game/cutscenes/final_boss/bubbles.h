#pragma once

#include "engine/render/effects/particles.h"
#include "engine/tween/tweener.h"
#include "game/prelude.h"

#include <algorithm>

/// The last fight's closing pages ease their spouts, backdrop and bubbles toward one speed, a share of the gap a frame.
inline void ease_bubbles(const List<Ref<Tweener>>& spouts, const List<Ref<Tweener>>& layers,
                         const List<Ref<Particles>>& bubbles, float speed) {
    const float share = std::clamp(2 * timing::delta(), 0.f, 1.f);
    for (const Ref<Tweener>& spout : spouts) spout->time_scale += (speed - spout->time_scale) * share;
    for (const Ref<Tweener>& layer : layers) layer->time_scale += (speed - layer->time_scale) * share;
    for (const Ref<Particles>& bubble : bubbles) bubble->playback_speed += (speed - bubble->playback_speed) * share;
}
