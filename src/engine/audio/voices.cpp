/*
 * Wraps OpenAL buffers and sources, and streams a file through a ring of six buffers. Each `feed`
 * takes back the buffers that have played, refills and queues them, and works out what is being
 * heard. `queue_` holds the start frames in the same order as OpenAL's own queue, so the two must
 * be pushed and popped together.
 */
#include "engine/audio/voices.h"

#include <AL/alext.h>

#include <algorithm>

namespace engine {

std::int64_t SampleBuffer::fill(SoundFile& file, std::int64_t frames) {
    const std::vector<short> samples = file.read(frames);
    alBufferData(id_, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(short)), file.rate());
    return std::int64_t(samples.size()) / file.channels();
}

Voice::Voice() {
    alGenSources(1, &id_);
    // Stereo goes to the speakers as it was mixed, not through virtual ones.
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

void Voice::set(float volume, float pitch) {
    constexpr float lowest_pitch = 0.01f;
    alSourcef(id_, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcef(id_, AL_PITCH, std::max(pitch, lowest_pitch));
}

void Voice::play(const SampleBuffer& samples) {
    alSourcei(id_, AL_BUFFER, ALint(samples.id()));
    alSourcePlay(id_);
}

int Voice::read(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
}

void Stream::set(float volume, float pitch, bool loop) {
    voice_.set(volume, pitch);
    loop_ = loop;
}

void Stream::feed() {
    if (!file_) {
        // Opened on the first feed, so the cost falls on the thread that feeds; a failure leaves
        // `file_` empty, and the next feed tries again.
        file_.emplace(path_);
        next_frame_ = std::int64_t(start_ * file_->rate());
        if (next_frame_ > 0) file_->seek(next_frame_);
    }
    // Asked first: a voice that runs dry after this is restarted next time, with its spent buffers gone.
    const bool was_playing = voice_.playing();
    for (int spent = voice_.read(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer;
        alSourceUnqueueBuffers(voice_.id(), 1, &buffer);
        queue_.pop_front();
    }
    while (queue_.size() < buffers_.size() && queue_next()) {
    }
    if (queue_.empty()) {
        position_ = file_->length();
        ended_ = true;
        return;
    }
    if (!was_playing) alSourcePlay(voice_.id());
    // The offset counts from the front buffer and may run into the next. In a looping file of
    // 100000 frames, a front at 96000 and an offset of 5000 make 101000, which is frame 1000 of
    // the next round.
    const std::int64_t heard = queue_.front() + voice_.read(AL_SAMPLE_OFFSET);
    position_ = double(heard % file_->frames()) / file_->rate();
}

bool Stream::queue_next() {
    if (next_frame_ >= file_->frames() && loop_) file_->seek(next_frame_ = 0);
    SampleBuffer& buffer = buffers_[next_buffer_];
    // A tenth of a second each, so six full buffers last 0.6 seconds at pitch 1.
    const std::int64_t frames = buffer.fill(*file_, file_->rate() / 10);
    if (frames == 0) return false;
    const ALuint id = buffer.id();
    alSourceQueueBuffers(voice_.id(), 1, &id);
    queue_.push_back(next_frame_);
    next_frame_ += frames;
    next_buffer_ = (next_buffer_ + 1) % buffers_.size();
    return true;
}

} // namespace engine
