/*
 * Drives three squids on a common base, which keeps the health bar current and fades each one in
 * through Entrance. Every Appear waits for that entrance and turns the body collider on only
 * afterwards. The first two then live in a loop: an attack routine ends by calling AIUpdate, which
 * reads the health and the hero's presence or its own flags and starts the next one. A drop in
 * health therefore changes their behaviour only between attacks. The third has no such loop:
 * endless tweens spin its parts while on_step pushes it at the hero.
 */
#include "game/bosses/squids/squids.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/bosses/squids/squids_shuffler.h"
#include "game/core/managers.h"
#include "game/core/motion/tentacle.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(InvaderSquid, enemy, bodyCollider, healthText, healthBar, Tentacles, Advice)
DESCRIBE_DERIVED(Squid1, InvaderSquid, Head, HeadShooter, TentacleShooter, Particles, Dash, DashParticle,
                 DistanceMutliplier, Doubled, Advised, Appear, AIUpdate)
DESCRIBE_DERIVED(Squid2, InvaderSquid, TentacleShooter, CenterStarter, Particles, ShootPos, Shoot, CenterShoot,
                 SparkOrb, CenterSpark, ShootPoints, ShootPatternUse, MovedToCenter, MoveLeft, FirstAdvised,
                 SecondAdvised, Appear, AIUpdate)
DESCRIBE_DERIVED(Squid3, InvaderSquid, rb, InnerSparkCenter, OuterSparksCenter, InnerSparks, OuterSparks, StartSound,
                 Appear)

namespace {

constexpr vec2 bar_size{2.5f, 0.1f};

/// Turns the first four arms to their angles; a time of 0 sets them at once.
void arms(const List<Ref<Tentacle>>& tentacles, std::array<float, 4> angles, float time) {
    // A shorter list turns just the arms it has, and arms past the fourth keep their angle.
    for (int index = 0; index < 4 && index < tentacles.size(); ++index) {
        if (time <= 0)
            tentacles[index]->set_local_angle(angles[index]);
        else
            tween::rotate_local(tentacles[index], angles[index], time);
    }
}

void smooth(const List<Ref<Tentacle>>& tentacles, float value) {
    for (const Ref<Tentacle>& tentacle : tentacles) tentacle->Smooth = value;
}

/// From the squid toward the hero, or nothing without one or on top of it.
vec2 toward_member(const Component& squid) {
    const Ref<Player> hero = StageManager::Member();
    if (!hero) return vec2(0);
    const vec2 diff = vec2(hero->position() - squid.position());
    // Normalising a zero vector would divide by zero and put NaN into every position worked out
    // from it. Zero makes a lunge or push come to nothing instead.
    return glm::length(diff) <= 1e-5f ? vec2(0) : glm::normalize(diff);
}

void lunge(Component& squid, vec2 offset, float time) {
    // The end point is fixed from the position at the call, so a second lunge must wait for the
    // first to finish or it will fall short.
    tween::move(squid, squid.position() + vec3(offset, 0), time);
}

void watch_speeds(const Ref<Shooter>& head, const Ref<Shooter>& arms, float head_speed, float arm_speed) {
    head->watchSpeed = head_speed;
    arms->watchSpeed = arm_speed;
}

bool at_or_below(const Enemy& enemy, float share) {
    // Here health is the full amount and obscuredHealth what is left: a share of 0.6 with 1000
    // full holds from 600 down.
    return float(enemy.health) * share >= float(enemy.obscuredHealth);
}

} // namespace

void InvaderSquid::on_disable() {
    if (Advice) Advice->DisableAdvice();
}

void InvaderSquid::on_frame() {
    enemy->SetHealthBar(healthBar, healthText, bar_size);
}

