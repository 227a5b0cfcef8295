/*
 * Plays out boss attacks as coroutines that mix tweens, sounds, camera shakes and cloned bullets.
 * In each class a routine begun from on_start carries the attack, and tweens run beside it without
 * blocking, so the waits are matched by hand to the tween times; change one and the other has to
 * follow. FinalKerberosLazer is the exception: its first routine ends by starting an animation,
 * and its later steps are separate methods, the last of which removes it. Aiming goes through
 * away_from_member and toward, which share one vector pointing from the hero to the attacker.
 */
#include "game/final/boss/summons.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "game/core/effects/after_image.h"
#include "game/final/boss/final_boss_phase.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/follow/chase_pattern.h"
#include "game/stage/managers.h"

DESCRIBE(FinalHolySwordBalls, Sword, WarpSound, BulletStart, Bullet, DashSound, BulletSound, AfterImage, ShowAfterImage,
         AfterImageInterval)
DESCRIBE(FinalHolySwordLazer, Sword, WarpSound, LazerRotater, Sparks, Beams, LazerStartSound, LazerSounds)
DESCRIBE(FinalKerberosDash, UpDragon, DownDragon, RoaringSounds, StayTime)
DESCRIBE(FinalKerberosLazer, Sprites, SpawnDelay, Animator, Head, Face, Jaw, WarpSound, GrowlSound, ImpactSound,
         RoarSound, ExplosionSound, effectScale, HitPoint, LazerReadyEvent, LazerEvent, EndAttack, ShakeHead, ResetFace,
         ResetJaw, Despawning)
DESCRIBE(FinalPaladinTraitorAttack, EnemySprites, Follow, PaladinWeaponCenter, PaladinWeapon, PaladinMuzzle,
         PaladinBullet, PaladinWeaponSprites, DashSound, WarpSound)
DESCRIBE(FinalPirateKingChopping, Faces, Weapons, WarpSound, ImpactSound, ChoppingBullets, BuffedChoppingBullets)
DESCRIBE(FinalPirateKingRotate, Faces, WarpSound, BulletSound, RotatingBullet)
DESCRIBE(FinalWarriorTraitorAttack, EnemySprites, Follow, WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle,
         WarriorWeaponSprites, WarriorBullet, warriorWatchSpeed, BulletSound, WarpSound)
DESCRIBE(FinalWizardTraitorAttack, EnemySprites, Follow, WizardLeftHand, WizardRightHand, WizardLeftRightWeaponSprites,
         WizardExplosionMaker, WizardExplosion, WizardExplosionBullet, ExplosionSound, WarpSound)

namespace final_boss {

// With the hero at (3, 0) and `from` at (10, 0) the result is (7, 0), so callers subtract it to
// move towards the hero. Depth is dropped.
vec2 away_from_member(vec3 from) {
    if (const auto hero = member_position()) return vec2(from - *hero);
    return vec2(0);
}

} // namespace final_boss

namespace {

using final_boss::away_from_member;
using final_boss::toward;

// The wait follows the last play too, so five plays 0.05 apart take 0.25 seconds. Callers start it
// as its own routine so that their own timing doesn't stretch.
Routine repeat_sound(Sound clip, int times, float gap) {
    for (int time = 0; time < times; ++time) {
        sound().PlaySound(clip);
        co_await seconds(gap);
    }
}

/// Bobs a part up and back, some passes.
void bob(const Ref<Sprite>& part, int passes) {
    // One pass is a rise and a return, hence two loops for each, and the even count leaves the
    // part at the height it had when called.
    tween::move_local_y(part, part->local_position().y + 0.1f, 0.15f)
        .ease(Ease::InOutQuad)
        .loops(passes * 2, Loop::BackAndForth);
}

} // namespace

// The two routines run side by side and share ShowAfterImage. The second loops without end and
// stops only with the object.
void FinalHolySwordBalls::on_start() {
    start(BulletAttack());
    start(AfterImaging());
}

