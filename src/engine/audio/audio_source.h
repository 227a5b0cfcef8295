#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it, at its volume and pitch.
/// It keeps its own time, in real seconds x pitch, so the game runs the same without a sound device.
class AudioSource : public Component {
public:
    Sound clip; ///< changing it stops the one that plays. A clip that doesn't loop is gone once it has played out
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool play_on_enable = false;

    /// Starts the clip from its beginning.
    void play();
    /// Ends the clip and the one-shots.
    void stop();
    /// Moves the playing clip to so many seconds in.
    void seek(float seconds);
    void play_once(Sound sound, float volume_scale = 1);

    bool is_playing() const { return playing_ && playing_ == clip; }
    /// Seconds into the clip; 0 once one that doesn't loop has played out, and while none plays.
    float time() const { return float(position_); }
    /// Until the clip has passed a mark, in seconds: also when it loops past the mark, is changed or stopped, or ends
    /// before it. With no clip playing it goes straight on.
    Wait passes(float mark) const;

private:
    friend class Mixer;

    void on_enable() override;
    void on_after_frame() override;
    void on_disable() override { stop(); }
    void move_to(double seconds);

    Sound playing_;
    double position_ = 0;
    /// Counts plays and seeks, by which the mixer knows to start afresh.
    unsigned jumps_ = 0;
};

} // namespace engine
