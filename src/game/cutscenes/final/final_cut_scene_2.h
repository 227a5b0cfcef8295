/*
 * Declares a component that plays its scene through routines. ClickContinue starts ShowScene and
 * ClickHome starts GoHome; both calls only launch the routine and return, so the work goes on
 * after the click. The actors, sounds, lines and effects are public fields, while the routines
 * that use them stay private.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "game/prelude.h"

// A forward declaration is enough while this header only holds Ref<Chain>; code that calls into
// Chain needs its full definition.
class Chain;

/// The first episode closes: a game-over screen that mocks the player, a revival to be gloated at, and Poseidon,
/// chained, taking the blows meant for the hero. Its home button stores the episode.
class FinalCutScene2 : public Component {
public:
    Ref<Object> GameOverMenu;
    Ref<Image> gameOverCover;
    Ref<Text> gameOverText, gameOverContinueText;
    Ref<Object> gameOverContinueButton, gameOverHaHa;
    Sound Die, Laugh, Warp, Dash, Bullet, Stomp, ShieldBreak, Impact;
    Sound BossA, BossB;
    // Stays false until set, so by default the hero counts as neither class.
    bool isMagicianOrHealer = false;
    Ref<Animator> AlliesAnimator;
    Ref<Text> EnemyDialogueText;
    Ref<Image> EnemyDialogueTriangle;
    Template<Object> reviveEffect;
    List<std::string> PirateLine, TraitorsLine, AlliesLine;
    List<Ref<Object>> camTarget;
    Ref<Object> Head;
    Template<Object> HeadBullet;
    Ref<Animator> Poseidon;
    Ref<Object> PoseidonShield;
    Ref<Text> FriendDialogueText;
    Ref<Image> FriendDialogueTriangle;
    List<std::string> PoseidonLineA, PoseidonLineB;
    List<Ref<Object>> PoseidonEyes;
    Template<Object> ShieldBreakEffect;
    Ref<Object> PoseidonName;
    List<Ref<Chain>> Chains;
    Ref<Object> TraitorsStun, TraitorsExcited, PirateKingStun, PirateKingExcited;
    Template<Object> PirateAppearParticle;
    List<Ref<Sprite>> TraitorsExcitedSprites;
    Ref<Object> episodeClearUI;
    Ref<Image> episodeClearCover;
    Ref<Text> episodeClearText, episodeResultText;
    Ref<Object> episodeClearButton;

    void LockPlayer(vec2 Place);
    void ClickContinue() { start(ShowScene()); }
    void PlayerShakeIfMagicianOrHealer(int Count);
    void ClickHome() { start(GoHome()); }

private:
    // Overrides a virtual of Component, so it is reached through the base although it is private
    // here.
    void on_create() override;
    Routine ShowUI();
    Routine ShowScene();
    Routine GameClear();
    Routine GoHome();
    void BreakShield();
};
