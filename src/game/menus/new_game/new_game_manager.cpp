/*
 * Runs the new-game-plus scene: it fades in the setup page, holds the chosen difficulty and mode,
 * and leaves by one of two timed animations. The choices start as copies of the current game's
 * values and are handed back only through ResetNewGame, near the end of the start sequence. Both
 * exits share one flag, so the first one taken wins, and both restore time before changing the
 * scene.
 */
#include "game/menus/new_game/new_game_manager.h"

#include "engine/render/effects/particles.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_manager.h"
#include "game/core/navigation/game_pad_cursor.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"

DESCRIBE(NewGameManager, instance, StartPage, SelectedDifficulty, SelectedGameMode, Ambient, Main, Cover, Cam, CamShake,
         Particles, randomButtonSounds, ApplySound, WarningSound, StartSounds, Cursor, PlayApplySound, PlayWarningSound,
         PlayRandomButtonSound, PlayRandomButtonSoundFastHalf, StartNewGamePlus, BackToMainMenu)

namespace {

/// Where the lift-off of the new-game piece begins.
constexpr float lift_off = 114.5f;

} // namespace

// Difficulties 0, 1 and 2 give 2, 3 and 4 keys, and mode 1 takes one off: difficulty 2 in mode 1
// gives 4 - 1 = 3. Clamping comes first, so an out-of-range difficulty still gives between 1 and
// 4.
int NewGameManager::KeyReward(int difficulty, int mode) {
    const int keys = std::clamp(difficulty, 0, 2) + 2;
    return mode == 1 ? keys - 1 : keys;
}

std::string NewGameManager::DifficultyName(int difficulty) {
    static const List<const char*> names{"Easy", "Normal", "Hard"};
    return names[std::clamp(difficulty, 0, 2)];
}

void NewGameManager::on_create() {
    instance = this;
    const GameData& data = GameManager::instance->gameData;
    SelectedGameMode = data.GameMode;
    SelectedDifficulty = data.Difficulty;
}

Routine NewGameManager::ShowSettings() {
    SoundManager::instance->ChangeMusic(Ambient);
    co_await seconds(1);
    StartPage->set_active(true);
    tween::fade(Cover, 0, 2);
    co_await seconds(2);
    // Comes after a wait as long as the 2-second fade, so the cursor does not appear while the
    // cover is still clearing.
    Cursor->set_active(true);
    StartPage->OpenPage();
}

void NewGameManager::PlayApplySound() {
    SoundManager::instance->PlaySound(ApplySound);
}

void NewGameManager::PlayWarningSound() {
    SoundManager::instance->PlaySound(WarningSound);
}

void NewGameManager::PlayRandomButtonSound() {
    SoundManager::instance->PlaySound(dice::pick(randomButtonSounds));
}

void NewGameManager::PlayRandomButtonSoundFastHalf() {
    SoundManager::instance->PlaySoundFastHalf(dice::pick(randomButtonSounds));
}

void NewGameManager::StartNewGamePlus() {
    if (std::exchange(leaving_, true)) return;
    start(StartNewGamePlusAnimation());
}

void NewGameManager::BackToMainMenu() {
    if (std::exchange(leaving_, true)) return;
    start(BackToMainMenuAnimation());
}

// Adds to the speed instead of setting it, so repeated calls pile up.
void NewGameManager::SpeedUpParticles(float by) {
    for (const Ref<engine::Particles>& particles : Particles) particles->playback_speed += by;
}

Routine NewGameManager::StartNewGamePlusAnimation() {
    SoundManager& sound = *SoundManager::instance;
    for (const Sound& clip : StartSounds) sound.PlaySound(clip);
    sound.Loop = false;
    sound.ChangeMusicCertainTime(Main, lift_off);
    tween::move_local_y(Cam, CamShake->position().y + 100, 5).ease(Ease::InOutQuad);
    tween::shake_position(CamShake, {vec3(0.5f), 10, 90}, 0.5f).loops(Tween::forever);
    // Ten half-second steps add 0, 0.25 and so on up to 2.25, 11.25 in all. The second loop adds
    // another 22.5 while the cover closes over the same 5 seconds.
    for (int step = 0; step < 10; ++step) {
        SpeedUpParticles(float(step) * 0.25f);
        co_await seconds(0.5f);
    }
    tween::fade(Cover, 1, 5).ease(Ease::InQuad);
    for (int step = 0; step < 10; ++step) {
        SpeedUpParticles(float(step) * 0.5f);
        co_await seconds(0.5f);
    }
    sound.ChangeMusic(Sound());
    co_await seconds(1);

    GameManager& game = *GameManager::instance;
    // Runs behind the closed cover, and before gameData.GameMode is read below to pick the next
    // scene.
    game.ResetNewGame(SelectedDifficulty, SelectedGameMode);
    co_await seconds(2);

    // Undoes the Loop = false from the start of this sequence.
    sound.Loop = true;
    RestoreTime();
    MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
    MainMenuManager::ClickAnyKeyShowed = false;
    if (game.gameData.GameMode == 0) {
        MessageManager::MessageKey = "StoryMode";
        game.ChangeSceneTo(MessageManager::scene);
    } else {
        game.ChangeSceneTo(MainMenuManager::scene);
    }
}

Routine NewGameManager::BackToMainMenuAnimation() {
    tween::fade(Cover, 1, 2);
    SoundManager::instance->ChangeMusic(Sound());
    PlayWarningSound();
    // Half a second longer than the fade, so the scene changes behind a full cover.
    co_await seconds(2.5f);
    RestoreTime();
    MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
    GameManager::instance->ChangeSceneTo(MainMenuManager::scene);
}

void NewGameManager::RestoreTime() {
    GameManager& game = *GameManager::instance;
    game.FixGameSpeed();
    game.pauseTime = 1;
    game.RefreshTimeScale();
}
