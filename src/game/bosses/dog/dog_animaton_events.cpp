/*
 * Plays the clips of a dog's head and the sounds, shakes, particles and bubbles that go with them.
 * The commands set CurrentState and cross-fade to a clip through Play; the methods ending in Event
 * add the effects for a moment of that clip, and the laser ones read CurrentState to learn which
 * attack is running. Face and Jaw are moved by ShakeHead and Talk alike, so each of these first
 * ends what the other began. Beams and moving ground run as routines of their own.
 */
#include "game/bosses/dog/dog_animaton_events.h"

#include "engine/animation/animator.h"
#include "engine/render/effects/particles.h"
#include "game/core/managers.h"
#include "game/stage/stage_manager.h"

DESCRIBE(DogAnimatonEvents, CurrentState, DogAnimator, Head, Face, Jaw, BackGroundBubble, Spikes, SpikeParticle,
         GrowlSound, StompSound, BulletSound, ImpactSound, RoarSound, ExplosionSound, PopSound, RoarEffect, BiteEffect,
         RoarPoint, BitePoint, SparkPoint, isRightDog, isPhase2Dog, effectScale, SparkEffect, SparkBullets, Celings,
         Floors, SlamPoint, SlamParticle, beamStaryDelay, Beam, ShootPoint, Appear, Roaring, Bite, UpLazer, DownLazer,
         CenterLazer, Spark, Slam, Beams, EndAttack, Hurt, Sleep, SleepAlter, AwakeFromSleep, BackAttack, Scream, End,
         Pain, AppearEvent, RoaringEvent, BiteReadyEvent, BiteEvent, LazerReadyEvent, LazerEvent, BeforeSparkEvent,
         SparkEvent, SlamEvent, BeamsEvent, ShakeHead, Talk, SpikePop, SpikeDestroy, DieShake, LastSlam, BubbleBlowX,
         BubbleBlowY)

namespace {

// A bite asks for a shake of 2 and 5: an ordinary head gives 1.5 and 3.75, one of the second phase
// 0.7 and 1.75.
float scale_of(bool phase2) {
    return phase2 ? 0.35f : 0.75f;
}

} // namespace

void DogAnimatonEvents::on_create() {
    // Every head shakes the camera by its own measure from the start, also one that never plays its entrance.
    effectScale = scale_of(isPhase2Dog);
}

void DogAnimatonEvents::Play(DogState state, const std::string& clip, float fade) {
    CurrentState = state;
    DogAnimator->cross_fade(clip, fade);
}

void DogAnimatonEvents::Appear() {
    Play(DogState::Appear, "Appear", 0.1f);
    effectScale = scale_of(isPhase2Dog);
    // The target follows the mirroring: a head with an x scale of 1 slides to -35, one with -1 to
    // 35.
    tween::move_local_x(*this, local_scale().x * -35, 0.5f);
}

void DogAnimatonEvents::Roaring() {
    Play(DogState::Roaring, "Roaring", 0.1f);
}

void DogAnimatonEvents::Bite() {
    Play(DogState::Bite, "Bite", 0.1f);
}

// The three laser attacks play the same clip, and only the state tells them apart. LazerReadyEvent
// and LazerEvent depend on it, so it must not change between the two.
void DogAnimatonEvents::UpLazer() {
    Play(DogState::UpLazer, "Lazer", 0.1f);
}

void DogAnimatonEvents::DownLazer() {
    Play(DogState::DownLazer, "Lazer", 0.1f);
}

void DogAnimatonEvents::CenterLazer() {
    Play(DogState::CenterLazer, "Lazer", 0.1f);
}

void DogAnimatonEvents::Spark() {
    Play(DogState::Spark, "Spark", 0.1f);
}

void DogAnimatonEvents::Slam() {
    Play(DogState::Slam, "Slam", 0.1f);
}

void DogAnimatonEvents::Beams() {
    Play(DogState::Beams, "Beams", 0.1f);
    ShakeHead(0.2f, -1);
    SoundManager::instance->PlaySoundSlow(GrowlSound);
}

void DogAnimatonEvents::EndAttack() {
    Play(DogState::Idle, "Idle", 0.1f);
}

// From here to Pain the poses record Ready, a state that no laser branch answers to. The fade of 0
// makes this one cut in at once.
void DogAnimatonEvents::Hurt() {
    Play(DogState::Ready, "Hurt", 0);
}