// Shows the bar first, then the body, then the other sprites one after another. With 11 sprites
// that is 1 + 0.25 + 10 * 0.05 + 0.1 = 1.85 s. A null entry is skipped but still costs its 0.05 s.
// Enabling the collider is left to the caller.
Routine InvaderSquid::Entrance(float zoom) {
    co_await seconds(1);
    camera().zoom = zoom;
    tween::fade(healthBar, 1, 1);
    tween::fade(healthText, 1, 1);
    co_await seconds(0.25f);
    if (!enemy->sr.empty() && enemy->sr[0]) tween::fade(enemy->sr[0], 1, 1);
    for (int index = 1; index < enemy->sr.size(); ++index) {
        co_await seconds(0.05f);
        if (enemy->sr[index]) tween::fade(enemy->sr[index], 1, 0.1f);
    }
    co_await seconds(0.1f);
}

// The swimmer.

void Squid1::on_enable() {
    // This runs at every enabling and restores the normal reach. Doubled and Advised are left
    // alone, so a squid enabled again neither doubles its damage twice nor repeats its tip.
    DistanceMutliplier = 1;
    start(Appear());
}

Routine Squid1::WindUpTurrets(float pause) {
    watch_speeds(HeadShooter, TentacleShooter, 0, 0);
    co_await seconds(pause);
    for (int n = 1; n <= 49; ++n) {
        watch_speeds(HeadShooter, TentacleShooter, float(n), float(n) / 2);
        co_await seconds(pause);
    }
}

Routine Squid1::Appear() {
    Routine entrance = Entrance(40);
    co_await entrance;
    co_await WindUpTurrets(0.02f);
    for (const Ref<Object>& effect : Particles) effect->set_active(true);
    bodyCollider->set_enabled(true);
    AIUpdate();
}

void Squid1::AIUpdate() {
    if (!StageManager::Member()) {
        start(IdleMotion());
        return;
    }
    if (at_or_below(*enemy, 0.6f)) {
        camera().zoom = 60;
        start(HyperSwimAttack());
        // AIUpdate comes back here after every fast lunge, so the flag keeps the damage from
        // doubling again each time.
        if (!std::exchange(Doubled, true)) {
            enemy->obscuredCollisionDamage *= 2;
            enemy->shieldBreakPower = 10;
        }
        return;
    }
    start(SwimAttack());
}

Routine Squid1::IdleMotion() {
    for (const Ref<Shooter>& turret : {HeadShooter, TentacleShooter})
        if (turret->playerWatcher) tween::rotate_local(turret->playerWatcher, 0, 1);
    co_await seconds(1);
    while (true) {
        tween::scale_x(Head, 5.5f, 1);
        arms(Tentacles, {-10, -20, 20, 10}, 1);
        co_await seconds(1);
        tween::scale_x(Head, 4.5f, 1);
        arms(Tentacles, {0, 0, 0, 0}, 1);
        co_await seconds(1);
        // The hero is looked for only at the end of a full breath, so the squid may take up to 2 s
        // to notice one.
        if (StageManager::Member()) break;
    }
    AIUpdate();
}

Routine Squid1::SwimAttack() {
    if (!std::exchange(Advised, true) && Advice) Advice->EnableAdvice("Tip/Squid1", false);
    for (int n = 0; n < 50; ++n) {
        // The aim slackens from 50 to 1 for the head and from 25 to 0.5 for the arms before the
        // lunge, the reverse of the wind-up that follows it.
        watch_speeds(HeadShooter, TentacleShooter, float(50 - n), 25 - float(n) / 2);
        co_await seconds(0.01f);
    }

    // The lunge goes back along the line of the draw-back: a hero who has moved off it is missed.
    const vec2 aim = toward_member(*this);
    tween::scale_x(Head, 6.5f, 1);
    arms(Tentacles, {-30, -60, 60, 30}, 1);
    if (StageManager::Member()) lunge(*this, -10.f * aim * DistanceMutliplier, 1);
    co_await seconds(1);

    watch_speeds(HeadShooter, TentacleShooter, 0, 0);
    tween::scale_x(Head, 3.5f, 1);
    arms(Tentacles, {90, 60, -60, -90}, 0);
    // After drawing back 10 it shoots forward 35, a gain of 25 at normal reach. The hero is
    // checked again since one may have gone during the wait; the squid then stays put.
    if (StageManager::Member()) lunge(*this, 35.f * aim * DistanceMutliplier, 1);
    co_await seconds(1);

    DashParticle->set_active(false);
    co_await WindUpTurrets(0.01f);
    tween::scale_x(Head, 5, 1);
    arms(Tentacles, {0, 0, 0, 0}, 1);
    co_await seconds(0.1f);
    AIUpdate();
}

