/*
 * Holds an image at full alpha while a key is down, then drains it linearly to 0.
 */
#include "game/core/controls/typing_effect.h"

#include "engine/input/input.h"

DESCRIBE(TypingEffect, AssignedKey, Effect, AlphaSpeed, Alpha)

void TypingEffect::on_frame() {
    Alpha = input::key_held(AssignedKey) ? 1 : std::max(Alpha - AlphaSpeed * timing::delta(), 0.0f);
    Effect->color.a = Alpha;
}
