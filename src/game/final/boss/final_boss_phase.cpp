/*
 * Turns a phase body's health into what the player sees and into the tests that steer the phases,
 * and reports the living phase to the arena.
 */
#include "game/final/boss/final_boss_phase.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/final/boss/final_boss_manager.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"

namespace final_boss {

bool show_health(const Enemy& body, Image& bar, Text& health, Text& mini, Text& share, int phase) {
    const int left = body.obscuredHealth, most = std::max(body.health, 1);
    if (left >= 1) {
        // One point is taken off so that the bar is already empty at health 1, the last value
        // drawn here.
        bar.fill = float(left - 1) / float(most);
        health.text = std::to_string(left);
        // Whole division: 34999 left shows as X 3, and below 10000 it is X 0.
        mini.text = fmt::format("X {}", left / 10000);
        share.text = fmt::format("{}%", round_to_int(float(left) / float(most) * 100));
        FinalBossManager::instance->Phase = phase;
        return false;
    }
    return body.isDead && !FinalBossManager::instance->Ended();
}

bool at_least(const Enemy& body, float percent) {
    return float(body.obscuredHealth) >= float(body.health) * percent / 100;
}

std::optional<vec3> member_position() {
    if (const Ref<Player> hero = StageManager::Member()) return hero->position();
    return std::nullopt;
}

} // namespace final_boss