// The faster form skips the slackening and holds both aims at 0 for the whole lunge. It draws back
// 30 and comes forward 80, a gain of 50 at normal reach, and repeats about every 2.1 s.
Routine Squid1::HyperSwimAttack() {
    watch_speeds(HeadShooter, TentacleShooter, 0, 0);
    smooth(Tentacles, 40);
    const vec2 aim = toward_member(*this);
    tween::scale(Head, vec3(9.5f, 3.5f, 1), 1);
    arms(Tentacles, {-30, -60, 60, 30}, 1);
    if (StageManager::Member()) lunge(*this, -30.f * aim * DistanceMutliplier, 1);
    co_await seconds(1);

    watch_speeds(HeadShooter, TentacleShooter, 0, 0);
    tween::scale(Head, vec3(3.5f, 6, 1), 1);
    arms(Tentacles, {90, 60, -60, -90}, 0);
    if (StageManager::Member()) {
        lunge(*this, 80.f * aim * DistanceMutliplier, 1);
        camera().ShakeCamera(0.25f, 2 * DistanceMutliplier);
        sound().PlaySound(Dash);
        DashParticle->set_active(true);
    }
    co_await seconds(1);

    DashParticle->set_active(false);
    // The turrets get this quick aim only for the 0.1 s before AIUpdate; another fast lunge sets
    // them back to 0.
    watch_speeds(HeadShooter, TentacleShooter, 100, 100);
    tween::scale(Head, vec3(5, 5, 1), 1);
    arms(Tentacles, {0, 0, 0, 0}, 1);
    co_await seconds(0.1f);
    AIUpdate();
}

// The warper.

void Squid2::on_start() {
    smooth(Tentacles, 10);
    start(Appear());
}

void Squid2::FadeAll(float alpha, float time) {
    for (const Maybe<Sprite>& sprite : enemy->sr)
        if (sprite) tween::fade(sprite, alpha, time);
    tween::fade(healthBar, alpha, time);
    tween::fade(healthText, alpha, time);
}

Routine Squid2::Appear() {
    Routine entrance = Entrance(42.5f);
    co_await entrance;
    for (const Ref<engine::Particles>& effect : Particles) effect->set_active(true);
    if (!std::exchange(FirstAdvised, true) && Advice) Advice->EnableAdvice("Tip/Squid2", false);
    bodyCollider->set_enabled(true);
    MoveLeft = dice::whole(0, 2) == 0;
    start(Warp());
}

void Squid2::AIUpdate() {
    if (!at_or_below(*enemy, 0.5f)) {
        // Shooting sets the flag and Warp clears it, so the two take turns.
        start(ShootPatternUse ? Warp() : Shooting());
        return;
    }
    // The move to the centre happens once. CenterWarp sets the flag and calls back here, and the
    // two routines started below never return to AIUpdate, so this is the last choice made.
    if (!MovedToCenter) {
        start(CenterWarp());
        return;
    }
    TentacleShooter->watchPlayer = false;
    start(CenterIdleMotion());
    start(CenterShooting());
}

