#pragma once

#include "game/prelude.h"

/// Pulses or grows to a scale from its first frame.
class ScaleTweenEvent : public Component {
public:
    float Scale = 0, Time = 1;
    int Loop = Tween::forever;
    engine::Loop LoopType = engine::Loop::BackAndForth;
    Ease EastToUse = Ease::OutQuad;
    bool TweenNow = false;

private:
    void on_start() override;
};
