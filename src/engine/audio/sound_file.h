#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A rendered sound, open for reading. A frame is one sample of each channel.
class SoundFile {
public:
    /// A file that can't be read is a `ContentError`.
    explicit SoundFile(const std::string& path);

    int rate() const { return info_.samplerate; }
    int channels() const { return info_.channels; }
    std::int64_t frames() const { return info_.frames; }
    double length() const { return double(frames()) / rate(); }

    void seek(std::int64_t frame);
    /// The next frames, interleaved; fewer at the end.
    std::vector<short> read(std::int64_t frames);

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

} // namespace engine
