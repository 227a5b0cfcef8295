/*
 * Sells perk levels for keys and plays an animation after each purchase. The shop switches between
 * its catalogue and one product panel: ClickProduct opens a panel, which returns through
 * BackToCatalogue and tells it whether something was bought. A product's level lives in the game
 * data and doubles as the index of its next price. SetCatalogue has to run before prices are read,
 * as it makes each product fill its Price.
 */
#include "game/menus/extras/top_secret_shop.h"

#include "engine/render/effects/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/effects/particle_stabilizer.h"
#include "game/core/game_manager.h"
#include "game/core/helper_functions.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/extras/extra_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/pages.h"
#include "game/menus/shops/purse.h"

DESCRIBE(TopSecretShop, ShopPage, Catalogue, ProductButtons, Products, CurrentProductIndex, Health, Power, LightEffect,
         UpgradeSounds, Particle, SetCatalogue, ClickProduct, BackToCatalogue)
DESCRIBE(TopSecretShopProduct, Shop, Index, MobilePrice, Price, PriceText, SureText, GetProductData, SetProductData,
         SetPrice, ClickBuyProduct, ClickBackToCatalogue)

namespace {

// Turning the object off first makes it go through activation again even if it was already on.
void toggle(Object& object) {
    object.set_active(false);
    object.set_active(true);
}

// Level 2 of 4 ends the line with (2/4). The top is only printed, not enforced, so it has to match
// the length of that product's price list.
std::string stat_line(const char* stat, const char* amount, int level, int top) {
    return text::get("Extras/ProductStatInfo", {{"Stat", text::get(stat)}, {"Amount", amount}}) +
           fmt::format(" ({}/{})", level, top);
}

} // namespace

void TopSecretShop::on_create() {
    CurrentProductIndex = -1;
    SetCatalogue();
}

void TopSecretShop::SetCatalogue() {
    for (const Ref<TopSecretShopProduct>& product : Products) product->SetPrice();
    for (int index = 0; index < ProductButtons.size() && index < Products.size(); ++index) {
        const TopSecretShopProduct& product = *Products[index];
        // With 4 prices, level 3 can still buy the last one, and level 4 is sold out.
        const bool sold_out = product.GetProductData() >= product.Price.size();
        HelperFunctions::SetAlpha(ProductButtons[index]->object(), sold_out ? 0.25f : 1);
    }
    const GameData& data = GameManager::instance->gameData;
    Health->text = stat_line("Stat/Health", "5", data.newGameHealth, 4);
    Power->text = stat_line("Stat/Power", "2", data.newGamePower, 5);
    toggle(*Catalogue);
}

void TopSecretShop::ClickProduct(int Index) {
    if (!Products.has_index(Index)) return;
    CurrentProductIndex = Index;
    Catalogue->set_active(false);
    Products[Index]->set_active(true);
    extra_menu().PlayRandomButtonSound();
}

void TopSecretShop::BackToCatalogue(bool Upgraded) {
    if (Products.has_index(CurrentProductIndex)) Products[CurrentProductIndex]->set_active(false);
    if (Upgraded) {
        start(UpgradedAnimation());
        return;
    }
    SetCatalogue();
    extra_menu().PlayRandomButtonSound();
}

// The page stays closed for the two seconds of the animation. The light grows over the bought
// product's button for one second, the catalogue is refreshed when the light is at its largest,
// then the light shrinks and the page is enabled again.
Routine TopSecretShop::UpgradedAnimation() {
    ShopPage->ClosePage();
    Catalogue->set_active(true);
    LightEffect->set_position(ProductButtons[std::max(0, CurrentProductIndex)]->position());
    tween::scale(LightEffect, 250, 1);
    Particle->Particle->velocity_multiplier.y = 5;
    for (const Sound& sound : UpgradeSounds) SoundManager::instance->PlaySound(sound);
    extra_menu().ShakeCamera(1, 2);
    co_await seconds(1);
    SetCatalogue();
    tween::scale(LightEffect, 0, 1);
    co_await seconds(1);
    ShopPage->EnablePage();
    toggle(*Catalogue);
}

int* TopSecretShopProduct::Field() const {
    GameData& data = GameManager::instance->gameData;
    // The position in this list is the product's Index, and the switch in SetProductData relies on
    // the same numbering.
    const List<int*> levels{&data.newGameHealth,   &data.newGamePower,         &data.newGameTreasure,
                            &data.newGameAcrobats, &data.newGameDemonBrothers, &data.newGameSynergy,
                            &data.newGameFreeParty};
    return levels.has_index(Index) ? levels[Index] : nullptr;
}

int TopSecretShopProduct::GetProductData() const {
    const int* level = Field();
    return level ? *level : -1;
}

void TopSecretShopProduct::SetProductData(int Data) {
    int* level = Field();
    if (!level) return;
    *level = Data;
    GameManager& game = *GameManager::instance;
    GameData& data = game.gameData;
    if (Data <= 0) return;
    switch (Index) {
    // Raised to the level's total rather than added to: health level 3 gives at least 15, and a
    // value already at 20 stays there. Setting the same level twice therefore gives nothing more.
    case 0: data.healthData = std::max(data.healthData, 5 * Data); break;
    case 1: data.powerData = std::max(data.powerData, 2 * Data); break;
    case 2:
        data.jewelTearNecklace = std::max(data.jewelTearNecklace, 1);
        data.demonRaceMedal = std::max(data.demonRaceMedal, 1);
        break;
    case 3:
    case 4: game.AdjustClasses(); break;
    default: break;
    }
}

// Redraws the price of the next level each time the panel is enabled, and hides the notice that a
// failed payment left behind.
void TopSecretShopProduct::on_enable() {
    const int level = GetProductData();
    const bool sold_out = level >= Price.size();
    PriceText->text =
        sold_out ? text::get("Extras/SoldOut") : fmt::format("-{} {}", Price[level], text::get("0Essentials/Key"));
    HelperFunctions::SetAlpha(object(), sold_out ? 0.5f : 1);
    SureText->set_active(false);
}

void TopSecretShopProduct::ClickBuyProduct() {
    const int level = GetProductData();
    if (level < 0 || level >= Price.size()) return extra_menu().PlayWarningSound();
    GameManager& game = *GameManager::instance;
    // Price[level] is the cost of going from level to level + 1. If the payment fails, the level
    // stays as it is and SureText is shown.
    if (!pay(game.gameData.keyData, Price[level])) {
        SureText->set_active(true);
        return extra_menu().PlayWarningSound();
    }
    SetProductData(level + 1);
    // Saved after both the payment and the new level with its perks, so that one save covers them
    // all.
    game.SaveGameData();
    Shop->BackToCatalogue(true);
}

void TopSecretShopProduct::ClickBackToCatalogue() {
    Shop->BackToCatalogue(false);
}
