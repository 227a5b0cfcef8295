/*
 * Turns progress and the current selection into what is open, which scene loads and which tip is
 * due. The functions keep no progress of their own and read it from the game data; QueueDueTip
 * also sets seen flags and the pending message key. Since a later tip overwrites that key, the
 * order of the calls in it is an order of rising priority.
 */
#include "game/menus/lobby/destination.h"

#include "engine/ui/text/terms.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_manager.h"
#include "game/menus/main_menu_manager.h"

namespace {

constexpr int electric_challenge = 2;

// The exchange sets the flag and returns its old value, so the key is queued only the first time.
void tip_once(bool& seen, const char* key) {
    if (!std::exchange(seen, true)) MessageManager::MessageKey = key;
}

void queue_class_tip(GameManager& game) {
    // The selected index may lie outside the slots, as -1 does, or point to an empty slot; both
    // mean no class tip.
    if (!game.characterSlots.has_index(game.selectedCharacterA)) return;
    const Nullable<CharacterData>& leader = game.characterSlots[game.selectedCharacterA];
    if (!leader) return;
    if (leader->GetClass() == characterClass::Healer) tip_once(game.optionData.healerTutorial, "TipHealer");
    if (leader->GetClass() == characterClass::Guardian) tip_once(game.optionData.guardianTutorial, "TipGuardian");
}

void queue_challenge_tip(GameManager& game) {
    OptionData& seen = game.optionData;
    const int challenge = game.selectedLevelNumber;
    // On challenge 2 the electric tip goes first and the replay tip waits for a later visit. The
    // replay tip needs a cleared challenge other than 0, and once it has been seen neither is
    // queued.
    if (seen.bossReplayTutorial) return;
    if (challenge == electric_challenge && !seen.squidTutorial)
        tip_once(seen.squidTutorial, "TipElectric");
    else if (challenge != 0 && ChallengeCleared(game.gameData, challenge))
        tip_once(seen.bossReplayTutorial, "TipBossReplay");
}

// Levels 2 and new_game_level each have two scenes, chosen by whether their story has been shown:
// level 2 gives 24 before and 25 after. An unknown level falls back to the main menu.
int episode_scene(int level, const OptionData& seen) {
    switch (level) {
    case 1: return 21;
    case 2: return seen.finalAwakeningStoryShowed ? 25 : 24;
    case 3: return 28;
    case new_game_level: return seen.newGameStoryShowed ? 36 : 35;
    default: return MainMenuManager::scene;
    }
}

} // namespace

bool ChallengeCleared(const GameData& progress, int challenge) {
    // The position in this array is the challenge number, so the order has to stay as it is.
    const bool cleared[challenge_count]{progress.clearChallenge0,     progress.clearChallenge1,
                                        progress.clearChallenge2,     progress.clearChallenge3,
                                        progress.clearChallenge4,     progress.clearChallenge5,
                                        progress.clearChallengeEvent, progress.clearChallengeSpecial};
    return challenge >= 0 && challenge < challenge_count && cleared[challenge];
}

int PlacesReached(const GameData& progress) {
    const bool surface_cleared = progress.clearChallenge1 && progress.clearChallenge2 && progress.clearChallenge3;
    // Each condition adds one: with challenges 1 to 3 cleared but not both 4 and 5, this is 1 + 1
    // + 0 = 2.
    return 1 + int(surface_cleared) + int(FinalAreaReached(progress));
}

std::string PlaceName(int place) {
    static const List<std::string> names{"Place/SurfaceOfTheMemories", "Place/BottomOfTheKelmo", "Place/SeaKingsLake"};
    // The place must be 0 to 2, so the highest one open is PlacesReached minus 1.
    return text::get(names[place]);
}

bool FinalAreaReached(const GameData& progress) {
    return progress.clearChallenge4 && progress.clearChallenge5;
}

int SceneOfSelection(const GameManager& game) {
    const int level = game.selectedLevelNumber;
    switch (game.currentArea) {
    // Level 0 gives scene 2, and level 10 and above give 12.
    case Area::Classic: return std::min(level + 2, 12);
    // Challenges 0 and 1 share scene 13; challenge 2 gives 14.
    case Area::Extra: return std::max(level + 12, 13);
    case Area::Final: return episode_scene(level, game.optionData);
    default: return MainMenuManager::scene;
    }
}

void QueueDueTip(GameManager& game) {
    if (game.selectedLevelNumber == new_game_level) {
        tip_once(game.optionData.newGamePlusTutorial, "NewGamePlus");
    } else {
        queue_class_tip(game);
        if (game.currentArea == Area::Extra) queue_challenge_tip(game);
    }
    if (game.gameData.newGameCount != 0) tip_once(game.optionData.GameStartMessageShowed, "StartStory");
}