Routine FinalHolySwordBalls::BulletAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(Sword, 1, 1);
    co_await seconds(1);
    // Opens a window of 1.5 seconds in which AfterImaging makes its pairs. It has to close before
    // the volleys, or the images would go on through them.
    ShowAfterImage = true;
    sound().PlaySoundSlow(DashSound);
    co_await seconds(1.5f);

    ShowAfterImage = false;
    for (int volley = 0; volley < 5; ++volley) {
        tween::shake_rotation(Sword, {.strength = vec3(0, 0, 50), .vibrato = 10, .randomness = 90}, 1);
        // Five volleys at 72 degrees apart cover the full circle: 0, 72, 144, 216 and 288.
        clone(Bullet, position() + vec3(0, 1.5f, 0), float(volley * 72));
        start(repeat_sound(BulletSound, 5, 0.05f));
        co_await seconds(0.75f);
    }
    tween::fade(Sword, 0, 1);
    co_await seconds(1);
    destroy();
}

Routine FinalHolySwordBalls::AfterImaging() {
    while (true) {
        if (ShowAfterImage) {
            const vec3 at = Sword->position();
            const Ref<::AfterImage> left = clone(AfterImage, at - vec3(5, 0, 0), Sword->angle());
            const Ref<::AfterImage> right = clone(AfterImage, at + vec3(5, 0, 0), Sword->angle());
            left->ShowAfterImageReverse(Sword);
            right->ShowAfterImageReverse(Sword);
            // A frame passes here, so either image may be gone by now and both are tested before
            // use. Each starts 5 units to one side and slides 5 back, so the pair closes on the
            // spot where the sword was when they were cloned.
            co_await next_frame();
            if (left) tween::move_x(left, left->position().x + 5, 1);
            if (right) tween::move_x(right, right->position().x - 5, 1);
        }
        co_await seconds(AfterImageInterval);
    }
}

Routine FinalHolySwordLazer::LazerAttack() {
    // Dropping 5 and then rising 10 ends 5 above the starting height: from 0 it goes to -5, then
    // to 5. The second height is read after the drop, so the order matters.
    set_local_y(local_position().y - 5);
    co_await next_frame();
    tween::move_local_y(*this, local_position().y + 10, 2.5f);
    tween::fade(Sword, 1, 1);
    sound().PlaySound(WarpSound);
    co_await seconds(1);

    // One sign serves both turns, so the sweep with open beams runs against the spin that came
    // before it.
    const float s = dice::sign();
    for (const Ref<Object>& spark : Sparks) spark->set_local_y(1.5f);
    co_await next_frame();

    sound().PlaySoundSlow(LazerStartSound);
    for (const Ref<Object>& spark : Sparks) {
        tween::scale(spark, 0.1f, 0.5f);
        tween::move_local_y(spark, 0.25f, 1.5f);
    }
    // Two full turns plus up to a quarter more, so the angle at which the beams open can't be read
    // from the start. The two waits below add up to its 3.5 seconds, and the beams open only once
    // it has stopped.
    tween::turn_by(LazerRotater, s * float(720 + dice::whole(0, 90)), 3.5f);
    co_await seconds(1.5f);
    co_await seconds(2);

    camera().TickleCamera(4, 0.5f);
    for (const Ref<Projectile>& beam : Beams) {
        tween::scale_y(beam, 1, 0.1f);
        for (const Sound& clip : LazerSounds) sound().PlaySoundHalf(clip);
        co_await seconds(0.1f);
    }
    co_await seconds(0.5f);
    // The wait is half a second shorter than the turn, so the beams begin to close while still
    // moving. With the quadratic ease they have swept about 66 of the 90 degrees by then.
    tween::turn_by(LazerRotater, s * -90, 3.5f).ease(Ease::InQuad);
    co_await seconds(3);

    for (int i = 0; i < Beams.size(); ++i) {
        // The two lists may differ in length, so a beam without a matching spark just closes
        // alone.
        if (Sparks.has_index(i)) tween::scale(Sparks[i], 0, 0.1f);
        tween::scale_y(Beams[i], 0, 0.1f);
        co_await seconds(0.1f);
    }
    tween::fade(Sword, 0, 1);
    co_await seconds(1);
    destroy();
}

