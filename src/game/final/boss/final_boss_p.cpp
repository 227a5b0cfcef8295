/*
 * Runs the first phase as one endless routine that triggers a clip on the figure, waits until the
 * figure is no longer busy, glides the boss to a new x and starts over. The two sides meet in the
 * flag OnPatternUse: Trigger raises it together with the clip, and EndAttack drops it, which lets
 * the fight loop go on. In between, the attack handlers spawn bullets, sounds and camera shakes on
 * their own timing.
 */
#include "game/final/boss/final_boss_p.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/effects/after_image_emitter.h"
#include "game/final/boss/final_boss_manager.h"
#include "game/final/boss/final_boss_phase.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/managers.h"
#include "game/stage/waits.h"

DESCRIBE(FinalBossP, ClearEvent, HealthText, MiniHealthText, ProgressText, HealthBar, Animator, HitPoint, HitCollider,
         AfterImage, Move)
DESCRIBE(FinalBossPAnimationEvents, Animator, BulletSound, WarpSound, DashSound, StompSound, ImpactSound,
         ExplosionSound, MagicSound, GlassSound, OnPatternUse, StartMaps, Body, SmashBullets, BombWarning,
         BombWarningEffect, BombLazer, RotatingHands, RotatingBullet, BumpCenter, BumpBullets, ShieldObject,
         ShieldSpawned, ShieldTarget, ShieldEffect, ShieldBreakEffect, ShieldBreakSound, LazerSword, StartFight,
         SmashAttack, BombReady, RotatingAttack, BumpAttack, ShieldSpawn, BlastingAttack, StartEvent, ShakeBody,
         ResetBody, SmashEvent, BombWarninging, BombAttack, BombEvent, RotatingEvent, BumpAttackEvent, ShieldEvent,
         BlastReady, BlastEffect, BlastAttack, EndAttack)
DESCRIBE(PoseidonSmashBullets, LeftBullets, RightBullets, BulletSound)

namespace {

constexpr float cross_fade = 0.1f;

} // namespace

void FinalBossP::on_frame() {
    if (final_boss::show_health(*HitPoint, *HealthBar, *HealthText, *MiniHealthText, *ProgressText, 1)) ClearEvent();
}

bool FinalBossP::Busy() const {
    return Animator->OnPatternUse;
}

bool FinalBossP::AtLeast(float percent) const {
    return final_boss::at_least(*HitPoint, percent);
}

// The trail is on for as long as the glide. Fighting starts this without awaiting it, so it has to
// pause for itself.
Routine FinalBossP::Move(float x, float duration) {
    sound().PlaySound(Animator->WarpSound);
    AfterImage->Emitting = true;
    tween::move_local_x(*this, x, duration);
    co_await seconds(duration);
    AfterImage->Emitting = false;
}

// The order of the opening matters: the player is held for one second, and the boss's collider is
// enabled only once the player is free again.
Routine FinalBossP::Fighting() {
    FinalBossManager& arena = *FinalBossManager::instance;
    arena.LockPlayer(-30, 6.5f);
    screens().Hud->set_active(true);
    sound().ChangeMusic(arena.FinalBossMusic);
    co_await seconds(1);

    arena.UnlockPlayer();
    HitCollider->set_enabled(true);
    start(Move(-30, 1));
    Animator->StartFight();
    co_await until([this] { return !Busy(); });

    SpecialAttackCount = 0;
    PatternUse = 0;
    FixedStartPattern = 3;
    while (true) {
        // Chosen anew on each pass: shield and blast come after 3 patterns at half health or more,
        // after 4 below it. If health drops under half while PatternUse is 3, one more ordinary
        // pattern comes first.
        SpecialAttackCount = AtLeast(50) ? 3 : 4;
        co_await story::member_in_play();
        if (PatternUse >= SpecialAttackCount) {
            Animator->ShieldSpawn();
            co_await next_frame();
            co_await until([this] { return !Busy(); });
            Animator->BlastingAttack();
            co_await next_frame();
            co_await until([this] { return !Busy(); });
            PatternUse = 0;
        } else {
            // The opening is fixed: 3 gives the smash, 2 the bomb, and 1 starts no clip but still
            // counts. PatternUse is then 3, so at half health or more the next pass is shield and
            // blast. From then on the value stays 0 and the dice decide.
            switch (FixedStartPattern) {
            case 3:
                FixedStartPattern = 2;
                Animator->SmashAttack();
                break;
            case 2:
                FixedStartPattern = 1;
                Animator->BombReady();
                break;
            case 1: FixedStartPattern = 0; break;
            default:
                // The pool follows the health left: from 75% up rotate, bump or smash; from 25% up
                // the bomb joins them; below that only smash and bomb remain.
                if (AtLeast(75)) {
                    const int roll = dice::whole(0, 3);
                    roll == 0   ? Animator->RotatingAttack()
                    : roll == 1 ? Animator->BumpAttack()
                                : Animator->SmashAttack();
                } else if (AtLeast(25)) {
                    const int roll = dice::whole(0, 4);
                    roll == 0   ? Animator->RotatingAttack()
                    : roll == 1 ? Animator->BumpAttack()
                    : roll == 2 ? Animator->SmashAttack()
                                : Animator->BombReady();
                } else {
                    dice::flip() ? Animator->SmashAttack() : Animator->BombReady();
                }
            }
            PatternUse += 1;
        }
        co_await next_frame();
        co_await until([this] { return !Busy(); });

        if (PatternUse == 3) {
            start(Move(0, 1));
            co_await seconds(1.5f);
        } else if (PatternUse == 4) {
            start(Move(0, 1.5f));
            co_await seconds(1.5f);
        } else {
            // Only the glide to -20 lasts t; the others take 2 seconds. At half health or more the
            // pause is 1.5 plus the 0.5 below, which covers them. Under half it is 1 second, so
            // the next attack begins while the boss still glides.
            const float t = AtLeast(50) ? 1.5f : 1;
            const int roll = dice::whole(0, 4);
            start(roll == 0 ? Move(-20, t) : Move(roll == 1 ? -10.f : roll == 2 ? 10.f : 20.f, 2));
            co_await seconds(t);
        }
        if (AtLeast(50) && PatternUse != 3) co_await seconds(0.5f);
    }
}

