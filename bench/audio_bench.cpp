#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "game/prelude.h"

#include <benchmark/benchmark.h>

namespace {

/// What the game's thread spends to start a whole piece as a one-shot: the decoding belongs to the feeding thread.
void play_a_piece_once(benchmark::State& state) {
    world::reset();
    AudioDevice device{AudioDevice::Output::Loopback};
    AudioSource& source = make_object("Speaker")->add<AudioSource>();
    const Sound piece = Sound::named("music/clear");
    for (auto _ : state) {
        source.play_once(piece);
        source.stop();
    }
    world::reset();
}

} // namespace

BENCHMARK(play_a_piece_once)->Unit(benchmark::kMicrosecond);
