/*
 * Shows the state of key quests, pays out a key when one is claimed, and flips between groups of
 * quests. A quest's state lives in the game data and is reached through Field, so the panel holds
 * no copy: SetQuest redraws from it, and GetReward moves it from 1 to 2 and redraws.
 */
#include "game/menus/extras/key_quest.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/services/achievement_manager.h"
#include "game/menus/extras/extra_menu_manager.h"

DESCRIBE(KeyQuest, QuestIndex, KeyIcon, KeyIconSize, Icon, Incompleted, Completed, StateText, GetQuestData,
         SetQuestData, SetQuest, GetReward)
DESCRIBE(KeyQuestPage, PageNumber, Quests, Setquests, ClickChangePage)

int* KeyQuest::Field() const {
    // The position in this list ties a QuestIndex to its saved field, so reordering would mix up
    // progress. An index outside 0 to 9 yields null, which GetQuestData turns into -1 and
    // SetQuestData ignores.
    GameData& data = GameManager::instance->gameData;
    const List<int*> quests{&data.knightQuest,   &data.archerQuest,   &data.warriorQuest, &data.wizardQuest,
                            &data.paladinQuest,  &data.magicianQuest, &data.healerQuest,  &data.guardianQuest,
                            &data.summonerQuest, &data.hardModeQuest};
    return quests.has_index(QuestIndex) ? quests[QuestIndex] : nullptr;
}

int KeyQuest::GetQuestData() const {
    const int* state = Field();
    return state ? *state : -1;
}

void KeyQuest::SetQuestData(int Data) {
    if (int* state = Field()) *state = Data;
}

void KeyQuest::SetQuest() {
    const int state = GetQuestData();
    Incompleted->set_active(state != 2);
    Completed->set_active(state == 2);
    if (StateText) StateText->text = text::get(state == 1 ? "Extras/Claim" : "Extras/NotYet");
    // Only a claimable quest gets the key icon and the endless pulse between full size and 95
    // percent.
    if (state != 1) return;
    Icon->get<Rect>()->size = KeyIconSize;
    Icon->image = KeyIcon;
    const vec3 scale = Incompleted->local_scale();
    tween::scale(Incompleted, scale * 0.95f, 0.5f).loops(Tween::forever, Loop::BackAndForth);
}

void KeyQuest::GetReward() {
    ExtraMenuManager& menu = *ExtraMenuManager::instance;
    if (GetQuestData() != 1) return menu.PlayWarningSound();
    GameManager& game = *GameManager::instance;
    ++game.gameData.keyData;
    // Set to 2 before the save, so the key and its claim are stored together and a second press
    // fails the check for 1 above.
    SetQuestData(2);
    game.SaveGameData();
    AchievementManager::instance->UpdateAcievements();
    tween::kill(Incompleted);
    SetQuest();
    menu.PlayRewardSound();
}

void KeyQuestPage::Setquests() {
    PageNumber = std::clamp(PageNumber, 0, std::max(0, Quests.size() - 1));
    set_all_active(Quests, false);
    if (Quests.has_index(PageNumber)) Quests[PageNumber]->set_active(true);
}

void KeyQuestPage::ClickChangePage(int changeValue) {
    PageNumber += changeValue;
    // Wraps both ways: with 3 groups, 2 + 1 becomes 0 and 0 - 1 becomes 2. With none, stepping
    // back leaves -1, which Setquests clamps to 0.
    if (PageNumber < 0) PageNumber = Quests.size() - 1;
    if (PageNumber >= Quests.size()) PageNumber = 0;
    Setquests();
    ExtraMenuManager::instance->PlayRandomButtonSound();
}
