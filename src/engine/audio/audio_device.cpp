#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_device.h"

#include "engine/audio/mixer.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, void (*)(ALCcontext*)>;

Context make_context(ALCdevice* device, bool loopback) {
    // The limiter keeps a pile of loud effects from clipping.
    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_STEREO_SOURCES, 16};
    if (loopback)
        settings.insert(settings.end(), {ALC_FREQUENCY, AudioDevice::loopback_rate, ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    settings.push_back(0);
    return {device ? alcCreateContext(device, settings.data()) : nullptr, [](ALCcontext* context) {
                alcMakeContextCurrent(nullptr);
                alcDestroyContext(context);
            }};
}

} // namespace

// In the order of opening: each part closes before the one that it rests on.
struct AudioDevice::Open {
    Device device;
    Context context;
    Mixer mixer;
    std::jthread feeder;
};

AudioDevice::AudioDevice(Output output) {
    const bool loopback = output == Output::Loopback;
    // A missing device is our warning to give, once, and not the sound library's.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    Device device(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr), alcCloseDevice);
    Context context = make_context(device.get(), loopback);
    if (!context || !alcMakeContextCurrent(context.get())) {
        log_warning("no sound device could be opened; the game will be silent");
        return;
    }
    open_ = std::make_unique<Open>(std::move(device), std::move(context));
    open_->mixer.load_scene_effects();
    if (loopback) return;

    // On a thread of its own, decoding never holds up a frame and loading a scene never interrupts the music.
    open_->feeder = std::jthread([&mixer = open_->mixer](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            mixer.feed_streams();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

AudioDevice::~AudioDevice() = default;

std::vector<float> AudioDevice::listen(int frames) {
    std::vector<float> samples(std::size_t(frames) * 2);
    if (!open_) return samples;
    open_->mixer.feed_streams();
    alcRenderSamplesSOFT(open_->device.get(), samples.data(), frames);
    return samples;
}

} // namespace engine
