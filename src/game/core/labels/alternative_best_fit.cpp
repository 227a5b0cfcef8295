/*
 * Measures the text once at a trial size and scales that size down or up until the unwrapped text
 * fits its rectangle.
 */
#include "game/core/labels/alternative_best_fit.h"

DESCRIBE(AlternativeBestFit, useUpdate, textToFit, rectToFit, BestFit)

void AlternativeBestFit::on_frame() {
    if (useUpdate) BestFit();
}

void AlternativeBestFit::BestFit() {
    constexpr float trial_size = 100;
    if (!textToFit) textToFit = get<Text>();
    rectToFit = textToFit->get<Rect>();
    const vec2 room = rectToFit->area().size();
    if (room.x <= 0 || room.y <= 0 || textToFit->text.empty()) return;

    textToFit->size = trial_size;
    textToFit->wrap = false;
    // Excess is trial extent over room: 400 by 120 in a room of 200 by 50 gives 2 and 2.4, so the
    // size becomes 100 / 2.4, cut to 41.
    const vec2 excess = textToFit->preferred_size() / room;
    const float worst = std::max(excess.x, excess.y);
    textToFit->size = std::trunc(worst > 0 ? std::min(trial_size / worst, room.y) : room.y);
}
