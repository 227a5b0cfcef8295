/*
 * A timed entrance leads the boss away and back with its two side shooters armed, while a
 * per-frame check sets off one tween when health runs low.
 */
#include "game/bosses/magician/magician_boss.h"

#include "game/core/events/tween_event.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"

DESCRIBE_DERIVED(MagicianBoss, FadingBoss, LeftShooter, RightShooter, shooters, tweenEvent)

void MagicianBoss::on_start() {
    startPos = position();
    start(Appear());
}

Routine MagicianBoss::Appear() {
    co_await seconds(3);
    arm_all(shooters, false);
    co_await Materialise();
    co_await seconds(2.5f);
    co_await VanishTo(vec3(startPos, 0));
    const List<Ref<Shooter>> returning{LeftShooter, RightShooter};
    arm_all(returning, true);
    co_await ReturnWith(LeftShooter, RightShooter);
}

void MagicianBoss::on_frame() {
    ShowHealth(3);
    const int left = enemy->obscuredHealth;
    // The exchange comes last, so the flag is spent only once health is from 1 to half.
    if (left >= 1 && float(left) <= 0.5f * float(enemy->health) && !std::exchange(tweenStarted, true))
        tweenEvent->Move();
}
