// The game-over screen and its one continue.

#include "engine/ui/focus.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

namespace {

constexpr int countdown_start = 10, refusal_from = 8;
constexpr int largest_ungrouped_bonus = 99999;

} // namespace

void UIManager::GameOver() {
    // Repeated calls must not open a second screen. RewardCharacterRevive lowers the flag, so that
    // the revived party's own defeat can open it again.
    if (gameOverNow) return;
    GameManager::instance->FixGameSpeed();
    gameOverNow = true;
    start(GameOvering());
}

Routine UIManager::GameOvering() {
    NotContinueButton->set_active(false);
    for (const auto& label : {gameOverText, counterText, continueText}) label->text.clear();
    // A bonus of 99999 is still written as plain digits; 100000 is the first to be grouped.
    const std::string bonus =
        reviveBonusCoin > largest_ungrouped_bonus ? grouped(reviveBonusCoin) : std::to_string(reviveBonusCoin);
    reviveCoinText->text = text::get("GameUI/CoinGet", {{"Amount", bonus}});
    reviveCoinText->set_active(reviveBonusCoin != 0);
    if (revived) remove_party_attacks();

    co_await seconds(1);
    Hud->set_active(false);
    gameOverMenu->set_active(true);
    Cover->color.a = 0;
    Cover->set_active(true);
    co_await next_frame();
    tween::color(Cover, gameOverCoverColor, 1.5f);

    co_await seconds(1);
    gameOverText->set_active(true);
    tween::type(gameOverText, text::get("GameUI/GMOV"), 1);
    start(revived ? ShowGameOver() : OfferContinue());
}

Routine UIManager::OfferContinue() {
    co_await seconds(0.5f);
    continueText->set_active(true);
    tween::type(continueText, text::get("GameUI/Continue") + " ?", 1);
    co_await seconds(2);

    // Tested again on each tick. Continuing sets `revived` and ShowGameOver sets TrueGameOver, so
    // either answer stops the countdown within about a second.
    const auto answered = [this] { return revived || StageManager::instance->TrueGameOver; };
    ContinueButton->set_active(true);
    for (int left = countdown_start; left > 0 && !answered(); --left) {
        // The count runs from 10 to 1, one step a second, so the refusal appears two seconds after
        // the continue button.
        if (left == refusal_from) NotContinueButton->set_active(true);
        tween::type(counterText, std::to_string(left), 0.9f);
        co_await seconds(1);
    }

    // Running out of time is not a refusal: the continue goes away, but the final screen still
    // waits for the refusal button.
    tween::type(counterText, "", 0.9f);
    continueText->set_active(false);
    ContinueButton->set_active(false);
    // After an answer the refusal is hidden, and a focus on it would strand pad and keyboard.
    if (!answered()) focus::set(NotContinueButton->get<Selectable>());
}

void UIManager::ClickContinueButton() {
    // RewardCharacterRevive makes no check of its own, so this is where the button is held to a
    // single continue.
    if (!revived) RewardCharacterRevive();
}

void UIManager::RewardCharacterRevive() {
    revived = true;
    StageManager::instance->Revive();
    if (reviveBonusCoin != 0) {
        GameManager::instance->gameData.AddCoins(reviveBonusCoin);
        GameManager::instance->SaveGameData();
    }
    gameOverMenu->set_active(false);
    gameOverNow = false;
    start(ReviveCover());
    PlayRewardSound();
}

Routine UIManager::ReviveCover() {
    tween::fade(Cover, 0, 1.5f);
    co_await seconds(1.5f);
    // If the player leaves during these 1.5 seconds, the cover belongs to FadeOut and must stay
    // up.
    if (!leaving_) DisableCover();
}

void UIManager::ClickNotContinue() {
    start(ShowGameOver());
}

Routine UIManager::ShowGameOver() {
    StageManager& stage = *StageManager::instance;
    stage.AdditionalGameOverEvent();
    // Disabled rather than just cleared, because OfferContinue may still be in its last wait and
    // types into the counter afterwards.
    counterText->set_enabled(false);
    continueText->set_enabled(false);
    ContinueButton->set_active(false);
    NotContinueButton->set_active(false);
    // This is also what tells a countdown still running in OfferContinue to stop.
    stage.TrueGameOver = true;
    SoundManager::instance->ChangeMusic(GameOverMusic);
    tween::type(gameOverTip, text::get("Tip/" + dice::pick(GameOverTipKeys)), 1);

    co_await seconds(2);
    GameOverButtons->set_active(true);
}
