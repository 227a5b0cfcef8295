// The status display, the controls and the opening. The other screens are in the files beside this one.

#include "game/stage/screens/ui_manager.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/floating_damage_text.h"
#include "game/stage/screens/skill_joy.h"
#include "game/stage/stage_manager.h"

DESCRIBE(UIManager, instance, pauseAvaliable, randomButtonSounds, warningSound, rewardSound, moneySound, Cover,
         skillJoys, movePad, diagonalGraphics, jumpButtton, changeButton, Hud, pauseButton, mobileButtons, StartTime,
         autoTitleOnStart, autoFadeCoverOnStart, titleText, coinText, healthBar, healthText, Shield, OnColor, OffColor,
         DamageText, PauseMenu, Pause, pauseCover, GameOverTipKeys, gameOverMenu, gameOverText, continueText,
         counterText, gameOverTip, ContinueButton, NotContinueButton, GameOverButtons, revived, GameOverMusic,
         reviveCoinText, reviveBonusCoin, gameOverNow, gameOverCoverColor, stageClearText, resultText, gameClearMenu,
         luckyWheelMenu, acceptButton, SetChallengeButton, DisableCover, PlayRandomButtonSounds, PlayWarningSound,
         PlayRewardSound, ClickPause, ClickPauseResume, ClickRetry, ClickHelp, ClickHome, GameOver, ClickContinueButton,
         ClickNotContinue, GameClear, ClickLevelMaxReward, ClickLuckyWheel, RewardDoubleCoin)

namespace {

// Anchored positions in the right-handed layout.
constexpr vec2 move_pad_place{-50, -20}, jump_place{170, 0}, change_place{170, 360};
// By skill slot. The length also sets how many sticks are laid out, so `skillJoys` needs at least
// as many entries.
constexpr std::array<vec2, 5> skill_places{{{-10, 0}, {-10, 180}, {170, 180}, {-260, 0}, {-260, 180}}};
constexpr vec2 coins_in_pause_place{0, 70};

constexpr float flat_pad_height = 125, full_pad_height = 250;
constexpr float far_zoom = 55;

} // namespace

// The game and stage managers must exist before this runs, and with `AutoStart` the stage's
// current player too.
void UIManager::on_create() {
    instance = this;
    MobileAdsManager::payer = this;
    const GameManager& game = *GameManager::instance;
    StageManager& stage = *StageManager::instance;

    Hud->set_active(true);
    start(StartAnim());
    // Holds the player still through the opening; `StartAnim` lets go.
    if (stage.AutoStart) stage.currentPlayer->stop = true;
    ShowShield(stage.isTreasureShielded ? 1 : 0);
    LayOutControls();

    if (!pauseAvaliable) pauseButton->set_active(false);
    // The coin text takes the place of a pause button that is off, whether it was switched off
    // just above or beforehand.
    if (!pauseButton->active_self()) {
        coinText->set_parent(pauseButton->parent().get(), false);
        coinText->set_local_position(coins_in_pause_place);
    }
    if (game.currentArea == Area::Classic) coinText->set_active(true);
}

void UIManager::LayOutControls() {
    const OptionData& options = GameManager::instance->optionData;
    // Multiplies the alpha that is there, so this must run once per screen: at an opacity of 0.5,
    // an alpha of 0.8 becomes 0.4, and a second run would make it 0.2.
    for (const auto& image : mobileButtons) image->color.a *= options.buttonOpacity;

    // The right-handed position has to be set before the flip, which mirrors whatever x it finds.
    const auto place = [&](Target control, vec2 position) {
        control->set_local_position(position);
        if (options.leftHanded) FlipControls(control);
    };
    place(movePad, move_pad_place);
    place(jumpButtton, jump_place);
    place(changeButton, change_place);
    for (int slot = 0; slot < int(skill_places.size()); ++slot) place(skillJoys[slot], skill_places[slot]);

    if (options.diagonalPad) ReadBothAxes(true);
}

// Mirrors a control to the other side of the screen: an anchor x of 0 becomes 1, any other becomes
// 0, and an offset of 170 becomes -170. The anchor's y is set to 0 as well.
void UIManager::FlipControls(Target control) {
    vec2& anchor = control->get<Rect>()->anchor;
    anchor = {anchor.x == 0 ? 1 : 0, 0};
    control->set_local_x(-control->local_position().x);
}

// Swaps the jump button for a pad that reads up and down, and back. With the diagonal option on,
// the pad reads both axes from the start and must go on doing so, so just the button changes.
void UIManager::SetMovePad(bool Alter) {
    jumpButtton->set_active(!Alter);
    if (!GameManager::instance->optionData.diagonalPad) ReadBothAxes(Alter);
}

