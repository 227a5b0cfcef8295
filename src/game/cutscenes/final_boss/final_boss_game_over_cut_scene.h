#pragma once

#include "engine/audio/sound.h"
#include "game/core/hand_over.h"
#include "game/prelude.h"

class Chain;

/// A lost last fight: the world binds the party in chains and fills the arena with its bubble, shows how much of its
/// health was left, gives a tip and counts the defeat. Then the party may try again, from the speech before the fight,
/// or go home. `Progress` and `Phase` are what the fight left it.
class FinalBossGameOverCutScene : public Component, public FinalBossGameOverHandOver {
public:
    int ProgressVal = 100;
    Ref<Camera> mainCam;
    Ref<Sprite> Cover;
    List<Ref<Chain>> Chains;
    List<Ref<Object>> Enemies;
    Ref<Text> Dialogue;
    Sound Dash, Laugh;
    Ref<Particles> Particle;
    Color endColor;
    Ref<Text> gameOverText, continueText;
    List<Ref<Text>> tipText;
    Ref<Object> GameOverButtons, gameOverMenu;
    List<Ref<Tweener>> SpoutTweens, BackGroundTweens;
    List<Ref<Particles>> SpoutParticles;
    float bubbleTime = 0.25f;
    Ref<Object> EnemyHealth;
    Ref<Text> ProgressText;
    Ref<Image> ProgressBar;

    void ClickRetry() { start(GoRetry()); }
    void ClickHome() { start(GoHome()); }
    void SetProgressText();
    /// The line of the tips that this defeat shows.
    static int TipLine(int defeats) { return defeats % 3; }

private:
    void on_create() override;
    void on_frame() override;
    Routine GameOverCutScene();
    Routine GoRetry();
    Routine GoHome();
    void Unpause();
};