Routine FinalKerberosDash::Dashing() {
    CameraManager& view = camera();
    view.speed = 0.05f;
    view.zoom = 65;
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again to land in 0
    // to 360. An angle of -90 becomes 270, which the next line counts with the left half and gives
    // -7.
    const float turn = std::fmod(std::fmod(angle(), 360.f) + 360.f, 360.f);
    const float y = turn <= 90 || turn > 270 ? 7.f : -7.f;
    for (const Ref<Object>& dragon : {UpDragon, DownDragon}) tween::scale(dragon, vec3(-7, y, 0), 0.2f);
    for (const Sound& roar : RoaringSounds) sound().PlaySound(roar);
    view.TickleCamera(StayTime * 0.5f, 1.5f);
    for (const Ref<Object>& dragon : {UpDragon, DownDragon})
        tween::move_local_x(dragon, 400, StayTime).ease(Ease::OutQuad);
    // The dragons spread apart in the first 35% of the charge, 1.75 of 5 seconds, and hold that
    // gap for the rest.
    tween::move_local_y(UpDragon, 15, StayTime * 0.35f).ease(Ease::OutQuad);
    tween::move_local_y(DownDragon, -15, StayTime * 0.35f).ease(Ease::OutQuad);
    co_await seconds(StayTime);

    for (const Ref<Object>& dragon : {UpDragon, DownDragon}) tween::scale(dragon, 0, 0.2f);
    co_await seconds(0.2f);
    view.speed = 0.2f;
    destroy();
}

// The head slides 50 units to a random side and is mirrored to suit it. The animation starts
// halfway through the slide. Nothing here destroys the object: it stays until EndAttack is called.
Routine FinalKerberosLazer::Spawning() {
    const bool right = dice::flip();
    tween::move_x(*this, position().x + (right ? 50.f : -50.f), 1);
    set_scale(right ? -1.f : 1.f, 1);
    sound().PlaySound(WarpSound);
    for (const Ref<Sprite>& sprite : Sprites) tween::fade(sprite, 1, 0.5f);
    co_await seconds(0.5f);
    Animator->cross_fade("Lazer", 0.1f);
}

void FinalKerberosLazer::LazerReadyEvent() {
    // A head below zero turns to 90 and others, including one at exactly zero, to -90. LazerEvent
    // brings it back to 0, so it has to come after this.
    tween::turn_to(Head, position().y < 0 ? 90.f : -90.f, 2);
    ShakeHead(0.1f, 20);
    camera().TickleCamera(3, effectScale * 0.3f);
    sound().PlaySound(GrowlSound);
}

void FinalKerberosLazer::LazerEvent() {
    tween::turn_to(Head, 0, 1.5f);
    ShakeHead(0.2f, 20);
    camera().ShakeCamera(effectScale * 2, effectScale * 5);
    sound().PlaySound(RoarSound);
    sound().PlaySoundHalf(ExplosionSound);
}

// Face and jaw move in opposite directions. Running tweens are killed first because both targets
// are measured from the current positions, and the resets at the end put the parts back at fixed
// places, so no drift builds up over several shakes. Twenty loops of 0.1 last 2 seconds.
void FinalKerberosLazer::ShakeHead(float strength, int count) {
    tween::kill_transform(Face);
    tween::kill_transform(Jaw);
    tween::move_local_y(Face, Face->local_position().y + strength, 0.1f).loops(count).on_complete([this] {
        ResetFace();
    });
    tween::move_local_y(Jaw, Jaw->local_position().y - strength, 0.1f).loops(count).on_complete([this] { ResetJaw(); });
}

void FinalKerberosLazer::ResetFace() {
    // The resting place is written out here, so it has to change along with the figure's layout.
    // The same holds for the jaw.
    Face->set_local_position(vec3(1.39f, 0.38f, 0));
}

void FinalKerberosLazer::ResetJaw() {
    Jaw->set_local_position(vec3(1.32f, -0.365f, 0));
}

Routine FinalKerberosLazer::Despawning() {
    for (const Ref<Sprite>& sprite : Sprites) tween::fade(sprite, 0, 1);
    sound().PlaySound(WarpSound);
    co_await seconds(1);
    destroy();
}

void FinalPaladinTraitorAttack::Sting(vec3 at, float angle) {
    // The scatter is in whole units on each axis, which spreads the stings over a patch round the
    // muzzle.
    clone(PaladinBullet, at + vec3(float(dice::whole(-3, 3)), float(dice::whole(-3, 3)), 0), angle);
}

