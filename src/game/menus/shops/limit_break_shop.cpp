/*
 * Sells permanent stat levels for coins. Creation cuts the full price lists down to the caps in
 * force, and from then on a list's length is the cap while the bought level is the index of the
 * next price. The three upgrade methods feed their own level, list and text into one shared
 * purchase, which pays, raises the level, plays the effects and redraws the page. Purchases change
 * the live game data at once, but reach the save only through SaveUpgrade.
 */
#include "game/menus/shops/limit_break_shop.h"

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/shops/purse.h"

DESCRIBE(LimitBreakShop, healthInfo, powerInfo, cooldownInfo, healthLevel, powerLevel, cooldownLevel,
         BubbleUpEffectPoint, BubbleExplosionEffectPoints, UpgradeExplosion, UpgradeBubbleUp, MagicStart, CoinCounter,
         MobileHealthPrice, MobilePowerPrice, MobileCoolDownPrice, ActualHealthPrice, ActualPowerPrice,
         ActualCoolDownPrice, SetShop, UpgradeHealth, UpgradePower, UpgradeCoolDown, UpgradeEffect, SaveUpgrade)

namespace {

GameData& progress() {
    return GameManager::instance->gameData;
}

// The count is clamped to the list, so a list shorter than the computed cap lowers the cap instead
// of being read past its end.
List<int> first(const List<int>& prices, long long count) {
    return List<int>(prices.begin(), prices.begin() + std::clamp<long long>(count, 0, prices.size()));
}

void show_stat(Text& info, Text& level, const char* term, const char* gain, const List<int>& prices, int bought) {
    // At the cap there is no next entry to read, so the completion text takes the place of the
    // price.
    const std::string price = bought < prices.size()
                                  ? fmt::format("{} {}", prices[bought], text::get("0Essentials/Coins"))
                                  : text::get("MainMenu/CompleteUpgrade");
    info.text = text::get(term, {{"Stat", gain}}) + "\n" + price;
    level.text = fmt::format("{} / {}", bought, prices.size());
}

} // namespace

void LimitBreakShop::on_create() {
    const GameData& data = progress();
    // The caps follow the perks as they were when the scene opened.
    ActualHealthPrice = first(MobileHealthPrice, 30 + 5LL * data.newGameHealth);
    // With newGamePower at 5 this gives 20 + 2 * 5 = 30 levels.
    ActualPowerPrice = first(MobilePowerPrice, 20 + 2LL * data.newGamePower);
    ActualCoolDownPrice = first(MobileCoolDownPrice, 10);
}

void LimitBreakShop::SetShop() {
    const GameData& data = progress();
    show_stat(*healthInfo, *healthLevel, "Stat/LB_Health", "+250", ActualHealthPrice, data.healthData);
    show_stat(*powerInfo, *powerLevel, "Stat/LB_Power", "+5%", ActualPowerPrice, data.powerData);
    show_stat(*cooldownInfo, *cooldownLevel, "Stat/LB_Cooldown", "-2.5%", ActualCoolDownPrice, data.coolDownData);
    CoinCounter->set_active(true);
}

void LimitBreakShop::UpgradeHealth() {
    Upgrade(progress().healthData, ActualHealthPrice, healthInfo);
}

void LimitBreakShop::UpgradePower() {
    Upgrade(progress().powerData, ActualPowerPrice, powerInfo);
}

void LimitBreakShop::UpgradeCoolDown() {
    Upgrade(progress().coolDownData, ActualCoolDownPrice, cooldownInfo);
}

// The level is a reference into the game data, so raising it here is the purchase itself.
void LimitBreakShop::Upgrade(int& level, const List<int>& prices, const Ref<Text>& info) {
    // A stat at its cap stops here without a sound, and the price lookup below stays within the
    // list.
    if (level < 0 || level >= prices.size()) return;
    if (!pay(progress().coinData, prices[level])) return main_menu().PlayWarningSound();
    ++level;
    UpgradeEffect(&info->object());
    SetShop();
}

void LimitBreakShop::UpgradeEffect(Ref<Transform> upgradeButtonTransform) {
    clone(UpgradeBubbleUp, vec3(position().x, BubbleUpEffectPoint->position().y, 0));
    // The bursts take their x from the points and their y from the bought stat's text, so one set
    // of points serves all three rows.
    for (const Ref<Transform>& point : BubbleExplosionEffectPoints)
        clone(UpgradeExplosion, vec3(point->position().x, upgradeButtonTransform->position().y, 0));
    main_menu().PlayRewardSound();
    SoundManager::instance->PlaySound(MagicStart);
    main_menu().ShakeCamera(5, 0.25f);
}

void LimitBreakShop::SaveUpgrade() {
    GameManager::instance->SaveGameData();
}
