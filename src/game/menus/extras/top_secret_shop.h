#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Pages;
class ParticleStabilizer;
class TopSecretShopProduct;

/// The key shop of the extras: a catalogue of lasting perks for the new-game-plus cycles.
class TopSecretShop : public Component {
public:
    Ref<Pages> ShopPage;
    Ref<Object> Catalogue;
    /// In product order.
    List<Ref<Button>> ProductButtons;
    List<Ref<TopSecretShopProduct>> Products;
    int CurrentProductIndex = -1;
    /// What a level of the health and power perks gives, and how many have been bought.
    Ref<Text> Health, Power;
    Ref<Transform> LightEffect;
    List<Sound> UpgradeSounds;
    Ref<ParticleStabilizer> Particle;

    void SetCatalogue();
    void ClickProduct(int Index);
    void BackToCatalogue(bool Upgraded);

private:
    void on_create() override;
    Routine UpgradedAnimation();
};

/// The panel of one perk: its price in keys, and the button that buys the next level.
class TopSecretShopProduct : public Component {
public:
    Ref<TopSecretShop> Shop;
    /// 0 health, 1 power, 2 treasures, 3 acrobats, 4 demon brothers, 5 synergy, 6 free party.
    int Index = 0;
    /// Entry L is the key price of level L + 1; its length is the highest level.
    List<int> MobilePrice;
    List<int> Price;
    Ref<Text> PriceText, SureText;

    /// -1 for an index that is no product.
    int GetProductData() const;
    /// Sets the level, and does what the level gives.
    void SetProductData(int Data);
    void SetPrice() { Price = MobilePrice; }
    void ClickBuyProduct();
    void ClickBackToCatalogue();

private:
    void on_enable() override;
    int* Field() const;
};
