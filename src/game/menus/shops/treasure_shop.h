#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// Coins make an owned treasure stronger: the necklace and the medal come back during a stage, the boots hurry them.
class TreasureShop : public Component {
public:
    static constexpr int price = 5'000'000;

    Ref<Object> SelectTreasurePage, UpgradeTreasurePage;
    int SelectedTreasureIndex = -1;
    /// The flash of the screen after an upgrade.
    Color OnColor = Color::hex(0xffe066);
    /// By treasure.
    List<Ref<Button>> SelectTreasureButtons;
    List<Ref<Image>> SelectTreasureImages;
    List<Ref<Text>> SelectTreasureTexts;
    Ref<Text> UpgradeTreasureTitle;
    Ref<Image> UpgradeTreasureImage;
    Ref<Text> UpgradeTreasureInfoText;
    /// Shown below level 2, and at level 2.
    Ref<Object> BeforeUpgrade, AfterUpgrade;
    List<Sound> UpgradeSounds;
    Template<Object> UpgradeParticle;
    /// 0 shows what the treasure does, 1 its story.
    int InfoNumber = 0;

    static std::string TreasureName(int Index);
    /// -1 for an index that is no treasure.
    static int TreasureLevel(int Index);

    void SetTreasureSelection();
    void ClickTreasure(int Index);
    void ClickUpgrade();
    void ClickInfo();
    void SetTreasureUpgrade();

private:
    void on_enable() override { SetTreasureSelection(); }
    void UpgradeFlourish();
};
