#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

/// Lets an event send an animator into a state.
class AnimationCrossFadeEvent : public Component {
public:
    Ref<Animator> TargetAnimator;
    std::string State;
    float Time = 0;

    void CrossFade() { TargetAnimator->cross_fade(State, Time); }
};
