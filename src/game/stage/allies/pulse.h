#pragma once

#include "game/prelude.h"

/// How long auras, healing zones and wigs stay on between two touches.
inline constexpr float support_pulse = 0.1f;

/// Keeps a trigger on for a while and then off for a frame, so that whatever stands in it is touched anew.
Routine pulse_once(Ref<Collider> trigger, float time_on);
Routine pulse_for_ever(Ref<Collider> trigger, float time_on);
