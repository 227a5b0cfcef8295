/*
 * Counts the pictures drawn between game frames, smooths the time each took and writes the rate to
 * a text. Measuring runs every frame, while a routine refreshes the label on its own slower beat.
 */
#include "game/core/labels/fps.h"

#include "engine/platform/screen.h"

DESCRIBE(FPS, Colored, deltaTime, currentFPS, FPSText)

namespace {

Color rating(int rate) {
    if (rate >= 55) return {0, 0, 1};
    if (rate >= 45) return {0, 1, 0};
    return rate >= 30 ? Color{1, 0.92156863f, 0.015686275f} : Color{1, 0, 0};
}

} // namespace

void FPS::on_enable() {
    FPSText = get<Text>();
    // Starting from the present count keeps pictures drawn while this was disabled out of the
    // first measurement.
    pictures_seen_ = screen::drawn_frames();
    start(Showing());
}

void FPS::on_frame() {
    const std::uint64_t before = std::exchange(pictures_seen_, screen::drawn_frames());
    Measure(int(pictures_seen_ - before));
}

void FPS::Measure(int pictures) {
    since_picture_ += timing::frame_length;
    // A frame without a picture only adds its time, which the next picture then carries.
    if (pictures == 0) return;
    const float each = std::exchange(since_picture_, 0) / float(pictures);
    // One smoothing step per picture: three pictures in a 0.03 s frame count as three of 0.01 s.
    for (int picture = 0; picture < pictures; ++picture) deltaTime = approach(deltaTime, each, 0.1f);
    currentFPS = round_to_int(1 / deltaTime);
}

Routine FPS::Showing() {
    for (;;) {
        FPSText->text = fmt::format("FPS : {}", currentFPS);
        if (Colored) FPSText->color = rating(currentFPS);
        co_await real_seconds(0.05f);
    }
}