Routine FinalPaladinTraitorAttack::PaladinAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(EnemySprites, 1, 1);
    co_await seconds(1);

    PaladinWeapon->set_local_x(7.5f);
    PaladinWeaponCenter->set_scale(7.5f);
    tween::scale(PaladinWeaponCenter, 1, 2);
    tween::move_local_x(PaladinWeapon, -2.5f, 2);
    // The chase stops before the aim is taken. The direction is then fixed for the 2 seconds of
    // wind-up and reused for the lunge, so a hero who moves meanwhile is not tracked.
    Follow->speed = 0;
    const vec2 d = away_from_member(position());
    PaladinWeaponCenter->set_angle(toward(d));
    tween::fade(PaladinWeaponSprites, 1, 2);
    co_await seconds(2);

    // The lunge covers 25 units whatever the distance: from 10 units away it ends 15 past the
    // hero's old place.
    tween::move(*this, position() - vec3(normalized(d) * 25.f, 0), 0.5f);
    tween::move_local_x(PaladinWeapon, 15, 0.5f);
    sound().PlaySound(DashSound);
    camera().ShakeCamera(1.5f, 3);
    // Read once, so all 35 stings come from the same spot and angle even though the body moves on.
    // The first five fill the half second of the lunge.
    const vec3 muzzle = PaladinMuzzle->position();
    const float aim = PaladinWeaponCenter->angle();
    for (int sting = 0; sting < 5; ++sting) {
        Sting(muzzle, aim);
        co_await seconds(0.1f);
    }
    tween::fade(EnemySprites, 0, 1);
    Follow->speed = -0.5f;
    tween::fade(PaladinWeaponSprites, 0, 0.5f);
    // These take 3 seconds, longer than the body's fade. The object has to live on unseen, since
    // this routine makes the stings.
    for (int sting = 0; sting < 30; ++sting) {
        Sting(muzzle, aim);
        co_await seconds(0.1f);
    }
    PaladinWeapon->set_local_x(0);
    co_await seconds(1);
    destroy();
}

Routine FinalPirateKingChopping::Chopping() {
    sound().PlaySound(WarpSound);
    tween::fade(Faces, 1, 1);
    co_await seconds(0.75f);
    bob(Faces[0], 10);
    co_await seconds(1);

    tween::fade(Weapons, 1, 1);
    for (int blade = 0; blade < 8; ++blade) tween::move_local_y(Weapons[blade], 7.5f, 1).ease(Ease::OutQuad);
    const float s = dice::sign();
    // The ring is found by its place among the children, so it has to stay first. The loops round
    // it likewise need at least eight weapons.
    const Ref<Object> ring = children().front();
    tween::turn_by(ring, s * 180, 1).ease(Ease::OutQuad);
    co_await seconds(1);

    for (int blade = 0; blade < 8; ++blade) tween::move_local_y(Weapons[blade], 1, 0.25f).ease(Ease::InQuad);
    tween::fade(Faces, 0, 0.25f);
    // The blades swing back a quarter turn in the same 0.25 seconds as their drop, so the impact
    // below lands as both end.
    tween::turn_by(ring, s * -90, 0.25f).ease(Ease::InQuad);
    co_await seconds(0.25f);

    sound().PlaySoundSlow(ImpactSound);
    sound().PlaySound(ImpactSound);
    clone(BuffedChoppingBullets, position(), float(dice::whole(0, 360)));
    camera().ShakeCamera(0.5f, 5);
    tween::fade(Weapons, 0, 0.5f);
    co_await seconds(0.5f);
    destroy();
}