void DogAnimatonEvents::Sleep() {
    Play(DogState::Ready, "Sleep1", 0.75f);
}

void DogAnimatonEvents::SleepAlter() {
    Play(DogState::Ready, "Sleep2", 2);
}

// Plays the same clip as EndAttack but records Ready instead of Idle, so a reader of the state can
// tell waking from the end of an attack.
void DogAnimatonEvents::AwakeFromSleep() {
    Play(DogState::Ready, "Idle", 0.75f);
}

void DogAnimatonEvents::BackAttack() {
    Play(DogState::Ready, "Back", 0.1f);
}

void DogAnimatonEvents::Scream(float time) {
    Play(DogState::Ready, "Scream", time);
}

// The number completes the clip's name: pose 2 plays "End2".
void DogAnimatonEvents::End(int pose, float time) {
    Play(DogState::Ready, "End" + std::to_string(pose), time);
}

void DogAnimatonEvents::Pain() {
    Play(DogState::Ready, "Pain", 0.2f);
    ShakeHead(0.1f, 20);
    clone(RoarEffect, RoarPoint);
    BubbleBlowX(10);
    SoundManager::instance->PlaySound(GrowlSound);
}

// These shakes aren't multiplied by effectScale, so heads of either phase enter with the same
// force.
void DogAnimatonEvents::AppearEvent() {
    CameraManager::instance->ShakeCamera(2, 7.5f);
    SoundManager::instance->PlaySound(ImpactSound);
    SoundManager::instance->PlaySound(ExplosionSound);
    BubbleBlowX(10);
}

void DogAnimatonEvents::RoaringEvent() {
    ShakeHead(0.1f, 20);
    clone(RoarEffect, RoarPoint);
    // Only the head marked isRightDog shakes the camera, so a roar it shares with an unmarked one
    // gives a single shake.
    if (isRightDog) CameraManager::instance->ShakeCamera(1.5f, 5);
    SoundManager::instance->PlaySound(RoarSound);
    BubbleBlowX(10);
}

void DogAnimatonEvents::BiteReadyEvent() {
    // Set again here, so the state is right even if the clip wasn't started through Bite().
    CurrentState = DogState::Bite;
    SoundManager::instance->PlaySoundHalf(RoarSound);
    ShakeHead(0.1f, 30);
}

void DogAnimatonEvents::BiteEvent() {
    clone(BiteEffect, BitePoint);
    CameraManager::instance->ShakeCamera(2 * effectScale, 5 * effectScale);
    SoundManager::instance->PlaySound(StompSound);
    SoundManager::instance->PlaySoundHalf(ImpactSound);
    BubbleBlowX(5);
}

void DogAnimatonEvents::LazerReadyEvent() {
    // The head takes two seconds to turn 75 degrees up or down; for the centre laser it keeps its
    // angle. LazerEvent turns it back to zero.
    if (CurrentState == DogState::UpLazer) tween::rotate_local(Head, vec3(0, 0, 75), 2);
    if (CurrentState == DogState::DownLazer) tween::rotate_local(Head, vec3(0, 0, -75), 2);
    ShakeHead(0.1f, 20);
    CameraManager::instance->TickleCamera(3, 0.3f * effectScale);
    SoundManager::instance->PlaySound(GrowlSound);
    // The bubbles are drawn the opposite way from a roar, whose power is positive.
    BubbleBlowX(-5);
}

void DogAnimatonEvents::LazerEvent() {
    tween::rotate_local(Head, vec3(0), 1.5f);
    ShakeHead(0.2f, 20);
    CameraManager::instance->ShakeCamera(2 * effectScale, 5 * effectScale);
    SoundManager::instance->PlaySound(RoarSound);
    SoundManager::instance->PlaySoundHalf(ExplosionSound);
    // The vertical push is opposite to the shot: a downward laser sets y to 10, an upward one to
    // -10. The centre laser pushes along x instead.
    if (CurrentState == DogState::DownLazer) BubbleBlowY(10);
    if (CurrentState == DogState::UpLazer) BubbleBlowY(-10);
    if (CurrentState == DogState::CenterLazer) BubbleBlowX(12.5f);
}

