/*
 * Takes the player from the opening of a treasure screen to its close. Starting shows the treasure
 * page over a darkened cover and picks its text. Taking the treasure records it in the save data,
 * then either opens a note page, in a first cycle (`newGameCount` 0), or goes straight to the
 * ending. The ending fades the cover, and once that is done raises `EndEvent` and switches the
 * screen off.
 */
#include "game/stage/rewards/challenge_reward.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/screens/ui_manager.h"

DESCRIBE(ChallengeReward, RewardObject, InfoObject, RewardSound1, RewardSound2, CurrentReward, Particle, EndEvent,
         TreasureInfo, GetReward, EndReward)

namespace {

/// Longer than the page takes to come in: a few presses of a jump, as a player hurries up to the chest.
constexpr float held_seconds = 1;

} // namespace

// The lambda keeps its own copy of the list, so the buttons unlocked later are the very ones
// locked here. All of them end up interactable, even one that was locked before the call.
void ChallengeReward::HoldButtons(const Ref<Object>& page) {
    const List<Ref<Button>> buttons = page->get_in_children<Button>();
    for (const Ref<Button>& button : buttons) button->interactable = false;
    after(held_seconds, [buttons] {
        for (const Ref<Button>& button : buttons) button->interactable = true;
    });
}

void ChallengeReward::on_start() {
    GameManager& game = *GameManager::instance;
    RewardObject->set_active(true);
    HoldButtons(RewardObject);
    UIManager::instance->Cover->set_active(true);
    tween::fade(UIManager::instance->Cover, 0.9f, 0.5f);
    tween::scale(Particle, 25, 0.5f).ease(Ease::OutBounce);
    for (const Sound& sound : {RewardSound1, RewardSound2}) {
        SoundManager::instance->PlaySoundFast(sound);
        SoundManager::instance->PlaySoundSlow(sound);
    }

    const bool key = CurrentReward == Rewards::LasthaleKey;
    for (const Ref<Text>& info : TreasureInfo)
        info->text = text::get(key ? "Treasure/InfoTreasure" : "Treasure/InfoAlready");
    if (key && game.gameData.newGameCount == 0) game.optionData.ultimateSkillTutorial = false;
}

void ChallengeReward::GetReward() {
    // Indexed by `Rewards`, so the order must match the enum: `SeaKingsBoots` is 2 and picks
    // `seaKingsBoots`.
    static constexpr int GameData::*treasures[] = {&GameData::jewelTearNecklace, &GameData::demonRaceMedal,
                                                   &GameData::seaKingsBoots, &GameData::lastHale};
    GameManager& game = *GameManager::instance;
    tween::scale(Particle, 0, 0.5f).ease(Ease::InBounce);
    UIManager::instance->PlayRandomButtonSounds();
    RewardObject->set_active(false);

    // Raises a level of 0 to 1 and saves. A treasure already held keeps its level, and nothing is
    // written.
    if (int& level = game.gameData.*treasures[int(CurrentReward)]; level == 0) {
        level = 1;
        game.SaveGameData();
    }
    if (game.gameData.newGameCount == 0) {
        InfoObject->set_active(true);
        HoldButtons(InfoObject);
    } else
        EndReward();
}

void ChallengeReward::EndReward() {
    InfoObject->set_active(false);
    tween::fade(UIManager::instance->Cover, 0, 0.5f);
    // The wait matches the fade, so the cover isn't switched off while it can still be seen.
    after(0.5f, [this] { CloseRewardScreen(); });
}

void ChallengeReward::CloseRewardScreen() {
    UIManager::instance->Cover->set_active(false);
    EndEvent();
    set_active(false);
}