Routine FinalPirateKingRotate::Rotating() {
    sound().PlaySound(WarpSound);
    tween::fade(Faces, 1, 1);
    co_await seconds(1);

    const float s = dice::sign();
    const Ref<Sprite> face = Faces[0];
    // 7200 degrees in 7 seconds is about 103 degrees for each 0.1, which sets the spacing of the
    // later spray. The random wait, 1.5 seconds of fan and 3.5 of spray come to 7 at most, so the
    // spin covers them all.
    tween::turn_by(face, s * 7200, 7).ease(Ease::Linear);
    co_await seconds(dice::real(1, 2));

    // The first five shots ignore the face's angle and step by 60 degrees. Their shrinking gaps
    // lead into the steady 0.1 of the spray.
    const float fan_gaps[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    for (int shot = 0; shot < 5; ++shot) {
        clone(RotatingBullet, face->position(), s * float(shot * 60));
        sound().PlaySound(BulletSound);
        co_await seconds(fan_gaps[shot]);
    }
    for (int shot = 0; shot < 35; ++shot) {
        clone(RotatingBullet, face->position(), face->angle());
        sound().PlaySound(BulletSound);
        co_await seconds(0.1f);
    }
    bob(face, 6);
    tween::fade(Faces, 0, 1);
    co_await seconds(1);
    destroy();
}

Routine FinalWarriorTraitorAttack::WarriorAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(EnemySprites, 1, 1);
    co_await seconds(1);

    const float saved = Follow->speed;
    Follow->speed = 0;
    WarriorWeaponRotater->set_angle(0);
    WarriorWeapon->set_scale(3);
    tween::scale(WarriorWeapon, 1, 3.5f);
    tween::fade(WarriorWeaponSprites, 1, 3.5f);
    co_await seconds(3.5f);

    // Kept outside the loop so that, if the hero vanishes between blows, the next one reuses the
    // last direction instead of a zero vector.
    vec2 d(0);
    for (const float swing : {-180.f, 180.f, -180.f}) {
        if (StageManager::Member()) d = away_from_member(position());
        WarriorWeaponRotater->set_angle(toward(d));
        tween::turn_by(WarriorWeapon, swing, 0.5f).ease(Ease::Linear);
        tween::move(*this, position() - vec3(normalized(d) * 7.5f, 0), 0.5f);
        camera().ShakeCamera(0.5f, 2);
        // Ten shots 0.05 apart match the half-second swing, so they leave about 18 degrees apart.
        for (int shot = 0; shot < 10; ++shot) {
            clone(WarriorBullet, WarriorMuzzle->position(), WarriorWeapon->angle() + 90);
            sound().PlaySound(BulletSound);
            co_await seconds(0.05f);
        }
        co_await seconds(0.5f);
    }
    Follow->speed = saved;
    tween::fade(WarriorWeaponSprites, 0, 1);
    co_await seconds(1);

    // The three swings add up to -180, and this half turn undoes it. It waits until the weapon has
    // faded out, so the jump isn't seen.
    WarriorWeapon->turn(180);
    tween::fade(EnemySprites, 0, 1);
    co_await seconds(1);
    destroy();
}

Routine FinalWizardTraitorAttack::WizardAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(EnemySprites, 1, 1);
    co_await seconds(1);

    tween::fade(WizardLeftRightWeaponSprites, 1, 0.5f);
    tween::scale(WizardExplosionMaker, 7.5f, 3.5f);
    tween::move_local_x(WizardLeftHand, -10, 3.5f);
    tween::move_local_x(WizardRightHand, 10, 3.5f);
    co_await seconds(3.5f);
    tween::move_local_x(WizardLeftHand, -20, 0.5f);
    tween::move_local_x(WizardRightHand, 20, 0.5f);
    co_await seconds(0.75f);
    tween::move_local_x(WizardLeftHand, 0, 0.35f);
    tween::move_local_x(WizardRightHand, 0, 0.35f);
    // The hands need 0.35 seconds to meet but the blast comes after 0.25, just before they touch.
    co_await seconds(0.25f);

    WizardExplosionMaker->set_scale(0);
    sound().PlaySound(ExplosionSound);
    camera().ShakeCamera(1, 2);
    tween::fade(WizardLeftRightWeaponSprites, 0, 0.5f);
    clone(WizardExplosion, WizardExplosionMaker->position(), 0);
    clone(WizardExplosionBullet, WizardExplosionMaker->position(), 0);
    co_await seconds(0.5f);

    // The hands' last tween has ended by now, so it can't overwrite these places, and their
    // weapons have already faded.
    WizardLeftHand->set_local_x(-3);
    WizardRightHand->set_local_x(3);
    tween::fade(EnemySprites, 0, 1);
    co_await seconds(1);
    destroy();
}
