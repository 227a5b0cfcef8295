#pragma once

#include "game/prelude.h"

/// Whether a classic level has just been cleared for the first time. If so its flag is set, in memory only, and its
/// message is queued.
bool first_clear(bool& showed, std::string message);
