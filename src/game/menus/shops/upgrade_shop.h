#pragma once

#include "engine/render/picture.h"
#include "game/prelude.h"

/// Coins buy the lobby's profile another health level, or a skill level. What is bought is saved as the page is left.
class UpgradeShop : public Component {
public:
    Ref<Image> skill1Image, skill2Image, skill3Image;
    /// For a skill that is still at level 0.
    Picture Locked;
    Ref<Text> healthText, skill1Text, skill2Text, skill3Text;
    /// Entry L raises the health level from L to L + 1.
    List<int> healthPrice;
    /// Plays where a level was bought.
    MaybeTemplate<Object> BuyEffect;

    void SetShop();
    void UpgradeHealth();
    void UpgradeSkill1();
    void UpgradeSkill2();
    void UpgradeSkill3();
    /// Every way out of the page calls it.
    void SaveUpgrade();

private:
    void on_enable() override { SetShop(); }
    void Upgrade(int& level, const List<int>& prices, const Text& where);
};
