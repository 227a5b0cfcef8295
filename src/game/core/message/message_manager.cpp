/*
 * Plays one message from start to exit: the cover slides in, the lines appear one at a time, the
 * cover slides out, and the key decides where to go. MessageKey is static, so it outlives a scene
 * reload, and a chain of messages works by setting the next key and reloading. Leaving by
 * ChangeScene or StartGame puts the key back to "None".
 */
#include "game/core/message/message_manager.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/hand_over.h"
#include "game/core/message/message_lines.h"
#include "game/core/sound/sound_manager.h"

DESCRIBE(MessageManager, MessageKey, Cover, Text, Triangle, MainMusic, WarningSound, ApplySound, CheerSound,
         RewardSound, ClickSound, PrevClip, PrevMusicPoint, ChangeScene, StartGame)

namespace {

constexpr int main_menu = 1, tutorial = 2;

bool KeyIs(std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, MessageManager::MessageKey) != keys.end();
}

/// The message that follows the current one at once, if any does.
std::string FollowUp(const GameData& progress) {
    if (KeyIs({"Classic5"}) && progress.newGameCount == 0) return "Reward";
    if (KeyIs({"Reward => NewArea"})) return "NewArea";
    if (KeyIs({"UnlockedExtraMenu"})) return "UnlockedNewGamePlus";
    if (KeyIs({"Acrobats"})) return "KerberosDragon";
    return {};
}

// Maps the chosen area and level to a scene number, held within the area's range: Classic 1 gives
// 3 and anything from 10 up gives 12, Extra 1 gives 13, and Final 2 gives 24, while Final 1 is
// raised from 20 to 21.
int StageScene(Area area, int level) {
    constexpr int new_game_level = 999, new_game_offer = 35;
    switch (area) {
    case Area::Classic: return std::min(level + 2, 12);
    case Area::Extra: return std::max(level + 12, 13);
    case Area::Final: return level == new_game_level ? new_game_offer : std::max(4 * level + 16, 21);
    default: return main_menu;
    }
}

} // namespace

void MessageManager::on_start() {
    GameManager::instance->FixGameSpeed();
    start(Messaging());
}

// The key is read again at each stage, so the order of the steps matters.
Routine MessageManager::Messaging() {
    if (KeyIs({"Classic5", "Reward"})) SoundManager::instance->ChangeMusicCertainTime(MainMusic, 29.5f);
    if (MessageKey != "NewInputDevice") co_await seconds(1.25f);
    tween::move_local_y(Cover, 0, 0.5f);
    co_await seconds(0.5f);

    const GameData& progress = GameManager::instance->gameData;
    const List<std::string> lines = MessageLines(MessageKey, progress);
    Announce();
    // The key changes only after the lines are built and the sounds played, since both look for
    // plain "Reward"; from here on it serves to make Leave go on to "NewArea".
    if (MessageKey == "Reward" && progress.maxLevelProfileCountData == 3) MessageKey = "Reward => NewArea";
    for (const std::string& line : lines) co_await ShowLine(line);

    Triangle->set_active(false);
    Text->set_active(false);
    tween::move_local_y(Cover, -600, 0.5f).ease(Ease::InQuad);
    if (MessageKey == "PirateKing") SoundManager::instance->ChangeMusicCertainTime(PrevClip, PrevMusicPoint);
    co_await seconds(1.25f);
    Leave();
}

// Plays the sounds that suit the key; a key that no branch names gets the warning.
void MessageManager::Announce() {
    SoundManager& sound = *SoundManager::instance;
    if (KeyIs({"Reward", "UnlockedExtraMenu", "UnlockedNewGamePlus", "StoryMode"})) {
        for (const Sound clip : RewardSound) sound.PlaySound(clip);
        if (KeyIs({"Reward"})) sound.PlaySoundSlow(ApplySound);
    } else if (KeyIs({"StartStory", "Classic2", "Classic5", "NewGamePlus", "UnlockedNewClasses"})) {
        sound.PlaySoundSlow(ApplySound);
    } else if (KeyIs({"DemonKingPoseidon"})) {
        if (GameManager::instance->selectedLevelNumber == 4) sound.ChangeMusic({});
        // Sets the menu's static hand-over values now, to be read once the menu scene opens.
        MainMenuHandOver::MainMenuTarget = MainMenuPages::SelectionScreen;
        MainMenuHandOver::TitleScreenNumber = 4;
    } else {
        if (KeyIs({"NewInputDevice"})) sound.PlaySoundSlow(ApplySound);
        if (KeyIs({"PirateKing"})) {
            // Clip and position must be saved before the music is changed, because Messaging
            // resumes from them once the cover leaves.
            PrevClip = sound.GetCurrentClip();
            PrevMusicPoint = sound.GetCurrentMusicPoint();
            sound.ChangeMusic({});
        }
        sound.PlaySoundSlow(WarningSound);
    }
}

// Input is waited for only after the flicker and a further 1.5 s, when the prompt appears.
Routine MessageManager::ShowLine(std::string line) {
    Text->text = std::move(line);
    Triangle->set_active(false);
    SoundManager::instance->PlaySoundSlow(dice::pick(ClickSound));
    co_await Flicker();
    co_await seconds(1.5f);
    Triangle->set_active(true);
    co_await until(input::any_key);
}

Routine MessageManager::Flicker() {
    // At once, and then every 0.025 s; the last of the ten leaves it on.
    for (int toggle = 1; toggle <= 10; ++toggle) {
        if (toggle > 1) co_await seconds(0.025f);
        // Odd toggles hide and even ones show, so the count must stay even for the line to remain
        // visible.
        Text->set_active(toggle % 2 == 0);
    }
}

// The first match wins: follow-ups come before any exit. StartStory enters the stage if a new game
// has been begun, and otherwise falls through to the main menu.
void MessageManager::Leave() {
    const GameData& progress = GameManager::instance->gameData;
    if (std::string next = FollowUp(progress); !next.empty()) {
        MessageKey = std::move(next);
        // Reloading skips Init, so the new key survives and on_start plays it.
        GameManager::instance->ReloadScene();
    } else if (KeyIs({"NewGamePlus", "TipHealer", "TipGuardian", "TipElectric", "TipBossReplay"}) ||
               (KeyIs({"StartStory"}) && progress.newGameCount != 0)) {
        StartGame();
    } else if (KeyIs({"NewInputDevice"})) {
        ChangeScene(tutorial);
    } else if (KeyIs({"StartStory", "Classic5", "UnlockedNewGamePlus", "StoryMode", "NewGamePlusClass"})) {
        ChangeScene(main_menu);
    } else {
        start(ReturnToMenu());
    }
}

Routine MessageManager::ReturnToMenu() {
    // Real time, so the wait does not depend on the game's speed.
    co_await real_seconds(1);
    ChangeScene(main_menu);
}

void MessageManager::ChangeScene(int SceneNumber) {
    Init();
    GameManager& game = *GameManager::instance;
    // Puts the game speed back to normal before the next scene.
    game.pauseTime = 1;
    game.RefreshTimeScale();
    game.ChangeSceneTo(SceneNumber);
}

void MessageManager::StartGame() {
    Init();
    GameManager& game = *GameManager::instance;
    game.ChangeSceneTo(StageScene(game.currentArea, game.selectedLevelNumber));
}
