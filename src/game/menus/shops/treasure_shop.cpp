/*
 * Shows the treasures on one page and the chosen one on a second, where coins raise it from level
 * 1 to level 2. SelectedTreasureIndex and InfoNumber hold what the second page shows, and
 * SetTreasureUpgrade redraws it from them after each choice, toggle or purchase. Levels are read
 * from the live game data on each redraw, and the boots' level also enters the texts of the other
 * two treasures.
 */
#include "game/menus/shops/treasure_shop.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/shops/purse.h"

DESCRIBE(TreasureShop, SelectTreasurePage, UpgradeTreasurePage, SelectedTreasureIndex, OnColor, SelectTreasureButtons,
         SelectTreasureImages, SelectTreasureTexts, UpgradeTreasureTitle, UpgradeTreasureImage, UpgradeTreasureInfoText,
         BeforeUpgrade, AfterUpgrade, UpgradeSounds, UpgradeParticle, InfoNumber, SetTreasureSelection, ClickTreasure,
         ClickUpgrade, ClickInfo, SetTreasureUpgrade)

namespace {

constexpr int boots = 2;

// Returns the live field rather than a copy, so that ClickUpgrade can write the new level through
// it. An index outside 0 to 2 gives null.
int* level_field(int index) {
    GameData& data = GameManager::instance->gameData;
    switch (index) {
    case 0: return &data.jewelTearNecklace;
    case 1: return &data.demonRaceMedal;
    case boots: return &data.seaKingsBoots;
    default: return nullptr;
    }
}

std::string treasure_title(int index) {
    return text::get("Treasure/" + TreasureShop::TreasureName(index)) +
           (TreasureShop::TreasureLevel(index) > 1 ? " +" : "");
}

} // namespace

std::string TreasureShop::TreasureName(int Index) {
    static const List<std::string> names{"JewelTearNecklace", "DemonRaceMedal", "SeaKingsBoots"};
    return names.has_index(Index) ? names[Index] : "";
}

int TreasureShop::TreasureLevel(int Index) {
    const int* level = level_field(Index);
    return level ? *level : -1;
}

void TreasureShop::SetTreasureSelection() {
    SelectedTreasureIndex = -1;
    SelectTreasurePage->set_active(false);
    UpgradeTreasurePage->set_active(false);
    SelectTreasurePage->set_active(true);
    for (int index = 0; index < SelectTreasureButtons.size(); ++index) {
        SelectTreasureTexts[index]->text = treasure_title(index);
        // Only level 0 hides a button.
        SelectTreasureButtons[index]->set_active(TreasureLevel(index) != 0);
    }
}

void TreasureShop::ClickTreasure(int Index) {
    // Each treasure opens on its effect, even if the story of the last one was showing.
    InfoNumber = 0;
    SelectedTreasureIndex = Index;
    SetTreasureUpgrade();
    SelectTreasurePage->set_active(false);
    UpgradeTreasurePage->set_active(true);
    main_menu().PlayRandomButtonSound();
}

void TreasureShop::SetTreasureUpgrade() {
    const int index = SelectedTreasureIndex;
    const int level = TreasureLevel(index);
    const int boots_level = TreasureLevel(boots);
    BeforeUpgrade->set_active(level < 2);
    AfterUpgrade->set_active(level > 1);
    UpgradeTreasureTitle->text = treasure_title(index);
    UpgradeTreasureImage->image = SelectTreasureImages[index]->image;

    const std::string name = "Treasure/" + TreasureName(index);
    if (InfoNumber == 1) {
        UpgradeTreasureInfoText->text = text::get(name + "Info");
    } else if (index == boots) {
        // The boots show 5 at level 1 and 10 at level 2.
        UpgradeTreasureInfoText->text = text::get(name + "Effect", {{"Time", boots_level * 5}});
    } else {
        // Only a level 2 treasure is described as reusable. Its time is 35 without the boots, 30
        // with boots at level 1 and 25 at level 2.
        const std::string reuse = level == 2 ? text::get("Treasure/CanBeReused", {{"Time", 35 - boots_level * 5}})
                                             : text::get("Treasure/CanUseOnlyOnce");
        UpgradeTreasureInfoText->text = text::get(name + "Effect") + "\n\n" + reuse;
    }
}

void TreasureShop::ClickUpgrade() {
    int* level = level_field(SelectedTreasureIndex);
    // Level 0 and level 2 both stop here, before any coins are taken.
    if (!level || *level != 1) return;
    if (!pay(GameManager::instance->gameData.coinData, price)) {
        // The message replaces the description until the next redraw, for example by ClickInfo.
        UpgradeTreasureInfoText->text = text::get("0Essentials/NotEnoughMoney");
        return main_menu().PlayWarningSound();
    }
    *level = 2;
    // The coins and the new level are saved together, right after the purchase.
    GameManager::instance->SaveGameData();
    // Back to the effect text, so that the redraw shows what the new level changed.
    InfoNumber = 0;
    SetTreasureUpgrade();
    UpgradeFlourish();
}

void TreasureShop::UpgradeFlourish() {
    clone(UpgradeParticle, UpgradeTreasureImage->position());
    for (const Sound& sound : UpgradeSounds) SoundManager::instance->PlaySound(sound);
    main_menu().ShakeCamera(5, 0.25f);
    Image& cover = *main_menu().Cover;
    // A fade left over from an earlier upgrade has to end first, or it would work against the new
    // colour.
    tween::kill(main_menu().Cover);
    cover.set_active(true);
    cover.color = OnColor;
    // The fade lasts 2.5 seconds and the menu may be gone by its end, so the callback looks the
    // instance up again.
    tween::fade(main_menu().Cover, 0, 2.5f).on_complete([] {
        if (MainMenuManager::instance) MainMenuManager::instance->DisableCover();
    });
}

void TreasureShop::ClickInfo() {
    InfoNumber = 1 - InfoNumber;
    SetTreasureUpgrade();
    main_menu().PlayRandomButtonSound();
}
