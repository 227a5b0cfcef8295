#pragma once

#include <memory>
#include <vector>

namespace engine {

/// While one exists, the world's audio sources are heard through it. There is at most one at a time.
class AudioDevice {
public:
    enum class Output { Speakers, Loopback };
    static constexpr int loopback_rate = 48000;

    /// Where no device can be opened it warns, and the game runs silently.
    explicit AudioDevice(Output output = Output::Speakers);
    ~AudioDevice();

    /// Of a loopback device: mixes the next frames, and returns their samples, left and right in turn.
    std::vector<float> listen(int frames);

private:
    struct Open;
    std::unique_ptr<Open> open_;
};

} // namespace engine
