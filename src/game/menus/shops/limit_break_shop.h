#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// Coins buy health, power and cooldown levels that every hero carries. What is bought is saved as the page is left.
class LimitBreakShop : public Component {
public:
    Ref<Text> healthInfo, powerInfo, cooldownInfo;
    /// "level / cap" of each stat.
    Ref<Text> healthLevel, powerLevel, cooldownLevel;
    Ref<Transform> BubbleUpEffectPoint;
    /// Where the bursts go across.
    List<Ref<Transform>> BubbleExplosionEffectPoints;
    Template<Object> UpgradeExplosion, UpgradeBubbleUp;
    Sound MagicStart;
    Ref<Object> CoinCounter;
    /// Long enough for the highest caps that the perks can give: 50, 30 and 10.
    List<int> MobileHealthPrice, MobilePowerPrice, MobileCoolDownPrice;
    /// The lists in force; their lengths are the caps.
    List<int> ActualHealthPrice, ActualPowerPrice, ActualCoolDownPrice;

    void SetShop();
    void UpgradeHealth();
    void UpgradePower();
    void UpgradeCoolDown();
    void UpgradeEffect(Ref<Transform> upgradeButtonTransform);
    /// Every way out of the page calls it.
    void SaveUpgrade();

private:
    void on_create() override;
    void on_enable() override { SetShop(); }
    void Upgrade(int& level, const List<int>& prices, const Ref<Text>& info);
};
