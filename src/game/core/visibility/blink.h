#pragma once

#include "game/prelude.h"

/// Turns something over `count` times, `interval` game seconds apart: `flip` shows it if hidden and hides it if shown.
/// Each flip is followed by its wait, so the whole takes `count * interval`. It ends early, before a flip, once `stop`
/// holds. What it is left as afterwards is the caller's to say.
Routine blink(std::function<void()> flip, int count, float interval, std::function<bool()> stop = {});
