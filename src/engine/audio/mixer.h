#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/voices.h"

#include <list>
#include <map>
#include <mutex>

namespace engine {

/// Makes the open device sound as the world's audio sources say.
class Mixer {
public:
    /// Empty while no device is open.
    static inline Mixer* current = nullptr;

    Mixer() { current = this; }
    Mixer(const Mixer&) = delete;
    ~Mixer() { current = nullptr; }

    void load_scene_effects();
    void play_shot(const AudioSource& source, Sound sound, float volume_scale);
    void stop_shots(const AudioSource& source);
    /// Once a frame.
    void follow_sources();
    /// Every few hundredths of a second, on any one thread.
    void feed_streams();

private:
    struct Shot {
        Ref<AudioSource> source;
        Sound sound;
        float volume_scale;
        double started;
        Voice voice;
    };
    struct Track {
        Ref<AudioSource> source;
        unsigned jumps;
        std::shared_ptr<Stream> stream;
        /// A piece played once over the clip, decoded as it goes like the clip, so that its start holds nothing up.
        bool one_shot = false;
        float volume_scale = 1;
    };

    const SampleBuffer& samples_of(Sound sound);
    void follow_clip(AudioSource& source);

    std::map<std::string, SampleBuffer> effects_;
    std::list<Shot> shots_; ///< oldest first
    std::vector<Track> tracks_;
    std::mutex tracks_mutex_;
};

} // namespace engine
