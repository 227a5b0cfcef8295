#pragma once

#include "engine/tween/tweener.h"
#include "game/final/battles/puppet_fight.h"

class Poseidon;
class ParticleStabilizer;

/// The party and Poseidon against the traitors and then the King, in water that speeds up and, with the music,
/// gives way. Poseidon's fall is the party's: there is no continue, and it has a tip of its own.
class TeamFightManager : public PuppetFight {
public:
    Ref<Poseidon> FriendPoseidon;
    Template<Object> PoseidonDieEffect;
    List<Ref<Tweener>> WaterTweens, CollapseTweens;
    Ref<Particles> UpParticle;
    Ref<ParticleStabilizer> BubbleParticle;
    float ParticleSpeed = 1;
    bool GameOvered = false, Collapsed = false;
    Maybe<Object> EffectTarget;
    int FriendAttackCount = 0;

    void PlayerGameOverEvent();

    /// The music's mark at which the water gives way.
    static constexpr float collapse_mark = 45;

private:
    void on_frame() override;
    void Water();
    Routine PoseidonAI();
    Routine TraitorsAI();
    Routine PirateKingAI();
    Routine GameClear();
    Routine PoseidonGameOver();
    Routine LockCam();

    RoutineHandle CurrentEnemyAI, CurrentFriendAI;
    /// The party has fallen, or the fight is won: nothing moves on after that.
    bool Ended = false;
};
