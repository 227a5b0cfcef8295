#pragma once

#include "engine/animation/clips.h"

namespace engine {

/// Plays named clips on its object and those around it. What the playing clip doesn't key is left alone.
/// Disabling it freezes the clip; switching its object off and on starts over with the first state.
class Animator : public Component {
public:
    Clips clips;
    std::string first_state; ///< when empty, the first clip of the file
    float speed = 1;
    bool real_time = false;

    /// Starts a clip from its beginning, also the playing one, and blends into it over some seconds.
    void cross_fade(const std::string& state, float seconds);
    void play(const std::string& state) { cross_fade(state, 0); }

    /// The playing clip's name.
    std::string state() const { return clip_ ? clip_->name : std::string(); }
    /// Seconds into the playing clip.
    float time() const { return float(time_); }
    /// A clip's length in its own seconds; at a `speed` of 2 it plays in half of that.
    float length(const std::string& state) const;
    /// `co_await` it: until the clip playing now has reached its end (a looping one, the end of this pass), or another
    /// has begun, or the animator has gone off. With no clip it goes straight on.
    Wait end_of_clip() const;

    /// The engine's call, once a frame.
    void advance();

private:
    void on_enable() override;
    void on_disable() override;
    void pose_figure();
    /// Whether the clip is still the playing one after its cues up to this time.
    bool fire_cues(double until);

    const Clip* clip_ = nullptr;
    double time_ = 0;
    std::size_t next_cue_ = 0;
    unsigned plays_ = 0;
    unsigned passes_ = 0; ///< of a looping clip

    std::vector<float> faded_from_; ///< for each curve, the value that it had when the clip began
    float fade_length_ = 0, fade_time_ = 0;
};

} // namespace engine