void FinalBossPAnimationEvents::on_create() {
    for (const Ref<Tweener>& piece : StartMaps) piece->set_active(true);
}

// The flag goes up at once, not when the clip gets going. Fighting relies on that after
// StartFight, where it polls without waiting a frame first.
void FinalBossPAnimationEvents::Trigger(const char* state) {
    OnPatternUse = true;
    Animator->cross_fade(state, cross_fade);
}

void FinalBossPAnimationEvents::StartFight() {
    Trigger("Start");
}

void FinalBossPAnimationEvents::SmashAttack() {
    sound().PlaySound(WarpSound);
    Trigger("SmashingAttack");
}

void FinalBossPAnimationEvents::BombReady() {
    const float turn = float(dice::whole(0, 360));
    for (const Ref<Sprite>& line : BombWarning) line->turn(turn);
    Trigger("BombReady");
}

void FinalBossPAnimationEvents::RotatingAttack() {
    Trigger("RotatingAttack");
}

void FinalBossPAnimationEvents::BumpAttack() {
    Trigger("BumpingAttack");
}

void FinalBossPAnimationEvents::ShieldSpawn() {
    // What is left of the last shield is broken up before the new clip starts. Only parts whose
    // first child is still active get an effect, and the sounds play once however many there are.
    if (ShieldSpawned) {
        bool broke = false;
        for (Object* part : ShieldSpawned->children()) {
            if (part->children().empty()) continue;
            const Ref<Object> piece = part->children().front();
            if (!piece->active()) continue;
            clone(ShieldBreakEffect, piece->position(), 0);
            broke = true;
        }
        if (broke) {
            sound().PlaySound(ShieldBreakSound);
            sound().PlaySoundSlow(ShieldBreakSound);
        }
        ShieldSpawned->destroy();
        ShieldSpawned = {};
    }
    Trigger("Shielding");
}

void FinalBossPAnimationEvents::BlastingAttack() {
    Trigger("BlastingAttack");
}

void FinalBossPAnimationEvents::StartEvent() {
    for (const Ref<Tweener>& piece : StartMaps) {
        piece->physics_step = true;
        piece->play();
    }
    sound().PlaySoundSlow(DashSound);
    sound().PlaySound(WarpSound);
}

void FinalBossPAnimationEvents::ShakeBody(int count) {
    // The old tween has to go first, as the new target is measured from the current height:
    // stopped at 0.4, the body would next swing up to 1.4. Completion sets it back to zero, so the
    // offset doesn't last.
    tween::kill_transform(Body);
    tween::move_local_y(Body, Body->local_position().y + 1, 0.05f)
        .loops(count, Loop::BackAndForth)
        .on_complete([body = Body] {
            if (body) body->set_local_position(vec3(0));
        });
}

void FinalBossPAnimationEvents::ResetBody() {
    Body->set_local_position(vec3(0));
}

void FinalBossPAnimationEvents::SmashEvent() {
    sound().PlaySound(DashSound);
    sound().PlaySoundSlow(DashSound);
    sound().PlaySoundSlow(WarpSound);
    camera().TickleCamera(1.5f, 1);
    clone(SmashBullets, position(), 0);
}

Routine FinalBossPAnimationEvents::BombWarninging() {
    sound().PlaySoundSlow(DashSound);
    sound().PlaySoundSlow(WarpSound);
    camera().TickleCamera(4, 0.1f);
    const float a = float(dice::whole(0, 360));
    // The whole turn is 360 to 720 degrees, either way round: a roll of 90 gives 450 or -450. It
    // takes 4.5 seconds and so outlasts the blinking, 80 steps of 0.05, by about half a second.
    const float turn = dice::flip() ? a + 360 : -(a + 360);
    for (const Ref<Sprite>& line : BombWarning) tween::turn_by(line, turn, 4.5f);
    for (int i = 0; i < 80; ++i) {
        for (const Ref<Sprite>& line : BombWarning) line->set_active(!line->active_self());
        co_await seconds(0.05f);
        if (i % 10 == 0)
            for (const Ref<Sprite>& line : BombWarning) clone_under(BombWarningEffect, line);
    }
    // An even number of toggles only brings a line back to the state it began in; this makes sure
    // that it ends hidden.
    for (const Ref<Sprite>& line : BombWarning) line->set_active(false);
}

