/*
 * Sets the phases by shares of the health it starts with, and shows Web once below a quarter.
 */
#include "game/bosses/twins/web_boss.h"

#include "game/stage/enemies/enemy.h"

DESCRIBE_DERIVED(WebBoss, TwoHeadedBoss, Web)

void WebBoss::on_start() {
    startHealth = enemy->obscuredHealth;
    TwoHeadedBoss::on_start();
}

void WebBoss::on_frame() {
    const int left = enemy->obscuredHealth;
    // Rounded up: from 250, the thresholds are 188, 125 and 63.
    const auto threshold = [this](float share) { return ceil_to_int(share * float(startHealth)); };
    WatchPhases(left < threshold(0.75f), left <= threshold(0.5f));
    if (left < threshold(0.25f) && !std::exchange(webSpawned, true)) Web->set_active(true);
    ControlHeads();
    ShowHealth(10);
}
