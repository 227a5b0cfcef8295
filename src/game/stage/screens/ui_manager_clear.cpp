// The clear screen, and the moment at which a stage's results reach the saved records.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/hand_over.h"
#include "game/core/services/achievement_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/player/player.h"
#include "game/stage/rewards/lucky_wheel.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

namespace {

// Point size for the tutorial's result text. GameClearing applies it only when the tutorial hero
// played.
constexpr float tutorial_result_size = 120;

// The help button leads here with a real stage still selected, which must not count as won.
bool InTutorialScene() {
    return scenes::current() == UIManager::tutorial_scene;
}

std::string ClearTitle() {
    const GameManager& game = *GameManager::instance;
    if (game.currentArea == Area::Extra) return text::get("GameUI/CHCLR");
    if (game.currentArea != Area::Classic) return "";
    return game.selectedLevelNumber == 0 ? text::get("Tutorial/AdditionalControls") : text::get("GameUI/STGCLR") + " !";
}

std::string CoinLine() {
    return fmt::format("{} : {}", text::get("0Essentials/Coins"), StageManager::instance->Coin);
}

// Marks the selected challenge as won without a hit. Levels count from 1 and the array from 0, so
// level 1 sets noDamageChallenge1 and level 7 sets noDamageChallengeSpecial, which makes the order
// of the array part of the rule. A level outside 1 to 7 sets nothing.
void RecordUntouchedChallenge() {
    static constexpr std::array flags{&GameData::noDamageChallenge1,      &GameData::noDamageChallenge2,
                                      &GameData::noDamageChallenge3,      &GameData::noDamageChallenge4,
                                      &GameData::noDamageChallenge5,      &GameData::noDamageChallengeEvent,
                                      &GameData::noDamageChallengeSpecial};
    GameManager& game = *GameManager::instance;
    const int level = game.selectedLevelNumber;
    if (level >= 1 && level <= int(flags.size())) game.gameData.*flags[level - 1] = true;
}

/// Raises `level` if it names the classic level just won.
bool Advance(int& level) {
    // Only the level that stands next is raised, so a replay changes nothing: with `level` at 4,
    // winning 4 makes it 5, while winning 2 leaves it at 4. A second call for the same win has no
    // effect for the same reason.
    if (level != GameManager::instance->selectedLevelNumber) return false;
    if (++level == StoredProfile::top_level) MainMenuHandOver::MainMenuTarget = MainMenuPages::SelectionScreen;
    return true;
}

// Progress has one home at a time. Once newGameCount is not 0 the game data carries the level;
// before that, the profile of the first chosen character does. If that slot is empty, nothing is
// raised.
void AdvanceClassicProgress() {
    GameManager& game = *GameManager::instance;
    if (game.gameData.newGameCount != 0) {
        Advance(game.gameData.newGameClassicLevel);
        return;
    }
    const int slot = game.selectedCharacterA;
    if (!game.characterSlots.has_index(slot) || !game.characterSlots[slot]) return;
    int& level = game.characterSlots[slot]->Level;
    if (!Advance(level)) return;
    game.SaveCharacterData(slot);
    if (level == StoredProfile::top_level) ++game.gameData.maxLevelProfileCountData;
}

} // namespace

void UIManager::GameClear() {
    // A second pass must be kept out, since SettleResult enlarges the purse each time it runs with
    // the bonus.
    if (std::exchange(clearing_, true)) return;
    GameManager::instance->FixGameSpeed();
    start(GameClearing());
}

Routine UIManager::GameClearing() {
    Hud->set_active(false);
    if (const auto member = StageManager::Member()) member->clear = true;
    remove_party_attacks();

    co_await seconds(1.5f);
    for (const auto& label : {stageClearText, resultText}) {
        label->set_active(false);
        label->text.clear();
    }
    gameClearMenu->set_active(true);
    Cover->color.a = 0;
    Cover->set_active(true);
    tween::color(Cover, pauseCover->color, 1.5f);

    co_await seconds(1);
    stageClearText->set_active(true);
    if (StageManager::instance->useTutorialCharacters()) resultText->size = tutorial_result_size;
    tween::type(stageClearText, ClearTitle(), 1);

    co_await seconds(1);
    resultText->set_active(true);
    // Settled before the achievements are updated, so that a challenge flag recorded here is
    // already set by then.
    const std::string result = SettleResult();
    AchievementManager::instance->UpdateAcievements();
    tween::type(resultText, result, 2);

    co_await seconds(2);
    // Shown last, 5.5 seconds after the routine began, when the two-second typing of the result is
    // over.
    acceptButton->set_active(true);
}

std::string UIManager::SettleResult() {
    const GameManager& game = *GameManager::instance;
    StageManager& stage = *StageManager::instance;
    const bool challenge = game.currentArea == Area::Extra;
    if (!challenge && game.currentArea != Area::Classic) return "";
    if (challenge && stage.noHit && !InTutorialScene()) RecordUntouchedChallenge();

    // noHit and noDamage differ: a fall absorbed by the treasure shield spoils the first and
    // spares the second, so such a run earns the bonus but no challenge record. The bonus turns
    // 101 coins into 101 + 51 = 152, and 100 into 150.
    const bool bonus = stage.noDamage && (challenge || game.gameData.newGameCount != 0);
    // Half as much again, rounded up, in whole numbers: a large purse would lose its odd coin in a float.
    if (bonus) stage.Coin = add_coins(stage.Coin, (static_cast<long long>(stage.Coin) + 1) / 2);
    if (stage.useTutorialCharacters()) return text::get("Tutorial/CancelMobileTutorial");
    if (!bonus) return CoinLine();
    return fmt::format("{}\n<size=150>{} X 1.5</size>", CoinLine(), text::get("GameUI/NoDamageBonus"));
}

void UIManager::AcceptReward() {
    GameManager& game = *GameManager::instance;
    if (game.currentArea == Area::Classic && !InTutorialScene()) AdvanceClassicProgress();
    // The purse is emptied as it is paid out, so a repeated call adds 0. Saving comes last because
    // the coins, and part of the progress raised above, live in the game data.
    game.gameData.AddCoins(std::exchange(StageManager::instance->Coin, 0));
    game.SaveGameData();
}

void UIManager::ClickLevelMaxReward() {
    AcceptReward();
    ClickHome();
}

void UIManager::ClickLuckyWheel() {
    // Coins and progress are banked before the wheel opens, so leaving from the wheel loses
    // neither.
    AcceptReward();
    gameClearMenu->set_active(false);
    luckyWheelMenu->PrizeSet();
    luckyWheelMenu->set_active(true);
}

void UIManager::RewardDoubleCoin() {
    StageManager& stage = *StageManager::instance;
    if (std::exchange(stage.DoubleCoin, true)) return;
    stage.Coin = add_coins(stage.Coin, stage.Coin);
    tween::type(resultText, CoinLine(), 1);
    tween::scale(resultText, resultText->local_scale().x * 1.15f, 0.5f).loops(2, Loop::BackAndForth);
    SoundManager::instance->PlaySound(moneySound);
    SoundManager::instance->PlaySound(rewardSound);
    acceptButton->set_active(true);
}