// The second half of the bomb attack: BombReady has already raised the busy flag, so this doesn't
// go through Trigger.
void FinalBossPAnimationEvents::BombAttack() {
    Animator->cross_fade("BombAttack", cross_fade);
}

void FinalBossPAnimationEvents::BombEvent() {
    for (const Ref<Sprite>& line : BombWarning) clone(BombLazer, line->position(), line->angle());
    sound().PlaySoundSlow(ExplosionSound);
    sound().PlaySound(ImpactSound);
    sound().PlaySoundFast(MagicSound);
    camera().ShakeCameraCircular(2.5f, 5);
    FinalBossManager::instance->BlowBubble(10);
}

Routine FinalBossPAnimationEvents::RotatingEvent() {
    co_await seconds(0.5f);
    camera().TickleCamera(4, 0.3f);
    // Twenty shots in steps of 18 degrees make one full circle, 0 to 342, in about 4 seconds. The
    // hands take turns: the first fires at 0, 36, 72, the second at 18, 54, 90.
    for (int i = 0; i < 20; ++i) {
        clone(RotatingBullet, RotatingHands[i % 2]->position(), float(i * 18));
        sound().PlaySound(BulletSound);
        sound().PlaySoundFastHalf(StompSound);
        co_await seconds(0.2f);
    }
}

Routine FinalBossPAnimationEvents::Bumping() {
    sound().PlaySound(ImpactSound);
    sound().PlaySoundSlow(StompSound);
    camera().ShakeCamera(0.5f, 5);
    clone(BumpBullets, BumpCenter->position(), float(dice::whole(0, 360)));
    for (int shot = 0; shot < 10; ++shot) {
        sound().PlaySound(BulletSound);
        co_await seconds(0.02f);
    }
}

// The shield hangs under its target. The handle is kept for the next ShieldSpawn, which breaks up
// what remains.
void FinalBossPAnimationEvents::ShieldEvent() {
    ShieldSpawned = clone_under(ShieldObject, ShieldTarget);
    ShieldSpawned->set_position(ShieldTarget->position());
    clone(ShieldEffect, ShieldTarget->position(), 0);
    sound().PlaySoundSlow(WarpSound);
    sound().PlaySoundSlow(GlassSound);
}

void FinalBossPAnimationEvents::BlastReady() {
    camera().TickleCamera(2.5f, 1);
    sound().PlaySoundSlow(MagicSound);
}

void FinalBossPAnimationEvents::BlastEffect() {
    sound().PlaySound(ExplosionSound);
    sound().PlaySound(ImpactSound);
    sound().PlaySound(StompSound);
    camera().TickleCamera(10, 0.5f);
    FinalBossManager::instance->BlowBubble(5);
}

Routine FinalBossPAnimationEvents::Blasting() {
    // The side is settled once, at the start: the boss drifts 30 away from the member, and a
    // member level with it counts as being on its right. With no member in play there is no turn
    // or drift, but the sounds still run.
    if (const auto hero = final_boss::member_position()) {
        const bool right_of_boss = hero->x >= parent()->position().x;
        tween::turn_by(LazerSword, right_of_boss ? -360.f : 360.f, 10).ease(Ease::Linear);
        const float x = parent()->local_position().x + (right_of_boss ? -30.f : 30.f);
        tween::move_local_x(parent(), x, 5).ease(Ease::OutQuad);
    }
    for (int shot = 0; shot < 100; ++shot) {
        sound().PlaySoundSlowHalf(BulletSound);
        co_await seconds(0.1f);
    }
}

// Fighting waits for this with no time limit, so an attack clip has to lead here for the loop to
// go on.
void FinalBossPAnimationEvents::EndAttack() {
    Animator->cross_fade("Idle", cross_fade);
    OnPatternUse = false;
}

void PoseidonSmashBullets::on_start() {
    start(Arming());
    start(Sounding());
}

// Left and right alternate 0.1 seconds apart, so the last turret comes on after about 0.9 seconds.
// Both lists must hold at least five entries.
Routine PoseidonSmashBullets::Arming() {
    for (int i = 0; i < 5; ++i) {
        LeftBullets[i]->set_active(true);
        co_await seconds(0.1f);
        RightBullets[i]->set_active(true);
        co_await seconds(0.1f);
    }
}

Routine PoseidonSmashBullets::Sounding() {
    co_await seconds(2);
    for (int shot = 0; shot < 15; ++shot) {
        sound().PlaySoundFast(BulletSound);
        sound().PlaySound(BulletSound);
        co_await seconds(0.1f);
    }
    // This routine sets how long the volley lives: 2 + 1.5 + 2.5, about 6 seconds, well after
    // Arming has finished.
    co_await seconds(2.5f);
    destroy();
}