void DogAnimatonEvents::BeforeSparkEvent() {
    ShakeHead(0.1f, 30);
    SoundManager::instance->PlaySoundHalf(RoarSound);
}

void DogAnimatonEvents::SparkEvent() {
    if (SparkEffect) clone(SparkEffect, SparkPoint);
    // The bullets turn by 180 degrees only for an x scale of exactly -1.
    if (SparkBullets) clone(SparkBullets, SparkPoint->position(), local_scale().x == -1 ? 180.f : 0.f);
    CameraManager::instance->ShakeCamera(1, 1);
    SoundManager::instance->PlaySound(StompSound);
    // Runs beside the event as a routine: ten shots 0.05 seconds apart, half a second in all.
    start(SparkSound());
}

Routine DogAnimatonEvents::SparkSound() {
    for (int shot = 0; shot < 10; ++shot) {
        SoundManager::instance->PlaySound(BulletSound);
        co_await seconds(0.05f);
    }
}

void DogAnimatonEvents::SlamEvent() {
    ShakeHead(0.1f, 3);
    SlamBurst();
    if (!isRightDog) return;
    SoundManager::instance->PlaySound(ImpactSound);
    CameraManager::instance->ShakeCamera(0.5f, 1.5f);
}

// Has the burst of SlamEvent, but not its head shake, impact sound or camera shake.
void DogAnimatonEvents::LastSlam() {
    SlamBurst();
}

void DogAnimatonEvents::SlamBurst() {
    clone(SlamParticle, SlamPoint);
    // GroundChange is a toggle, so of several heads that slam together only the marked one calls
    // it.
    if (!isRightDog) return;
    GroundChange(0.5f);
    BubbleBlowY(10);
}

// Each piece goes to the other of its two heights, judged by where it stands now: a ceiling at 14
// goes to 10 and one at 10 to 14, a floor at 2 goes to -2. A piece caught on its way is judged by
// that height too, so a ceiling at 12.5 heads for 10 even if it was rising.
void DogAnimatonEvents::GroundChange(float time) {
    for (const Ref<Transform>& ceiling : Celings)
        tween::move_local_y(ceiling, ceiling->local_position().y >= 12 ? 10.f : 14.f, time);
    for (const Ref<Transform>& floor : Floors)
        tween::move_local_y(floor, floor->local_position().y >= 0 ? -2.f : 2.f, time);
}

// The routines started here loop without an end of their own, so this should be called once; each
// further call would add another set.
void DogAnimatonEvents::BeamsEvent() {
    if (ShootPoint) ShootPoint->set_active(true);
    start(ShootBeams());
    if (isRightDog) start(ConstantGroundChange());
}

Routine DogAnimatonEvents::ConstantGroundChange() {
    while (true) {
        co_await seconds(1.5f);
        // The move takes 1 of the 1.5 seconds between calls, so the ground rests for half a second
        // each time.
        GroundChange(1);
    }
}

Routine DogAnimatonEvents::ShootBeams() {
    const Ref<Transform> aim = ShootPoint, beam = Beam;
    // Beam only carries the angle; its first child is what grows and shrinks, so it must have one.
    const Ref<Object> body = beam->children().at(0);
    co_await seconds(beamStaryDelay);
    aim->set_active(true);
    beam->set_active(true);
    while (true) {
        // A round begins with a warning: the aim opens at a random angle in whole degrees and
        // stands for a second before the beam follows.
        aim->set_local_angle(float(dice::whole(-25, 25)));
        tween::scale_y(aim, 1, 0.5f);
        co_await seconds(1);

        // The aim closes at once instead of by a tween, and so is flat when the next round opens
        // it again.
        aim->set_local_scale(vec3(aim->local_scale().x, 0, aim->local_scale().z));
        // The beam takes over the angle just shown, so it strikes where the warning was.
        beam->set_local_rotation(aim->local_rotation());
        tween::scale_y(body, 0.75f, 0.25f);
        // The beams go on without a member in play, but then without sound or shake.
        if (StageManager::Member()) {
            SoundManager::instance->PlaySoundHalf(ImpactSound);
            SoundManager::instance->PlaySoundHalf(ExplosionSound);
            CameraManager::instance->ShakeCamera(0.5f, 1);
        }
        co_await seconds(0.5f);

        // The beam has stood for half a second, a quarter of it spent growing. With the warning
        // and this closing, a round takes 1 + 0.5 + 0.1 = 1.6 seconds.
        tween::scale_y(body, 0, 0.1f);
        co_await seconds(0.1f);
    }
}

