#pragma once

#include "game/bosses/common/fading_boss.h"

class TweenEvent;

/// Takes a bow, vanishes, and comes back with a turret on either side. At half health it makes its move.
class MagicianBoss : public FadingBoss {
public:
    Ref<Shooter> LeftShooter, RightShooter;
    /// Silenced by the entrance.
    List<Ref<Shooter>> shooters;
    Ref<TweenEvent> tweenEvent;

    Routine Appear();

private:
    void on_start() override;
    void on_frame() override;

    vec2 startPos{0};
    bool tweenStarted = false;
};
