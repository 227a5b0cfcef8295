/*
 * Splits the attack between coroutines and the animation clip: Spawning() slides the object in and
 * starts the clip, and from then on the clip's events set the pace. LazerReadyEvent() and
 * LazerEvent() start tweens, shakes and sounds and return at once, and EndAttack() starts
 * Despawning(), which fades the sprites and destroys the object.
 */
#include "game/final/boss/attacks/final_kerberos_lazer.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "game/core/managers.h"

DESCRIBE(FinalKerberosLazer, Sprites, SpawnDelay, Animator, Head, Face, Jaw, WarpSound, GrowlSound, ImpactSound,
         RoarSound, ExplosionSound, effectScale, HitPoint, LazerReadyEvent, LazerEvent, EndAttack, ShakeHead, ResetFace,
         ResetJaw, Despawning)

Routine FinalKerberosLazer::Spawning() {
    const bool from_right = dice::flip();
    const vec3 scale = local_scale();
    // Mirrors x for a head that slides to the right; y and z keep their size.
    set_local_scale({from_right ? -1.f : 1.f, scale.y, scale.z});
    tween::move(*this, position() + vec3(from_right ? 50.f : -50.f, 0, 0), 1);
    sound().PlaySound(WarpSound);
    tween::fade(Sprites, 1, 0.5f);
    co_await seconds(0.5f);
    Animator->cross_fade("Lazer", 0.1f);
}

void FinalKerberosLazer::LazerReadyEvent() {
    // The turn lasts 2 seconds, as long as the 20 shakes of 0.1 seconds started with it.
    tween::rotate_local(Head, position().y < 0 ? 90.f : -90.f, 2);
    ShakeHead(0.1f, 20);
    camera().TickleCamera(3, effectScale * 0.3f);
    sound().PlaySound(GrowlSound);
}

void FinalKerberosLazer::LazerEvent() {
    tween::rotate_local(Head, 0.f, 1.5f);
    ShakeHead(0.2f, 20);
    camera().ShakeCamera(effectScale * 2, effectScale * 5);
    sound().PlaySound(RoarSound);
    sound().PlaySoundHalf(ExplosionSound);
}

void FinalKerberosLazer::EndAttack() {
    start(Despawning());
}

Routine FinalKerberosLazer::Despawning() {
    tween::fade(Sprites, 0, 1);
    sound().PlaySound(WarpSound);
    co_await seconds(1);
    destroy();
}

void FinalKerberosLazer::ShakeHead(float strength, int count) {
    // The tweens can end after this component is destroyed, so the callbacks hold a Ref and test
    // it first.
    const Ref<FinalKerberosLazer> self = this;
    tween::move_local_y(Face, Face->local_position().y + strength, 0.1f).loops(count).on_complete([self] {
        if (self) self->ResetFace();
    });
    tween::move_local_y(Jaw, Jaw->local_position().y - strength, 0.1f).loops(count).on_complete([self] {
        if (self) self->ResetJaw();
    });
}

void FinalKerberosLazer::ResetFace() {
    // A fixed rest position, since ShakeHead() aims from wherever the part is now and leftovers
    // would add up over several shakes.
    Face->set_local_position({1.39f, 0.38f, 0});
}

void FinalKerberosLazer::ResetJaw() {
    Jaw->set_local_position({1.32f, -0.365f, 0});
}