// Takes 3 s: one to fade out, the jump while nothing shows, and two to fade in. The collider goes
// off at the start and stays off on return, so each caller has to enable it again.
Routine Squid2::Vanish(vec3 place) {
    arms(Tentacles, {-25, 25, 25, -25}, 0.5f);
    FadeAll(0, 1);
    bodyCollider->set_enabled(false);
    co_await seconds(1);
    set_local_position(place);
    arms(Tentacles, {25, -25, -25, 25}, 2);
    FadeAll(1, 2);
    co_await seconds(2);
}

Routine Squid2::Warp() {
    co_await until([] { return bool(StageManager::Member()); });
    const vec3 place(MoveLeft ? -20.f : 20.f, 5, 0);
    // Flipped at each warp, so after the random first side it appears by turns at x -20 and 20.
    MoveLeft = !MoveLeft;
    co_await Vanish(place);
    bodyCollider->set_enabled(true);
    ShootPatternUse = false;
    AIUpdate();
}

Routine Squid2::Shooting() {
    co_await until([] { return bool(StageManager::Member()); });
    // From the second playthrough on, the marks that show where the shots will come are hidden.
    if (GameManager::instance->gameData.newGameCount != 0)
        for (const Ref<Transform>& mark : ShootPoints) mark->set_active(false);
    for (const Ref<Transform>& mark : ShootPoints) tween::scale_y(mark, 1, 0.25f);
    arms(Tentacles, {0, 0, 0, 0}, 1);
    CenterSpark->set_enabled(true);
    tween::scale(CenterSpark, 1, 1);
    // The arms' aim winds up while the spread gathers.
    start([](Ref<Shooter> turret) -> Routine {
        // The turret comes in as a parameter because a coroutine keeps its parameters in its own
        // frame. A capture would live in the lambda object, which is gone once this statement
        // ends, long before the last wait.
        turret->watchSpeed = 0;
        for (int n = 1; n <= 49; ++n) {
            co_await seconds(0.02f);
            // Checked after each wait, since the turret may be gone by the time the routine wakes.
            if (!turret) co_return;
            turret->watchSpeed = float(n) * 0.1f;
        }
    }(TentacleShooter));

    for (const Ref<engine::Particles>& effect : Particles) tween::scale(effect, 5, 1);
    arms(Tentacles, {35, -35, -90, 90}, 1);
    co_await seconds(1.5f);

    smooth(Tentacles, 40);
    arms(Tentacles, {-80, 80, 70, -70}, 0.25f);
    for (const Ref<engine::Particles>& effect : Particles) tween::scale(effect, 0, 0.75f);
    for (const Ref<Transform>& mark : ShootPoints) tween::scale_y(mark, 0, 0.25f);
    co_await seconds(0.25f);

    for (int index = 0; index < ShootPos.size(); ++index) {
        const Ref<Projectile> orb = clone(SparkOrb, ShootPos[index]->position(), TentacleShooter->local_angle() + 90);
        // The third and fourth orbs leave at 40, twice the speed of the others. The velocity is
        // then set from the same number along the orb's own right, so the two agree.
        orb->launchForce = index == 2 || index == 3 ? 40.f : 20.f;
        if (orb->rb) orb->rb->velocity = orb->right() * orb->launchForce;
    }
    sound().PlaySound(Shoot);
    co_await seconds(0.5f);

    CenterSpark->set_enabled(false);
    tween::scale(CenterSpark, 0, 1);
    smooth(Tentacles, 10);
    arms(Tentacles, {0, 0, 0, 0}, 1);
    co_await seconds(1);
    ShootPatternUse = true;
    AIUpdate();
}

Routine Squid2::CenterWarp() {
    camera().zoom = 50;
    co_await Vanish(vec3(0, 5, 0));
    bodyCollider->set_enabled(true);
    CenterSpark->set_enabled(true);
    tween::scale(CenterSpark, 1, 1);
    MovedToCenter = true;
    AIUpdate();
}

