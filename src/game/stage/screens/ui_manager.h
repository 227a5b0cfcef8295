#pragma once

#include "engine/audio/sound.h"
#include "game/core/services/mobile_ads_manager.h"
#include "game/prelude.h"

class FloatingDamageText;
class LuckyWheel;
class SkillJoy;

/// The screens of a stage: status display and controls, pause, game over, clear, and the ways out.
/// It reads the stage manager on creation, so it comes after it in a scene.
class UIManager : public Component, public AdPayer {
public:
    static inline Ref<UIManager> instance;
    static constexpr int tutorial_scene = 2;

    bool pauseAvaliable = true;
    List<Sound> randomButtonSounds;
    Sound warningSound, rewardSound, moneySound;
    /// Full screen, for fades and flashes. Bosses and cut scenes use it too.
    Ref<Image> Cover;

    List<Ref<SkillJoy>> skillJoys;
    Ref<TouchPad> movePad;
    Ref<Object> diagonalGraphics, jumpButtton, changeButton, Hud, pauseButton;
    /// Dimmed by the button opacity option.
    List<Ref<Image>> mobileButtons;

    float StartTime = 0;
    bool autoTitleOnStart = true, autoFadeCoverOnStart = true;
    Ref<Text> titleText, coinText, healthText;
    Ref<Image> healthBar, Shield;
    Color OnColor, OffColor;
    Template<FloatingDamageText> DamageText;

    Ref<Object> PauseMenu;
    Ref<Button> Pause;
    Ref<Image> pauseCover;

    /// Names of terms below "Tip/".
    List<std::string> GameOverTipKeys;
    Ref<Object> gameOverMenu, ContinueButton, NotContinueButton, GameOverButtons;
    Ref<Text> gameOverText, continueText, counterText, gameOverTip, reviveCoinText;
    /// The stage's one continue is spent.
    bool revived = false;
    Sound GameOverMusic;
    int reviveBonusCoin = 0;
    bool gameOverNow = false;
    Color gameOverCoverColor;

    Ref<Text> stageClearText, resultText;
    Ref<Object> gameClearMenu, acceptButton;
    Maybe<LuckyWheel> luckyWheelMenu;

    /// Mirrors a control that is anchored at a bottom corner, for the left-handed layout.
    static void FlipControls(Target control);
    /// While a skill is aimed (`Alter`), the pad steers on both axes and the jump button is away.
    void SetMovePad(bool Alter);
    void SetChallengeButton(bool Enable);
    void ShowShield(float fillAmount);
    void GetShieldAnimation();
    /// Floats "HP" and `Info` up from the current member.
    void ShowDamageTaken(const std::string& Info);
    void DisableCover();
    void PlayRandomButtonSounds();
    void PlayWarningSound();
    void PlayRewardSound();

    void ClickPause();
    void ClickPauseResume();
    void ClickRetry();
    void ClickHelp();
    void ClickHome();

    void GameOver();
    void ClickContinueButton();
    void RewardCharacterRevive();
    void ClickNotContinue();

    void GameClear();
    void AcceptReward();
    void ClickLevelMaxReward();
    void ClickLuckyWheel();
    void RewardDoubleCoin();
    void pay_for(AdEvent reward) override;

private:
    void on_create() override;
    void on_frame() override;

    void LayOutControls();
    void ReadBothAxes(bool both);
    void ShowHealth();
    Routine StartAnim();

    void SetPaused(bool paused);
    Routine GoRetry();
    Routine GoHelp();
    Routine GoHome();
    Routine FadeOut(float fade, float wait);

    Routine GameOvering();
    Routine OfferContinue();
    Routine ReviveCover();
    Routine ShowGameOver();

    Routine GameClearing();
    /// Applies the no-damage bonus where there is one, and words the result.
    std::string SettleResult();

    bool clearing_ = false, leaving_ = false;
};
