/*
 * Keeps a source's position by the frame clock, and tells the mixer of one-shots and stops.
 * `playing_` remembers which clip was started, and the source counts as playing while that equals
 * `clip`. Frames, seeks and the mixer's corrections go through `move_to`, which wraps or ends the
 * clip; a changed `jumps_` makes the mixer replace its stream.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/engine.h"

namespace engine {

DESCRIBE(AudioSource, clip, volume, pitch, loop, play_on_enable, play, stop, seek, play_once, is_playing, time)

void AudioSource::play() {
    // Cleared first, so that a call that returns early or throws still ends the old clip.
    playing_ = {};
    position_ = 0;
    // Asking for the length here lays a missing render at the caller's door.
    if (!live() || clip.length() == 0) return;
    playing_ = clip;
    clip.count_play();
    ++jumps_;
}

void AudioSource::stop() {
    playing_ = {};
    position_ = 0;
    if (Mixer::current) Mixer::current->stop_shots(*this);
}

void AudioSource::seek(float seconds) {
    if (!is_playing()) return;
    move_to(std::max(seconds, 0.0f));
    ++jumps_;
}

void AudioSource::play_once(Sound sound, float volume_scale) {
    if (!sound || !live()) return;
    sound.count_play();
    if (Mixer::current) Mixer::current->play_shot(*this, sound, volume_scale);
}

void AudioSource::on_enable() {
    if (play_on_enable) play();
}

// A clip that was swapped out is forgotten here, so putting it back later doesn't resume it.
void AudioSource::on_after_frame() {
    if (is_playing())
        move_to(position_ + double(timing::frame_length) * std::max(pitch, 0.0f));
    else
        playing_ = {};
}

void AudioSource::move_to(double seconds) {
    const double length = clip.length();
    // With a length of 10, 10.5 wraps to 0.5 in a loop; otherwise it is held at 10, which ends the
    // clip.
    position_ = loop ? std::fmod(seconds, length) : std::min(seconds, length);
    if (position_ < length) return;
    playing_ = clip = {};
    position_ = 0;
}

Wait AudioSource::passes(float mark) const {
    return until([source = Ref<AudioSource>(const_cast<AudioSource*>(this)), mark, piece = playing_, jumps = jumps_,
                  reached = position_]() mutable {
        if (!source || !source->is_playing() || source->playing_ != piece) return true;
        // A seek counts as a start afresh; only a position that falls without one has looped.
        const bool looped = source->jumps_ == jumps && source->position_ < reached;
        jumps = source->jumps_;
        reached = source->position_;
        // With `reached` at 9.4 and a mark of 9.5, a loop round to 0.1 counts as passed.
        return looped || source->position_ > mark;
    });
}

} // namespace engine
