#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class BossNameShowEvent;
class DogAnimatonEvents;
class DogSecondPhase;
class Enemy;

/// The dog's first phase: one head, which lasers up, bites, lasers down and lasers straight, over and over, until
/// the dog is down to four fifths of its health. Then the second phase takes over.
class DogFirstPhase : public Component {
public:
    Ref<Enemy> DogEnemy;
    Ref<DogAnimatonEvents> DogAnimator;
    Ref<Text> HealthText;
    Ref<Transform> HealthBar;
    /// The scenery before and after the head bursts in.
    Ref<Transform> Cover1, Cover2;
    List<Ref<Transform>> RightProps;
    Template<Object> PropParticle;
    List<Ref<Body>> Statues;
    Ref<DogSecondPhase> SecondPhase;

    int patternNumber = 0;
    bool isDead = false;
    bool GameOvered = false;

    /// The start scene's last act.
    void StartFight() { start(StartFighting()); }
    /// For the stage's final game over, once no continue is left.
    void GameOverEvent() { GameOvered = true; }

private:
    void on_frame() override;
    Routine StartFighting();
    Routine AIUpdate();
};

/// The dog's second phase: the right head wakes, the left one breaks through the wall, and the two take turns with
/// bites and lasers, slam together every few turns, and below three tenths of the health fill the arena with beams.
class DogSecondPhase : public Component {
public:
    Ref<Enemy> DogCenterEnemy;
    Ref<DogAnimatonEvents> LeftDogAnimator, RightDogAnimator;
    Ref<Text> HealthText;
    Ref<Transform> HealthBar;
    List<Ref<Transform>> LeftWalls;
    Template<Object> WallParticle;
    Ref<Transform> Cover2;
    Color enemyColor, originalColor;
    Sound GrowlSound, ExplosionSound, BossMusic;
    Template<Object> ExplosionParticle;
    Ref<Object> PlayerText;
    Ref<BossNameShowEvent> BossName, Emergency;
    Ref<Object> EndCutScene;

    bool Slammed = false;
    bool isDead = false;
    bool GameOvered = false;

    /// The first phase's hand-over.
    void StartFight();
    void GameOverEvent() { GameOvered = true; }

    /// Whether its scripted entrance is running, which holds any member who comes into play.
    bool Introducing() const { return introducing; }

private:
    void on_frame() override;
    Routine StartFighting();
    Routine AIUpdate();
    Routine SlamSeries();
    void BreakWall();
    bool Weak() const;

    bool introducing = false;
};
