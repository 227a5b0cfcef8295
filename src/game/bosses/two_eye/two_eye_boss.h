#pragma once

#include "game/bosses/common/fading_boss.h"

/// Warps about the arena and fires downward wherever it arrives. Once it is hurt two side turrets join it, and now and
/// then drop enemies.
class TwoEyeBoss : public FadingBoss {
public:
    List<Ref<Transform>> WarpPos;
    List<Template<Body>> RandomEnemiesToSpawn;
    Ref<Shooter> LeftShooter, RightShooter, DownShooterA, DownShooterB;
    /// Silent while it warps. Enemies are dropped from each.
    List<Ref<Shooter>> shooters;

    Routine Appear();
    /// Chooses and starts its next step.
    void AIUpdate();
    Routine Warp();
    Routine PhaseChange();
    Routine Wait();
    Routine Spawn();

private:
    void on_start() override;
    void on_frame() override { ShowHealth(7.5f); }
    void SetTurrets(bool armed, bool watching) const;

    vec2 startPos{0};
    int startHealth = 0;
    bool phaseChanged = false, enemySpawned = false;
};
