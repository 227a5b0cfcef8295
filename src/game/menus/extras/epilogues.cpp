/*
 * Shows hero portraits and epilogue pages according to quest progress, and sells a pass that opens
 * them all. SetEpilogueLists is the common refresh: it redraws portraits, drops an unfinished
 * purchase and returns to the list. on_create must save the original pictures and sizes before
 * that refresh replaces them with locks. Quest data, pass and keys live in the game data, which is
 * saved after a purchase.
 */
#include "game/menus/extras/epilogues.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/navigation/selected_button_changer.h"
#include "game/menus/extras/extra_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/shops/purse.h"

DESCRIBE(Epilogues, EpilogueLists, EpiloguePages, EpilogueHelpPage, Heros, HerosSprite, HerosSize, BackButton,
         HelpButton, LockIcon, LockSize, SureText, Changer, Sure, ClickEpilogue, ClickEpilogueBack, ClickHelp,
         ClickHelpBack, ClickBuyEpilogue, SetEpilogueLists)

namespace {

/// The portraits of the two classes whose story each page tells.
const List<std::pair<int, int>> pairs{{0, 1}, {5, 6}, {7, 8}};

} // namespace

int Epilogues::GetQuestData(int Index) {
    const GameData& data = GameManager::instance->gameData;
    // This order defines the class index used by Heros and by the pairs above, so the three must
    // change together. An index outside it gives -1.
    const List<int> quests{data.knightQuest, data.archerQuest,   data.warriorQuest,
                           data.wizardQuest, data.paladinQuest,  data.magicianQuest,
                           data.healerQuest, data.guardianQuest, data.summonerQuest};
    return quests.has_index(Index) ? quests[Index] : -1;
}

bool Epilogues::HasPass() {
    return GameManager::instance->gameData.newGameEpiloguePass != 0;
}

bool Epilogues::PortraitOpen(int Index) {
    // Any value but 0 opens a portrait, whereas a page needs both of its quests above 0. With
    // knight 1 and archer 0, the knight's portrait shows but page 0 stays shut.
    return HasPass() || GetQuestData(Index) != 0;
}

bool Epilogues::PageOpen(int Index) {
    if (HasPass()) return true;
    if (!pairs.has_index(Index)) return false;
    return GetQuestData(pairs[Index].first) > 0 && GetQuestData(pairs[Index].second) > 0;
}

void Epilogues::on_create() {
    HerosSprite.clear();
    HerosSize.clear();
    for (const Ref<Image>& hero : Heros) {
        HerosSprite.push_back(hero->image);
        HerosSize.push_back(hero->get<Rect>()->size);
    }
    SetEpilogueLists();
}

void Epilogues::SetEpilogueLists() {
    bool all_open = true;
    for (int index = 0; index < Heros.size(); ++index) {
        Image& hero = *Heros[index];
        const bool open = PortraitOpen(index);
        all_open = all_open && open;
        hero.image = open ? HerosSprite[index] : LockIcon;
        hero.get<Rect>()->size = open ? HerosSize[index] : LockSize;
        hero.color.a = open ? 1 : 0.5f;
    }
    // With nothing left to unlock, the help page and its offer are not needed, so the back button
    // moves to the middle, at x 0.
    if (all_open || HasPass()) {
        HelpButton->set_active(false);
        const vec3 at = BackButton->local_position();
        BackButton->set_local_position(vec3(0, at.y, at.z));
    }
    EpilogueLists->set_active(true);
    Sure = false;
    SureText->set_active(false);
}

void Epilogues::ClickEpilogue(int Index) {
    // The index is checked separately because with the pass PageOpen accepts any number.
    if (!PageOpen(Index) || !EpiloguePages.has_index(Index)) return extra_menu().PlayWarningSound();
    EpilogueLists->set_active(false);
    EpiloguePages[Index]->set_active(true);
    extra_menu().PlayRandomButtonSound();
}

void Epilogues::ClickEpilogueBack() {
    set_all_active(EpiloguePages, false);
    EpilogueLists->set_active(true);
    extra_menu().PlayRandomButtonSound();
}

void Epilogues::ClickHelp() {
    EpilogueLists->set_active(false);
    EpilogueHelpPage->set_active(true);
    extra_menu().PlayRandomButtonSound();
}

void Epilogues::ClickHelpBack() {
    EpilogueHelpPage->set_active(false);
    SetEpilogueLists();
    extra_menu().PlayRandomButtonSound();
}

void Epilogues::ClickBuyEpilogue() {
    // A reference into the game data, so what pay takes is gone from the saved keys.
    int& keys = GameManager::instance->gameData.keyData;
    if (HasPass()) return;
    // Tested before the question, so a player who cannot afford the pass is not asked to confirm.
    if (keys < pass_price) {
        SureText->set_active(true);
        SureText->text = text::get("0Essentials/NotEnoughKey");
        return extra_menu().PlayWarningSound();
    }
    const auto ask = [this] {
        SureText->set_active(true);
        SureText->text = text::get("Extras/EpilogueSure");
        extra_menu().PlayRandomButtonSound();
    };
    if (!confirmed(Sure, ask)) return;
    if (!pay(keys, pass_price)) return extra_menu().PlayWarningSound();
    ++GameManager::instance->gameData.newGameEpiloguePass;
    // Saved after both the payment and the pass, so the file holds the two together.
    GameManager::instance->SaveGameData();
    EpilogueHelpPage->set_active(false);
    SetEpilogueLists();
    // The refresh has just hidden the help button, so the selection is pointed at one that
    // remains.
    Changer->FirstSelected = BackButton;
    Changer->ChangeSelected();
    extra_menu().PlayRewardSound();
}
