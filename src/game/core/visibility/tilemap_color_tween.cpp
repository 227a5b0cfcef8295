/*
 * Steps a graphic's colour towards colorToChange after a delay, then fires OnEndTween.
 */
#include "game/core/visibility/tilemap_color_tween.h"

DESCRIBE(TilemapColorTween, Graphic, colorToChange, TweenOnStart, Time, Delay, OnEndTween, Fade)

void TilemapColorTween::on_create() {
    Graphic = get<engine::Graphic>();
    if (TweenOnStart) Fade();
}

Routine TilemapColorTween::Fading() {
    co_await seconds(Delay);
    const Color from = Graphic->color;
    const float steps = Time * 100;
    // A Time of 2 gives 200 steps, with shares from 0 to 199/200; a Time of 0 skips the loop.
    for (float step = 0; step < steps; ++step) {
        Graphic->color = blend(from, colorToChange, step / steps);
        co_await seconds(0.01f);
    }
    co_await next_frame();
    OnEndTween();
}
