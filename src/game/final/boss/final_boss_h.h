#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}
class Chain;
class Enemy;
class FinalBossHAnimationEvents;

/// The last boss's second form: it binds the arena in chains and attacks only through the memories of earlier foes,
/// which it summons at the hero in a cycle of four patterns.
class FinalBossH : public Component {
public:
    Event ClearEvent;
    Ref<Text> HealthText, MiniHealthText, ProgressText;
    Ref<Image> HealthBar;
    Ref<FinalBossHAnimationEvents> Animator;
    Ref<Enemy> HitPoint;
    Ref<Collider> HitCollider;

    /// One step of a pattern: a summon, by index of `Spawns`, and the wait after it before `Delay`.
    struct Step {
        int spawn;
        float wait;
    };
    /// The four patterns of the cycle.
    static const List<List<Step>>& Patterns();

private:
    void on_start() override { start(Fighting()); }
    void on_frame() override;
    Routine Fighting();

    int PatternUse = 0;
    float Delay = 0.8f;
};

/// The second form's figure: its intro's events and the summons.
class FinalBossHAnimationEvents : public Component {
public:
    Ref<engine::Animator> Animator;
    List<Template<Object>> Spawns;
    Ref<Object> DragonWarning;
    Template<Object> DragonWarningEffect;
    Sound ExplosionSound, WarpSound, DashSound, LaughSound;
    List<Ref<Tweener>> StartMaps;
    Template<Object> ExplosionParticle;
    List<Ref<Object>> Enemies;
    List<Ref<Chain>> Chains;
    /// Set while the intro plays.
    bool OnStartScene = false;

    static constexpr int dragon_dash = 8;

    void StartFight();
    Routine Spawning(int index);
    void PirateKingChoppingAttack() { start(Spawning(0)); }
    void PirateKingRotatingAttack() { start(Spawning(1)); }
    void WarriorTraitorAttack();
    void WizardTraitorAttack() { start(Spawning(3)); }
    void PaladinTraitorAttack() { start(Spawning(4)); }
    void HolySwordBallAttack() { start(Spawning(5)); }
    void HolySwordLazerAttack() { start(Spawning(6)); }
    void KerberosLazerAttack() { start(Spawning(7)); }
    void KerberosDashAttack() { start(Spawning(dragon_dash)); }

    void IntroStartEvent();
    void IntroLaughEvent();
    void IntroBindEvent();
    void IntroRoundEvent();
    void IntroEndEvent();
    void EndAttack();

private:
    void TargetSpeeds(float speed);
    void ShakeSelf(float strength);
    Routine DragonWarninging();
};
