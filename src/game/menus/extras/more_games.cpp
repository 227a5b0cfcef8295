/*
 * Offers a one-time gift behind a bell button. Whether it was taken is a single flag in the game
 * data, which decides at creation between the plain announcement and the pulsing bell. A press
 * starts SubRewarding, which waits, sets the flag, pays and saves, then removes the offer.
 */
#include "game/menus/extras/more_games.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"

DESCRIBE(MoreGames, Reward, SubButton, BackButton, InfoText, DisableAfterSub, randomButtonSounds, rewardSound,
         SubscribeReward, PlayRandomButtonSound, PlayRewardSound)

bool MoreGames::Taken() {
    return GameManager::instance->gameData.subscribleData;
}

void MoreGames::on_create() {
    GameManager& game = *GameManager::instance;
    // The flag is set before the check below, so a Keys page falls straight into the taken branch
    // and never offers its bell.
    if (Reward == RewardType::Keys && !Taken()) {
        game.gameData.subscribleData = true;
        game.SaveGameData();
    }
    if (Taken()) {
        // A bell that could pay nothing more is not offered.
        set_all_active(DisableAfterSub, false);
        InfoText->text = text::get("Announcement");
        return;
    }
    InfoText->text = text::get("Extras/MoreGamesBeforeSubMobile");
    const vec3 scale = SubButton->local_scale();
    Animation = tween::scale(SubButton, scale * 0.85f, 0.5f).loops(Tween::forever, Loop::BackAndForth);
}

void MoreGames::SubscribeReward() {
    // One gift however often the bell is pressed, during the wait too.
    if (rewarding_) return;
    rewarding_ = true;
    start(SubRewarding());
    PlayRandomButtonSound();
}

Routine MoreGames::SubRewarding() {
    if (Taken()) co_return;
    // The back button is locked for the wait, so it cannot be used to leave before the gift is
    // paid and saved.
    BackButton->interactable = false;
    co_await real_seconds(5);
    GameManager& game = *GameManager::instance;
    // Checked again after the wait, because the flag is shared through the game data and could
    // have been set in the meantime.
    if (!Taken()) {
        game.gameData.subscribleData = true;
        if (Reward == RewardType::Coin) game.gameData.AddCoins(coin_reward);
        game.SaveGameData();
        PlayRewardSound();
    }
    set_all_active(DisableAfterSub, false);
    BackButton->interactable = true;
    InfoText->text = text::get("Extras/MoreGamesAfterSub") + "\n\n" + text::get("Announcement");
    if (Animation.alive()) Animation.rewind();
}

void MoreGames::PlayRandomButtonSound() {
    SoundManager::instance->PlaySound(dice::pick(randomButtonSounds));
}

void MoreGames::PlayRewardSound() {
    SoundManager::instance->PlaySound(rewardSound);
}
