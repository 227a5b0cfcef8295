#pragma once

#include "game/prelude.h"

class Enemy;

namespace final_boss {

/// What every phase of the last boss shows of its health: the bar, the number, the count of ten thousands beside the
/// figure and the share left. While it lives it tells the arena that its phase is the one alive. Returns whether the
/// phase is dead, so that it raises its clear event; a phase whose fight has already ended raises nothing.
bool show_health(const Enemy& body, Image& bar, Text& health, Text& mini, Text& share, int phase);

/// `HP >= percent %` as the fight loops test it, on the body's health now.
bool at_least(const Enemy& body, float percent);

/// The current member's position, if one is in play.
std::optional<vec3> member_position();

} // namespace final_boss
