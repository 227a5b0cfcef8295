#include "game/menus/shops/upgrade_shop.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/profiles/profiles.h"
#include "game/menus/shops/purse.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"

DESCRIBE(UpgradeShop, skill1Image, skill2Image, skill3Image, Locked, healthText, skill1Text, skill2Text, skill3Text,
         healthPrice, BuyEffect, SetShop, UpgradeHealth, UpgradeSkill1, UpgradeSkill2, UpgradeSkill3, SaveUpgrade)

namespace {

CharacterData* shopper() {
    return ProfileIn(GameManager::instance->selectedCharacterA);
}

const Player& hero_of(const CharacterData& profile) {
    return *GameManager::instance->playerTemplates[profile.Class];
}

} // namespace

void UpgradeShop::SetShop() {
    const CharacterData* profile = shopper();
    if (!profile) return;
    const Player& hero = hero_of(*profile);
    healthText->text = price_or_max(healthPrice, profile->healthLevel);
    const auto show = [this](Image& image, Text& price, const List<Template<Skill>>& skills, const List<int>& prices,
                             int level) {
        image.image = level > 0 && skills.has_index(level - 1) ? skills[level - 1]->skillIcon : Locked;
        price.text = price_or_max(prices, level);
    };
    show(*skill1Image, *skill1Text, hero.skill1, hero.skill1Price, profile->skill1Level);
    show(*skill2Image, *skill2Text, hero.skill2, hero.skill2Price, profile->skill2Level);
    show(*skill3Image, *skill3Text, hero.skill3, hero.skill3Price, profile->skill3Level);
}

void UpgradeShop::UpgradeHealth() {
    if (CharacterData* profile = shopper()) Upgrade(profile->healthLevel, healthPrice, *healthText);
}

void UpgradeShop::UpgradeSkill1() {
    if (CharacterData* profile = shopper()) Upgrade(profile->skill1Level, hero_of(*profile).skill1Price, *skill1Text);
}

void UpgradeShop::UpgradeSkill2() {
    if (CharacterData* profile = shopper()) Upgrade(profile->skill2Level, hero_of(*profile).skill2Price, *skill2Text);
}

void UpgradeShop::UpgradeSkill3() {
    if (CharacterData* profile = shopper()) Upgrade(profile->skill3Level, hero_of(*profile).skill3Price, *skill3Text);
}

void UpgradeShop::Upgrade(int& level, const List<int>& prices, const Text& where) {
    if (level < 0 || level >= prices.size()) return;
    const int price = prices[level];
    if (!pay(GameManager::instance->gameData.coinData, price)) return shop_menu().PlayWarningSound();
    ++level;
    shopper()->coinSpended = saturate((long long)shopper()->coinSpended + price);
    SetShop();
    shop_menu().PlayApplySound();
    if (BuyEffect) clone(BuyEffect, where.position());
}

void UpgradeShop::SaveUpgrade() {
    GameManager& game = *GameManager::instance;
    game.SaveGameData();
    if (shopper()) game.SaveCharacterData(game.selectedCharacterA);
}
