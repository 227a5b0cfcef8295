/*
 * Starts its scale tween once, unless TweenNow is already set.
 */
#include "game/core/motion/scale_tween_event.h"

DESCRIBE(ScaleTweenEvent, Scale, Time, Loop, LoopType, EastToUse, TweenNow)

void ScaleTweenEvent::on_start() {
    if (!std::exchange(TweenNow, true)) tween::scale(*this, Scale, Time).loops(Loop, LoopType).ease(EastToUse);
}
