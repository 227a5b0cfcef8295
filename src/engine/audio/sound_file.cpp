/*
 * Opens an audio file through libsndfile and reads it as interleaved 16-bit samples, counting in
 * frames.
 */
#include "engine/audio/sound_file.h"

#include "engine/core/errors.h"

#include <algorithm>

namespace engine {

// `info_` is declared before `file_`, so it is already zeroed when sf_open fills it.
SoundFile::SoundFile(const std::string& path) : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close) {
    if (!file_ || frames() == 0) throw ContentError(path + ": can't be read; the build target `audio` makes it");
}

void SoundFile::seek(std::int64_t frame) {
    sf_seek(file_.get(), std::clamp<std::int64_t>(frame, 0, frames()), SEEK_SET);
}

std::vector<short> SoundFile::read(std::int64_t frames) {
    std::vector<short> samples(std::size_t(frames * channels()));
    // Cut to what was read: with 30 stereo frames left, a request for 100 returns 60 samples.
    samples.resize(std::size_t(sf_readf_short(file_.get(), samples.data(), frames) * channels()));
    return samples;
}

} // namespace engine
