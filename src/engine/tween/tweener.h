#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/tween/tween.h"

namespace engine {

/// A ready tween that content places on an object: bobbing, pulsing, spinning, fading.
class Tweener : public Component {
public:
    /// `Move` and `Turn` add to the object's local pose, `Scale` multiplies it; `Fade` and `Tint` go to a value.
    enum class Kind { Move, Turn, Scale, Fade, Tint, ShakePosition, ShakeRotation };

    Kind kind = Kind::Move;
    vec3 by{0};   ///< for `Move`, `Scale` and the shakes
    float to = 0; ///< degrees for `Turn`, alpha for `Fade`
    Color tint;
    float duration = 1, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1; ///< -1 is for ever
    Loop style = Loop::BackAndForth;
    bool real_time = false;
    /// Read and written live: a change applies from the next frame, and the tween keeps its progress.
    bool physics_step = false;
    float time_scale = 1;
    bool auto_play = true;
    /// Plays from its start each time that the object is switched on, not only the first.
    bool replay = false;
    Event on_complete;

    void play();
    void pause();
    void rewind();
    void restart();
    void set_speed(float time_scale);
    void set_physics_step(bool on);
    /// Whether its tween runs: played and not yet at its end.
    bool playing() const { return tween_.alive(); }

private:
    void on_enable() override;
    void on_frame() override;
    Tween make();
    Component& coloured() const;

    Tween tween_;
    /// What the tween was last told of the live fields.
    struct {
        float time_scale = 1;
        bool physics_step = false;
    } given_;
    std::function<void()> restore_;
};

} // namespace engine
