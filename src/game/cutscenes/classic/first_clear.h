#pragma once

#include "game/prelude.h"

class EventGoal;

/// Whether a classic level has just been cleared for the first time. If so its flag is set, in memory only, and its
/// message is queued.
bool first_clear(bool& showed, std::string message);
/// The chest at the end of a classic level: on its first clear the scene's own fake one, announced by its effect,
/// and on every later one the stage's.
Routine chest_after_clear(bool first, Ref<EventGoal> fake, Ref<Particles> effect);