Routine Squid2::CenterIdleMotion() {
    while (true) {
        arms(Tentacles, {-25, 25, 25, -25}, 1.5f);
        co_await seconds(1.5f);
        arms(Tentacles, {25, -25, -25, 25}, 2);
        co_await seconds(1.5f);
    }
}

Routine Squid2::CenterShooting() {
    co_await seconds(2);
    // Read once as the starting angle; the arm shooter's angle, by contrast, is read afresh for
    // each volley.
    float angle = CenterStarter->local_angle() + 45;
    const float turn = dice::whole(0, 2) == 1 ? -1.f : 1.f;
    if (!std::exchange(SecondAdvised, true) && Advice) Advice->EnableAdvice("Tip/Squid3", true);
    while (true) {
        // Without a hero the volleys stop and the angle stands still, so the spiral picks up where
        // it left off.
        co_await until([] { return bool(StageManager::Member()); });
        for (const float quarter : {0.f, 90.f, 180.f, 270.f})
            clone(SparkOrb, position(), angle + TentacleShooter->local_angle() + quarter);
        sound().PlaySoundHalf(CenterShoot);
        // Four orbs a quarter turn apart, shifted 7 degrees every 0.25 s, make a four-armed
        // spiral. After about 13 volleys, or 3.2 s, each arm has swept a quarter turn.
        angle += 7 * turn;
        co_await seconds(0.25f);
    }
}

// The spinner.

float Squid3::PushFactor(int health, int max) {
    // Grows from 0 at full health through 2.25 at half to 4.5 at none. The casts keep the division
    // from rounding down to 0, and max must not be 0.
    return (1 - float(health) / float(max)) * 4.5f;
}

void Squid3::on_start() {
    start(Appear());
}

Routine Squid3::Appear() {
    Routine entrance = Entrance(45);
    co_await entrance;
    // One draw sets the sense for everything: arms and inner sparks turn with it, the outer sparks
    // against it.
    const float spin = dice::whole(0, 2) == 1 ? 1.f : -1.f;
    for (const Ref<Tentacle>& tentacle : Tentacles)
        tween::turn_by(tentacle, spin * 720, 2.5f).ease(Ease::Linear).loops(Tween::forever, Loop::Incremental);
    co_await seconds(2);

    sound().PlaySoundSlow(StartSound);
    for (const Ref<Collider>& spark : InnerSparks) tween::scale(spark, 0.2f, 1);
    for (const Ref<Collider>& spark : OuterSparks) {
        tween::scale(spark, 0.2f, 1);
        tween::move_local_y(spark, -2, 3.5f);
    }
    tween::turn_by(InnerSparkCenter, spin * 720, 1.5f).ease(Ease::Linear).loops(Tween::forever, Loop::Incremental);
    tween::turn_by(OuterSparksCenter, -spin * 720, 1.5f).ease(Ease::Linear).loops(Tween::forever, Loop::Incremental);
    if (Advice) Advice->EnableAdvice("Tip/Squid4", true);
    // As long as the outer sparks take to slide out, so no spark collider is on until they are in
    // place.
    co_await seconds(3.5f);

    bodyCollider->set_enabled(true);
    for (const Ref<Collider>& spark : InnerSparks) spark->set_enabled(true);
    for (const Ref<Collider>& spark : OuterSparks) spark->set_enabled(true);
}

void Squid3::on_step() {
    const Ref<Player> hero = StageManager::Member();
    // With time stopped, impulses would pile up on the body and throw it forward when time
    // resumes.
    if (!hero || timing::scale() == 0) return;
    const vec2 aim = toward_member(*this);
    const float push = PushFactor(enemy->obscuredHealth, enemy->health);
    // Multiplying by the mass makes the gain in speed the same for any mass. At half health with
    // the hero straight to the side it is 2.25 * 0.1 = 0.225 a step; the vertical part is halved.
    // At full health the push is 0.
    rb->add_impulse({push * aim.x * rb->mass * 0.1f, push * aim.y * 0.5f * rb->mass * 0.1f});
}
