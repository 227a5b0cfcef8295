/*
 * Holds the payment, confirmation, price text and ceremony speed that the shops share.
 */
#include "game/menus/shops/purse.h"

#include "game/core/game_manager.h"
#include "game/menus/main_menu_manager.h"

bool pay(int& balance, int price) {
    // A negative price is refused, because subtracting it would add coins.
    if (price < 0 || balance < price) return false;
    balance -= price;
    return true;
}

bool confirmed(bool& sure, const std::function<void()>& ask) {
    // The exchange sets the flag and returns its old value, so only the first press asks.
    if (std::exchange(sure, true)) return true;
    ask();
    return false;
}

std::string price_or_max(const List<int>& prices, int level) {
    return level >= 0 && level < prices.size() ? std::to_string(prices[level]) : "MAX";
}

namespace {

constexpr float hurried_speed = 7.5f;

bool later_cycle() {
    return GameManager::instance->gameData.newGameCount > 0;
}

} // namespace

void hurry() {
    if (later_cycle()) GameManager::instance->gameSpeed = hurried_speed;
}

void unhurry() {
    if (later_cycle()) GameManager::instance->FixGameSpeed();
}
