#pragma once

#include "game/prelude.h"

class Enemy;
class Shooter;
class TweenEvent;
enum class characterClass;

/// A drifting mirage that takes the form of a warrior, a wizard or a paladin, makes three attacks of that form, and
/// changes. It closes in harder, and rests less, as it weakens.
class MirageBoss : public Component {
public:
    characterClass currentType{};
    Ref<Enemy> enemy;
    Ref<Text> healthText, typeText;
    Ref<Sprite> healthBar;
    Ref<Body> rb;
    Ref<Collider> bodyCol;
    /// Walls that it drifts through. Its solid keeps it inside the others.
    List<Ref<Collider>> wallCols;
    List<Ref<Sprite>> Sprites;

    List<Ref<Sprite>> FormChangeSprites;
    List<Ref<TweenEvent>> FormChangeTweens;

    List<Ref<Sprite>> WarriorAttack1Sprites;
    List<Ref<TweenEvent>> WarriorAttack1Tweens;
    List<Ref<Shooter>> WarriorAttack1Fires;
    /// The spinning charge.
    List<Ref<Sprite>> WarriorAttack2Sprites;
    Ref<TweenEvent> WarriorAttack2Tween;
    List<Ref<Object>> WarriorAttack2HitPoints;

    List<Ref<Sprite>> WizardAttack1Sprites;
    List<Ref<TweenEvent>> WizardAttack1Tweens;
    List<Ref<Shooter>> WizardAttack1Fires;
    /// A blinking warning, then one volley.
    List<Ref<Sprite>> WizardAttack2Sprites;
    List<Ref<TweenEvent>> WizardAttack2Tweens;
    Ref<Shooter> WizardAttack2Fire;
    List<Ref<Object>> WizardAttack2Particle;
    Ref<Object> WizardAttack2Warning;

    /// Turns toward the hero, except while a paladin attack holds its aim.
    Ref<Transform> PaladinWatcher;
    List<Ref<Sprite>> PaladinAttackSprites;
    List<Ref<TweenEvent>> PaladinAttackTweens;
    Ref<Shooter> PaladinAttack1Fire, PaladinAttack2Fire;

    /// How hard it closes in: a quarter at full health, up to one and a half from 37.5% down.
    static float ChaseFactor(float health_share);
    /// The rest after an attack, in seconds.
    float Rest() const { return patternCoolTime; }

    Routine Appear();
    Routine WarriorAttack1();
    Routine WarriorAttack2();
    Routine WizardAttack1();
    Routine WizardAttack2();
    Routine PaladinAttack1();
    Routine PaladinAttack2();
    /// Changes form after three attacks, and otherwise starts one of the form's two.
    void AIUpdate();

private:
    void on_start() override;
    void on_frame() override;
    void on_step() override;
    Routine ChangeForm();
    Routine PaladinAttack(Ref<Shooter> fire);
    float HealthShare() const;

    float patternCoolTime = 1;
    float warriorChaseSpeed = 1, paladinWatchSpeed = 10;
    int patternUse = 0;
};

/// Dresses the mirage for its form: one of three objects is on, the one of the form that it has taken.
class MirageGuise : public Component {
public:
    Ref<MirageBoss> boss;
    Ref<Object> Warrior, Wizard, Paladin;

private:
    void on_after_frame() override;
};
