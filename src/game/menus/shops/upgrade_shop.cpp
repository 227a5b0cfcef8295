/*
 * Sells health and skill levels to the profile selected in the lobby. Each upgrade method looks
 * that profile up and hands a reference to one of its levels, with the matching price list, to the
 * shared Upgrade, which pays, records the spending and redraws the page. Health prices belong to
 * the shop, while skill prices and icons come from the sheet of the profile's hero.
 */
#include "game/menus/shops/upgrade_shop.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/records/profiles.h"
#include "game/core/sheets.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/shops/purse.h"

DESCRIBE(UpgradeShop, skill1Image, skill2Image, skill3Image, Locked, healthText, skill1Text, skill2Text, skill3Text,
         healthPrice, BuyEffect, SetShop, UpgradeHealth, UpgradeSkill1, UpgradeSkill2, UpgradeSkill3, SaveUpgrade)

namespace {

// Null when the selection has no profile, so callers test it before use.
CharacterData* shopper() {
    return ProfileIn(GameManager::instance->selectedCharacterA);
}

const HeroSheet& hero_of(const CharacterData& profile) {
    return sheet_of<HeroSheet>(GameManager::instance->playerTemplates[profile.Class]);
}

} // namespace

void UpgradeShop::SetShop() {
    const CharacterData* profile = shopper();
    // Without a profile the page keeps whatever it showed before.
    if (!profile) return;
    const HeroSheet& hero = hero_of(*profile);
    healthText->text = price_or_max(healthPrice, profile->healthLevel);
    const auto show = [&](Image& image, Text& price, int skill, int level) {
        // Level 1 shows the first skill level's icon. Level 0, or a level beyond those the hero
        // has, shows the locked picture.
        image.image = level > 0 && level <= hero.skill_levels(skill) ? hero.skill_icon(skill, level) : Locked;
        price.text = price_or_max(hero.skill_prices(skill), level);
    };
    show(*skill1Image, *skill1Text, 0, profile->skill1Level);
    show(*skill2Image, *skill2Text, 1, profile->skill2Level);
    show(*skill3Image, *skill3Text, 2, profile->skill3Level);
}

void UpgradeShop::UpgradeHealth() {
    if (CharacterData* profile = shopper()) Upgrade(profile->healthLevel, healthPrice, *healthText);
}

void UpgradeShop::UpgradeSkill1() {
    if (CharacterData* profile = shopper())
        Upgrade(profile->skill1Level, hero_of(*profile).skill_prices(0), *skill1Text);
}

void UpgradeShop::UpgradeSkill2() {
    if (CharacterData* profile = shopper())
        Upgrade(profile->skill2Level, hero_of(*profile).skill_prices(1), *skill2Text);
}

void UpgradeShop::UpgradeSkill3() {
    if (CharacterData* profile = shopper())
        Upgrade(profile->skill3Level, hero_of(*profile).skill_prices(2), *skill3Text);
}

void UpgradeShop::Upgrade(int& level, const List<int>& prices, const Text& where) {
    if (level < 0 || level >= prices.size()) return;
    // The price is kept before the level rises, since the same lookup afterwards would give the
    // next level's price.
    const int price = prices[level];
    if (!pay(GameManager::instance->gameData.coinData, price)) return main_menu().PlayWarningSound();
    ++level;
    // The sum is made in long long, so that it cannot overflow an int before it is saturated.
    shopper()->coinSpended = saturate((long long)shopper()->coinSpended + price);
    SetShop();
    main_menu().PlayApplySound();
    if (BuyEffect) clone(BuyEffect, where.position());
}

void UpgradeShop::SaveUpgrade() {
    GameManager& game = *GameManager::instance;
    game.SaveGameData();
    // The coins live in the game data and the levels in the character data, so a purchase is
    // complete on disk only after both saves.
    if (shopper()) game.SaveCharacterData(game.selectedCharacterA);
}
