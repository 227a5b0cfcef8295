/*
 * Describes a component that cross-fades an animator into a named state.
 */
#include "game/core/events/animation_cross_fade_event.h"

DESCRIBE(AnimationCrossFadeEvent, TargetAnimator, State, Time, CrossFade)