void UIManager::ReadBothAxes(bool both) {
    diagonalGraphics->set_active(both);
    movePad->reads_vertical = both;
    movePad->get<Rect>()->size.y = both ? full_pad_height : flat_pad_height;
}

// Plays the opening in three waits. After `StartTime` the cover fades and the title types itself,
// one second later the player may move, and another 1.5 seconds on pausing is allowed and the
// title goes.
Routine UIManager::StartAnim() {
    co_await seconds(StartTime);
    if (autoFadeCoverOnStart) tween::fade(Cover, 0, 1);
    if (autoTitleOnStart) {
        titleText->set_active(true);
        tween::type(titleText, titleText->text, 1);
    }

    co_await seconds(1);
    // The fade above takes the same second, so the cover is clear by now.
    if (autoFadeCoverOnStart) DisableCover();
    const StageManager& stage = *StageManager::instance;
    // Checked anew, since the player may be gone after the waits.
    if (stage.AutoStart && stage.currentPlayer) stage.currentPlayer->stop = false;

    co_await seconds(1.5f);
    // `on_frame` tests this flag too, so the pause key is held back during the opening along with
    // the button.
    Pause->interactable = true;
    if (autoTitleOnStart) titleText->set_active(false);
}

// Reached through `MobileAdsManager::payer`, which `on_create` points at this screen.
void UIManager::pay_for(AdEvent reward) {
    if (reward == AdEvent::Revival) RewardCharacterRevive();
    if (reward == AdEvent::DoubleCoin) RewardDoubleCoin();
}

void UIManager::on_frame() {
    const StageManager& stage = *StageManager::instance;
    ShowHealth();
    Shield->set_active(Shield->fill != 0);
    coinText->text = std::to_string(stage.Coin);

    // Once the stage is cleared, the keys no longer open or close the pause.
    if (stage.Clear) return;
    // A `pauseTime` of 0 means the game is paused now. Either key then resumes, but "Back" doesn't
    // open the pause.
    if (GameManager::instance->pauseTime == 0) {
        if (input::pressed("Pause") || input::pressed("Back")) ClickPauseResume();
    } else if (input::pressed("Pause") && Hud->active() && Pause->interactable) {
        ClickPause();
    }
}

void UIManager::ShowHealth() {
    StageManager& stage = *StageManager::instance;
    // Has to come first, as the lines below read the current player.
    if (!stage.currentPlayer) {
        healthText->text = "U DIED";
        healthBar->fill = 0;
        return;
    }
    // Ultimate characters draw on one pool of health, so the bar shows the stage's figures and not
    // the member's own.
    const bool shared = stage.useUltimateCharacters();
    const int health = shared ? stage.sharedHealth : stage.currentPlayer->health;
    const int most = shared ? stage.sharedMaxHealth : stage.currentPlayer->maxHealth;
    healthText->text = fmt::format("{} / {}", health, most);
    // Both are cast because whole-number division would give 0 for any health below the maximum;
    // 50 of 200 fills the bar to 0.25.
    healthBar->fill = float(health) / float(most);
}

void UIManager::SetChallengeButton(bool Enable) {
    changeButton->set_active(Enable);
}

// Takes a share from 0 to 1. Just a full shield gets `OnColor`, and `on_frame` hides the shield at
// 0.
void UIManager::ShowShield(float fillAmount) {
    Shield->fill = fillAmount;
    Shield->color = fillAmount == 1 ? OnColor : OffColor;
}

void UIManager::GetShieldAnimation() {
    Shield->set_scale(4);
    tween::scale(Shield, 1, 1.5f);
}

// `Info` brings its own sign, as "-5" gives "HP-5". There must be a current player, whose position
// the label takes.
void UIManager::ShowDamageTaken(const std::string& Info) {
    const auto label = clone(DamageText, StageManager::instance->currentPlayer->position(), 0);
    label->ShowText("HP" + Info);
    // From a zoom of 55 up the label is made half as large again, to stay readable.
    if (CameraManager::instance->zoom >= far_zoom) label->set_local_scale(label->local_scale() * 1.5f);
}

void UIManager::DisableCover() {
    Cover->set_active(false);
}

void UIManager::PlayRandomButtonSounds() {
    SoundManager::instance->PlaySound(dice::pick(randomButtonSounds));
}

void UIManager::PlayWarningSound() {
    SoundManager::instance->PlaySound(warningSound);
}

void UIManager::PlayRewardSound() {
    SoundManager::instance->PlaySoundSlow(rewardSound);
}
