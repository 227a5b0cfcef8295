#pragma once

#include "game/bosses/common/fading_boss.h"

class TweenEvent;

/// The base of the bosses with two turret heads. The body moves in the second phase, and in the third each head
/// minds its own side only.
class TwoHeadedBoss : public FadingBoss {
public:
    Ref<TweenEvent> tweenEvent;
    Ref<Shooter> LeftHead, RightHead;
    int phaseNumber = 1;

    Routine Appear();

protected:
    void on_start() override { start(Appear()); }
    /// Takes which thresholds the health has passed.
    void WatchPhases(bool second, bool third);
    void ControlHeads() const;

private:
    bool tweenStarted = false;
};
