#pragma once

#include "game/core/records/game_data.h"
#include "game/prelude.h"

class BossNameShowEvent;
class Enemy;
class Shooter;
class TweenEvent;
class Wave;
enum class characterClass;

/// The giant armour at the bottom of the descent. It stands still: two hands fire volleys, a third sweeps a great
/// sword across the arena, and its eyes flash before they fire. Hurt, it raises two turning shields, and at last leans
/// into the fight. The hard copy opens at once and alternates its hands quickly.
class PoseidonArmorBoss : public Component {
public:
    bool HardMode = false;
    Ref<Enemy> enemy;
    Ref<Text> HealthText;
    Ref<Sprite> HealthBar;
    Ref<TweenEvent> bodyTween, centerTweenLeft, centertweenRight, leftHandTween, rightHandTween;
    /// Off until the shields come out.
    Ref<TweenEvent> rotaterTweenA, rotaterTweenB;
    Ref<Shooter> leftHandShooter, rightHandShooter, eyeShooter;
    /// Off until the intro is over.
    List<Ref<Collider>> cols;
    /// On only while the sword sweeps.
    List<Ref<Collider>> centerHandCols;
    /// Seen only while their hand attacks.
    List<Ref<Sprite>> leftHandSr, rightHandSr, centerHandSr;
    Ref<Object> Eyes;
    /// Before and after a profile has reached the top.
    Ref<BossNameShowEvent> Poseidon, Armor;

    int Phase() const { return phaseNumber; }

    Routine Appear();
    Routine SpawnShield();
    Routine LeftHandAttack();
    Routine RightHandAttack();
    Routine DoubleHandAttack();
    Routine BigSwordAttack();
    Routine EyeAttack();
    Routine Wait();
    /// Chooses and starts the next attack.
    void AIUpdate();

private:
    void on_start() override;
    void on_frame() override;
    Routine HandAttack(bool left, bool right);
    void ChooseLate();

    int phaseNumber = 1;
    float patternCoolTime = 2.5f;
};

/// Of the two copies of the armour in a stage, switches on the one that the hero's class should face, as soon as a
/// hero is in play. The other leaves the wave that lists both, so that the wave can end.
class PoseidonArmorSelector : public Component {
public:
    Ref<PoseidonArmorBoss> EasyPoseidon, HardPoseidon;
    Maybe<Wave> wave;

    static bool FacesHardCopy(characterClass Class, const GameData& data);

private:
    void on_start() override { start(Select()); }
    Routine Select();
};
