#include "engine/audio/mixer.h"

#include "engine/core/loading.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::size_t most_shots = 64;
constexpr int most_shots_of_one_sound = 4;
/// Copies of a sound that start closer together than this are heard as one, only too loud.
constexpr double shortest_repeat = 0.035;
/// How far a source's own time may stray from what is heard, in seconds.
constexpr double most_drift = 0.1;

const world::System load_effects(world::Phase::SceneLoaded, [] {
    if (Mixer::current) Mixer::current->load_scene_effects();
});
const world::System follow(world::Phase::FrameEnd, [] {
    if (Mixer::current) Mixer::current->follow_sources();
});

} // namespace

void Mixer::load_scene_effects() {
    for (const Sound sound : Sound::in_use()) {
        if (sound.is_music()) continue;
        try {
            samples_of(sound);
        } catch (const ContentError& error) {
            report_error(error.what());
        }
    }
}

const SampleBuffer& Mixer::samples_of(Sound sound) {
    if (!effects_.contains(sound.name())) {
        loading::count(loading::Work::FileRead);
        SoundFile file(sound.file());
        effects_[sound.name()].fill(file, file.frames());
    }
    return effects_.at(sound.name());
}

void Mixer::play_shot(const AudioSource& source, Sound sound, float volume_scale) {
    if (sound.is_music()) {
        // Decoding a whole piece takes a good part of a second: it streams, on the feeding thread.
        auto stream = std::make_shared<Stream>(sound.file(), 0);
        stream->set(source.volume * volume_scale, source.pitch, false);
        const std::lock_guard lock(tracks_mutex_);
        tracks_.push_back({&source, 0, std::move(stream), true, volume_scale});
        return;
    }
    const double now = timing::real_now();
    const auto is_twin = [&](const Shot& shot) { return shot.sound == sound && shot.source.get() == &source; };
    for (Shot& shot : shots_)
        if (is_twin(shot) && now - shot.started < shortest_repeat) {
            shot.volume_scale = std::max(shot.volume_scale, volume_scale);
            return;
        }
    if (std::ranges::count_if(shots_, is_twin) >= most_shots_of_one_sound)
        shots_.erase(std::ranges::find_if(shots_, is_twin));
    if (shots_.size() >= most_shots) shots_.pop_front();

    const SampleBuffer& samples = samples_of(sound);
    Voice& voice = shots_.emplace_back(source, sound, volume_scale, now).voice;
    voice.set(source.volume * volume_scale, source.pitch);
    voice.play(samples);
}

void Mixer::stop_shots(const AudioSource& source) {
    shots_.remove_if([&](const Shot& shot) { return shot.source.get() == &source; });
    const std::lock_guard lock(tracks_mutex_);
    std::erase_if(tracks_, [&](const Track& track) { return track.one_shot && track.source.get() == &source; });
}

void Mixer::follow_sources() {
    shots_.remove_if([](const Shot& shot) { return !shot.source || !shot.voice.playing(); });
    for (Shot& shot : shots_) shot.voice.set(shot.source->volume * shot.volume_scale, shot.source->pitch);

    const std::lock_guard lock(tracks_mutex_);
    std::erase_if(tracks_, [](const Track& track) {
        if (track.one_shot) return !track.source || track.stream->ended();
        return !track.source || !track.source->is_playing() || track.source->jumps_ != track.jumps;
    });
    for (const Track& track : tracks_)
        if (track.one_shot) track.stream->set(track.source->volume * track.volume_scale, track.source->pitch, false);
    each<AudioSource>([this](AudioSource& source) {
        if (source.is_playing()) follow_clip(source);
    });
}

void Mixer::follow_clip(AudioSource& source) {
    auto track = std::ranges::find_if(
        tracks_, [&](const Track& known) { return !known.one_shot && known.source.get() == &source; });
    if (track == tracks_.end())
        track = tracks_.insert(track,
                               {source, source.jumps_, std::make_shared<Stream>(source.clip.file(), source.position_)});
    track->stream->set(source.volume, source.pitch, source.loop);

    // The music plays on while the game stalls, and what waits for a mark must keep time with what is heard.
    // A source is only ever moved forward, so that a device that has stopped can't hold the game up.
    const double length = source.clip.length();
    double lead = track->stream->position() - source.position_;
    if (source.loop) lead = std::remainder(lead, length);
    if (lead > most_drift) source.move_to(source.position_ + lead);
}

void Mixer::feed_streams() {
    std::vector<std::shared_ptr<Stream>> streams;
    {
        const std::lock_guard lock(tracks_mutex_);
        for (const Track& track : tracks_) streams.push_back(track.stream);
    }
    for (const auto& stream : streams) {
        try {
            stream->feed();
        } catch (const ContentError&) {
            // The file was readable when the clip began, so a build is replacing it: the next feed tries again.
        }
    }
}

} // namespace engine
