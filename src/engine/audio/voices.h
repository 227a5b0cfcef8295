#pragma once

#include "engine/audio/sound_file.h"

#include <AL/al.h>

#include <array>
#include <atomic>
#include <deque>
#include <optional>

namespace engine {

/// Samples that the device holds.
class SampleBuffer {
public:
    SampleBuffer() { alGenBuffers(1, &id_); }
    SampleBuffer(const SampleBuffer&) = delete;
    ~SampleBuffer() { alDeleteBuffers(1, &id_); }

    /// Takes the file's next frames, and tells how many there were.
    std::int64_t fill(SoundFile& file, std::int64_t frames);
    ALuint id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// One line of the device's mix.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &id_); }

    void set(float volume, float pitch);
    void play(const SampleBuffer& samples);
    bool playing() const { return read(AL_SOURCE_STATE) == AL_PLAYING; }
    int read(ALenum property) const;
    ALuint id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// A voice that decodes its file as it goes. `feed` does all the slow work, and may run on another thread.
class Stream {
public:
    Stream(std::string path, double start) : path_(std::move(path)), start_(start), position_(start) {}

    void set(float volume, float pitch, bool loop);
    void feed();
    /// Seconds into the file of what is being heard.
    double position() const { return position_; }
    /// Whether it has played out, not looping. Until its first feed it has not.
    bool ended() const { return ended_; }

private:
    bool queue_next();

    std::string path_;
    double start_;
    std::optional<SoundFile> file_;
    std::int64_t next_frame_ = 0;
    std::array<SampleBuffer, 6> buffers_;
    std::size_t next_buffer_ = 0;
    std::deque<std::int64_t> queue_; ///< the first frame of each queued buffer
    Voice voice_;                    // after the buffers, which can't be deleted while it holds them
    std::atomic<bool> loop_ = false;
    std::atomic<double> position_;
    std::atomic<bool> ended_ = false;
};

} // namespace engine
