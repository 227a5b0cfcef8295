/*
 * Sets up the final chapter's lobby from the saved progress and opens its episodes. Marks, entry
 * notice and offers are settled once at creation; the weapon pictures are refreshed every frame.
 * Choosing an episode first writes the area and level into the GameManager, where the party editor
 * later looks up the remembered party.
 */
#include "game/menus/lobby/final_modes.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_lines.h"
#include "game/menus/lobby/destination.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE_DERIVED(FinalModes, PartyLobby, FinalLevels, NewGame, Locked, NotCleared, Cleared, UltimateSkillButton,
                 UltimateSkillImages, Broken, Recovered, SelectEpisode, ClickPlay)

namespace {
constexpr int challenges_needed = 5;
}

void FinalModes::on_create() {
    const GameData& progress = GameManager::instance->gameData;
    const int cleared = MarkChallenges();
    Locked->text = fmt::format("{} ({}/{})", text::get("FinalMode/EntryConditions"), cleared, challenges_needed);
    NewGame->text = NextNewGameName(progress) + " ?";
    // In mode 1 with four challenges cleared the notice reads 4/5 and no offer is activated here.
    if (progress.GameMode == 1 && cleared < challenges_needed)
        Locked->set_active(true);
    else
        FinalLevels[progress.finalLevel]->set_active(true);
    TutorialButton->set_active(progress.newGameCount == 0 && progress.finalLevel > 1);
    UltimateSkillButton->set_active(progress.finalLevel > 1);
}

int FinalModes::MarkChallenges() {
    int mark = 0, count = 0;
    // The order here is the order of the marks: challenge 2 has mark 0, challenge 1 has mark 2.
    for (const int challenge : {2, 3, 1, 4, 5, 6, 7}) {
        const bool cleared = ChallengeCleared(GameManager::instance->gameData, challenge);
        NotCleared[mark]->set_active(!cleared);
        Cleared[mark++]->set_active(cleared);
        count += int(cleared);
    }
    return count;
}

void FinalModes::on_frame() {
    for (const Ref<Image>& weapon : UltimateSkillImages)
        weapon->image = GameManager::instance->gameData.lastHale != 0 ? Recovered : Broken;
}

void FinalModes::SelectEpisode(int Number) {
    GameManager::instance->currentArea = Area::Final;
    GameManager::instance->selectedLevelNumber = Number;
    if (Number == new_game_level) return MainMenuManager::instance->GameStart();
    // Episodes count from 1 and pictures from 0, so episode 2 shows picture 1.
    OpenInfo(menu_page::episode_info, fmt::format("FinalMode/Episode{}Info", Number), Number - 1);
}
