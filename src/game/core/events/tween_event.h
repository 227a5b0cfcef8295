#pragma once

#include "game/prelude.h"

/// One step of a `TweenEvent`: a local offset, a turn in degrees, and how long both take.
struct Move {
    float x = 0, y = 0, r = 0, d = 0;
};

/// A scripted path of relative steps for its own object. It moves on physics steps, so platforms carry their riders.
class TweenEvent : public Component {
public:
    List<::Move> Tweens;
    bool moveOnStart = false;
    bool repeat = false;
    bool reverseOnEnd = false;
    bool NoEase = false;
    float startDelay = 0;
    bool Lock = false; ///< set while a play runs, and for good once one has been cut short

    /// Starts a play, unless one is running.
    void Move();
    /// How long after `Move` a play has done its first `steps` steps: what code waits for to act at a point of the
    /// path.
    float time_through(int steps) const;

private:
    void on_start() override;
    Routine Play();
    Wait Take(::Move step, float direction);

    Tween last_step_;
};
