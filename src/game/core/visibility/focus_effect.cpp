/*
 * Starts two tweens of equal length, so full opacity and zero size are reached together; easeToUse
 * shapes only the scaling.
 */
#include "game/core/visibility/focus_effect.h"

DESCRIBE(FocusEffect, spriteRenderers, Time, easeToUse)

void FocusEffect::on_start() {
    tween::fade(spriteRenderers, 1, Time);
    tween::scale(*this, 0, Time).ease(easeToUse);
}