// Time counts repeats of 0.1 seconds, not seconds: 20 shakes for two seconds. The old tweens are
// killed before the reset, or they would go on moving the parts away from rest. Each repeat jumps
// back to the start, so the last one ends with the mouth open, and on_complete closes it.
void DogAnimatonEvents::ShakeHead(float Strength, int Time) {
    tween::kill(Face);
    tween::kill(Jaw);
    ResetFace();
    ResetJaw();
    tween::move_local_y(Face, face_rest.y + Strength, 0.1f)
        .loops(Time, Loop::Restart)
        .on_complete([face = Ref<Transform>(Face)] { face->set_local_position(face_rest); });
    tween::move_local_y(Jaw, jaw_rest.y - Strength, 0.1f)
        .loops(Time, Loop::Restart)
        .on_complete([jaw = Ref<Transform>(Jaw)] { jaw->set_local_position(jaw_rest); });
}

// Works like ShakeHead, but the mouth swings back instead of jumping, and Time is the seconds of
// one pass. An odd number of passes ends with it open, which on_complete puts right. The parameter
// Loop doesn't get in the way of Loop::BackAndForth, since a name before :: is looked up among
// types and namespaces only.
void DogAnimatonEvents::Talk(float Strength, float Time, int Loop) {
    tween::kill(Face);
    tween::kill(Jaw);
    ResetFace();
    ResetJaw();
    tween::move_local_y(Face, face_rest.y + Strength, Time)
        .loops(Loop, Loop::BackAndForth)
        .on_complete([face = Ref<Transform>(Face)] { face->set_local_position(face_rest); });
    tween::move_local_y(Jaw, jaw_rest.y - Strength, Time)
        .loops(Loop, Loop::BackAndForth)
        .on_complete([jaw = Ref<Transform>(Jaw)] { jaw->set_local_position(jaw_rest); });
}

void DogAnimatonEvents::ResetFace() {
    Face->set_local_position(face_rest);
}

void DogAnimatonEvents::ResetJaw() {
    Jaw->set_local_position(jaw_rest);
}

void DogAnimatonEvents::SpikePop() {
    start(SpikePoping());
}

void DogAnimatonEvents::SpikeDestroy() {
    start(SpikeDestorying());
}

// Waits for nothing itself; the pause between spikes is up to its callers. The particles are
// placed at the spike's parent, as the spike itself may just have been switched off.
Routine DogAnimatonEvents::SpikeShake(int spike, bool on) {
    tween::shake_position(*this, {.strength = vec3(1.5f)}, 0.2f);
    tween::shake_rotation(Head, {.strength = vec3(1.5f)}, 0.2f);
    Spikes[spike]->set_active(on);
    clone(SpikeParticle, Spikes[spike]->parent());
    SoundManager::instance->PlaySound(PopSound);
    co_return;
}

Routine DogAnimatonEvents::SpikePoping() {
    if (Spikes.empty()) co_return;
    // The first spike goes away as the others come out one by one. The check for an empty list has
    // to come before this access.
    Spikes[0]->set_active(false);
    for (int spike = 1; spike < Spikes.size(); ++spike) {
        co_await SpikeShake(spike, true);
        co_await seconds(0.25f);
    }
}

Routine DogAnimatonEvents::SpikeDestorying() {
    for (int spike = 0; spike < Spikes.size(); ++spike) {
        co_await SpikeShake(spike, false);
        co_await seconds(0.3f);
    }
}

void DogAnimatonEvents::DieShake() {
    tween::shake_position(*this, {.strength = vec3(4.5f)}, 1);
}

// Multiplying by the x scale makes a mirrored head blow the other way; the vertical push needs no
// such turn. The value is set, not added, and stays until the next call, so among heads that share
// the bubbles the last one decides.
void DogAnimatonEvents::BubbleBlowX(float power) {
    if (BackGroundBubble) BackGroundBubble->velocity_multiplier.x = local_scale().x * power;
}

void DogAnimatonEvents::BubbleBlowY(float power) {
    if (BackGroundBubble) BackGroundBubble->velocity_multiplier.y = power;
}
