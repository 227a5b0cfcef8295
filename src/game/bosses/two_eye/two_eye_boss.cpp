/*
 * Runs the boss as a chain of steps: AIUpdate starts one routine, and that routine calls AIUpdate
 * again when it is done, so one step runs at a time. Health and phaseChanged decide which steps
 * are open.
 */
#include "game/bosses/two_eye/two_eye_boss.h"

#include "engine/physics/body.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"

DESCRIBE_DERIVED(TwoEyeBoss, FadingBoss, WarpPos, RandomEnemiesToSpawn, LeftShooter, RightShooter, DownShooterA,
                 DownShooterB, shooters)

void TwoEyeBoss::on_start() {
    startHealth = enemy->obscuredHealth;
    startPos = position();
    start(Appear());
}

void TwoEyeBoss::SetTurrets(bool armed, bool watching) const {
    arm_all(shooters, armed);
    for (const Ref<Shooter>& turret : shooters) turret->watchPlayer = watching;
}

Routine TwoEyeBoss::Appear() {
    co_await seconds(3);
    arm_all(shooters, false);
    co_await Materialise();
    co_await seconds(5);
    AIUpdate();
}

void TwoEyeBoss::AIUpdate() {
    // From 1000 health, it just warps while above 800. The first choice at or below that is
    // PhaseChange, once, and from then on the roll decides.
    if (enemy->obscuredHealth > ceil_to_int(0.8f * float(startHealth))) {
        start(Warp());
    } else if (!std::exchange(phaseChanged, true)) {
        start(PhaseChange());
    } else {
        const int roll = dice::whole(0, 7);
        start(roll == 0 || roll == 3 ? Wait() : roll == 5 ? Spawn() : Warp());
    }
}

Routine TwoEyeBoss::Warp() {
    enemySpawned = false;
    SetTurrets(false, true);
    co_await VanishTo(dice::pick(WarpPos)->position());
    co_await Materialise();
    arm_all(shooters, true);
    DownShooterA->Fire();
    co_await seconds(1);
    // After the phase change a warp fires three times, A, B, A, instead of once.
    if (phaseChanged) DownShooterB->Fire();
    co_await seconds(1);
    if (phaseChanged) DownShooterA->Fire();
    co_await seconds(3);
    AIUpdate();
}

Routine TwoEyeBoss::PhaseChange() {
    co_await VanishTo(vec3(startPos, 0));
    co_await ReturnWith(LeftShooter, RightShooter);
    AIUpdate();
}

Routine TwoEyeBoss::Wait() {
    co_await seconds(2.5f);
    AIUpdate();
}

Routine TwoEyeBoss::Spawn() {
    // Warp clears this flag, so there is one drop at most between two warps; a second Spawn roll
    // goes straight on to the next choice.
    if (!enemySpawned) {
        SetTurrets(false, false);
        co_await seconds(1);
        for (const Ref<Shooter>& turret : shooters)
            clone(dice::pick(RandomEnemiesToSpawn), turret->position())->velocity = {0, 2};
        co_await seconds(1);
        SetTurrets(true, true);
        co_await seconds(5);
        enemySpawned = true;
    }
    AIUpdate();
}
