/*
 * Runs the king's moves as timed routines that steer a body which on_frame eases, frame by frame,
 * toward one target point. A move changes Xpos, Ypos and chaseSpeed, waits, then changes them
 * again, so its waits depend on how far the easing gets in that time. The attack, sleep and anger
 * routines lower OnPatternUse as their last step. All routines write the same point and pace with
 * no lock between them, so a new move belongs after that flag is down. Angry, once raised, alters
 * the later attacks.
 */
#include "game/final/puppets/final_pirate_king.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/bosses/pirates/eyelid.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/effects/particle_stabilizer.h"
#include "game/core/events/tween_event.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/enemies/enemy.h"

DESCRIBE(FinalPirateKing, OnPatternUse, OnHide, enemy, healthTexts, healthBars, chaseSpeed, Xpos, Ypos, ImpactSound,
         headCollider, AngryExplosion, Smile, AppearParticle, Angry, AngryEyeBrow, Traitors, TraitorAngry, LeftHands,
         RightHands, GroundsToTween, ChoppingMuzzles, ChoppingBullet, FixMeteorHandX, Warnings, Debris, Sword, Bubble,
         Face, NormalFace, HorrorFace, EyeBall, MeteorDelay, Head, HeadBullet, BulletSound, Eyelid, SleepTraitor,
         IdleTraitor, UnderWaterBullet, Appear, Disapper, MeteorChoppingAttack, HeadAttack, UnderWaterAttack, Sleep,
         GotAngry, EndAttack)

namespace {

CameraManager& cam() {
    return *CameraManager::instance;
}
SoundManager& sounds() {
    return *SoundManager::instance;
}

} // namespace

void FinalPirateKing::on_frame() {
    // healthTexts is read with the same index, so it needs at least as many entries as healthBars.
    for (int bar = 0; bar < healthBars.size(); ++bar)
        enemy->SetHealthBar(healthBars[bar], healthTexts[bar], {0.4f, 0.04f});
    const vec3 here = position();
    // The clamp keeps a long frame from overshooting: at pace 15, a frame of 0.1 s would give 1.5,
    // which is cut to 1 and lands exactly on the point. At pace 5, a frame of 0.02 s covers a
    // tenth of the remaining gap, so the body slows as it nears.
    const float step = std::clamp(chaseSpeed * timing::delta(), 0.f, 1.f);
    set_position(vec3(vec2(here) + (vec2(Xpos, Ypos) - vec2(here)) * step, 0));
}

void FinalPirateKing::Splash() {
    sounds().PlaySound(ImpactSound);
    clone(AppearParticle, vec3(position().x, 20, 0), 0.f);
}

void FinalPirateKing::Appear() {
    if (OnHide) start(Appearing());
}

void FinalPirateKing::Disapper() {
    if (!OnHide) start(Disappearing());
}

void FinalPirateKing::MeteorChoppingAttack(bool FaceRight) {
    // Works only from hiding. The check comes before the flag is raised, because a refused call
    // starts no routine that would lower it again.
    if (!OnHide) return;
    OnPatternUse = true;
    start(MeteorChoppingAttacking(FaceRight));
}

void FinalPirateKing::HeadAttack() {
    OnPatternUse = true;
    start(HeadAttacking());
}

void FinalPirateKing::UnderWaterAttack() {
    OnPatternUse = true;
    start(UnderwaterAttacking());
}

void FinalPirateKing::Sleep(float Time) {
    OnPatternUse = true;
    start(Sleeping(Time));
}

void FinalPirateKing::GotAngry() {
    // The routine raises Angry itself, so a repeated call stops here and leaves OnPatternUse
    // alone.
    if (Angry) return;
    OnPatternUse = true;
    start(GotAngrying());
}

Routine FinalPirateKing::Appearing() {
    OnHide = false;
    headCollider->set_enabled(true);
    Ypos = 0;
    chaseSpeed = 5;
    cam().ShakeCamera(2, 2.5f);
    Splash();
    co_await seconds(1);
    OnHide = false;
}

Routine FinalPirateKing::Disappearing() {
    OnHide = true;
    Smile->set_active(true);
    chaseSpeed = 2;
    // A dip before leaving: at pace 2, a quarter second covers roughly 40 percent of the way to
    // -25. The collider stays as it was until the dip is over.
    Ypos = -25;
    co_await seconds(0.25f);
    headCollider->set_enabled(false);
    Ypos = 100;
    cam().ShakeCamera(2, 2.5f);
    Splash();
}

Routine FinalPirateKing::MeteorChoppingAttacking(bool FaceRight) {
    chaseSpeed = 10;
    Face->image = HorrorFace;
    EyeBall->set_active(true);
    if (Angry) AngryEyeBrow->set_active(false);
    Xpos = FaceRight ? 20.f : -20.f;
    if (FixMeteorHandX) {
        LeftHands[0]->set_local_x(FaceRight ? -2.5f : 2.5f);
        RightHands[0]->set_local_x(FaceRight ? -4.f : 4.f);
    }
    co_await next_frame();

    LeftHands[0]->set_local_y(-2);
    RightHands[0]->set_local_y(-2);
    tween::fade(LeftHands, 1, 0.1f);
    tween::fade(RightHands, 1, 0.1f);
    tween::move_local_y(LeftHands[0], 1, 0.1f);
    tween::move_local_y(RightHands[0], 1, 0.1f);
    set_all_active(Warnings, true);
    co_await seconds(MeteorDelay);

    chaseSpeed = 15;
    // The wait below is matched to this fall. At pace 15, 0.175 s covers over nine tenths of the
    // way from 100 to -5, so the bullets, shake and sound come just as the body lands.
    Ypos = -5;
    tween::move_local_y(LeftHands[0], -0.75f, 0.25f);
    tween::move_local_y(RightHands[0], -0.75f, 0.25f);
    co_await seconds(0.175f);

    // Landing ends the hiding: Disapper is accepted again, and another chop is refused until the
    // king has hidden.
    OnHide = false;
    headCollider->set_enabled(true);
    for (const Ref<Object>& muzzle : ChoppingMuzzles) clone(ChoppingBullet, muzzle->position(), 0.f);
    clone(AppearParticle, vec3(position().x, 20, 0), 0.f);
    set_all_active(Warnings, false);
    for (const Ref<TweenEvent>& ground : GroundsToTween) ground->Move();
    for (const Ref<Object>& piece : Debris) {
        const float rise = dice::real(1, 1.5f), time = dice::real(1, 1.5f);
        // Two back-and-forth loops carry a piece up and return it to the height read here. Random
        // height and time keep the pieces out of step.
        tween::move_local_y(piece, piece->local_position().y + rise, time).loops(2, Loop::BackAndForth);
    }
    if (Sword) tween::move_local_y(Sword, Sword->local_position().y - 3.5f, 1).loops(2, Loop::BackAndForth);
    sounds().PlaySoundSlow(ImpactSound);
    sounds().PlaySound(ImpactSound);
    cam().ShakeCamera(1.5f, 3.5f);
    if (Bubble) Bubble->Particle->velocity_multiplier.y = 20;
    co_await seconds(0.25f);

    tween::move_local_y(LeftHands[0], -0.5f, 0.25f);
    tween::move_local_y(RightHands[0], -0.5f, 0.25f);
    co_await seconds(1.5f);

    Face->image = NormalFace;
    EyeBall->set_active(false);
    if (Angry) AngryEyeBrow->set_active(true);
    tween::fade(LeftHands, 0, 0.5f);
    tween::fade(RightHands, 0, 0.5f);
    Ypos = 0;
    chaseSpeed = 2.5f;
    co_await seconds(0.75f);
    // With MeteorDelay at 3 the whole move takes about 5.7 s, of which 2.5 s follow the impact.
    OnPatternUse = false;
}

Routine FinalPirateKing::HeadAttacking() {
    const bool clockwise = dice::whole(0, 2) == 1;
    const float turns = Angry ? 7200.f : 3600.f;
    // Both amounts are whole turns, 20 when angry and 10 when calm, so the head ends at the angle
    // it began with.
    tween::turn_by(Head, clockwise ? -turns : turns, Angry ? 7.f : 8.f).ease(Ease::Linear);
    const float lead = Angry ? dice::real(0.5f, 1) : dice::real(1, 2);
    co_await seconds(lead);

    for (int k = 0; k < 5; ++k) {
        // The fan is mirrored by the target Xpos, not by the eased position. On the right its five
        // bullets leave at 0, 60, 120, 180 and 240 degrees, after which the waits shrink from 0.5
        // s to 0.1 s.
        clone(HeadBullet, Head->position(), FanAngle(k, Xpos));
        sounds().PlaySound(BulletSound);
        co_await seconds(float(5 - k) * 0.1f);
    }
    for (int shot = 0; shot < (Angry ? 35 : 25); ++shot) {
        // The spinning head does the aiming. Calm, it turns 450 degrees a second, so shots 0.1 s
        // apart are about 45 degrees apart.
        clone(HeadBullet, Head->position(), Head->local_angle());
        sounds().PlaySound(BulletSound);
        co_await seconds(0.1f);
    }
    // Gives back what the random lead took, so the length is fixed: 3.5 + 1.5 + 2.5 = 7.5 s calm,
    // and 8.5 s angry with its ten extra shots.
    co_await seconds(std::max(3.5f - lead, 0.f));
    OnPatternUse = false;
}

Routine FinalPirateKing::Drop() {
    // Takes x from the eased body, so the trail of bullets follows its glide, while the fixed
    // height ignores where the body is vertically.
    clone(UnderWaterBullet, vec3(position().x, 100, 0), Head->local_angle());
    sounds().PlaySound(BulletSound);
    co_await seconds(0.1f);
}

Routine FinalPirateKing::UnderwaterAttacking() {
    Smile->set_active(true);
    chaseSpeed = 2;
    Ypos = -25;
    co_await seconds(0.25f);

    headCollider->set_enabled(false);
    Ypos = 100;
    // Kept so that the end of the move can restore the camera exactly; the changes below are
    // offsets from these values.
    const float zoom = cam().zoom, add_y = cam().addY;
    cam().ShakeCamera(2.5f, 5);
    cam().zoom = zoom + 25;
    cam().addY = add_y + 3;
    Splash();
    co_await seconds(0.5f);

    Xpos = 0;
    co_await seconds(1);
    chaseSpeed = 1;
    const float side = dice::whole(0, 2) == 1 ? 1.f : -1.f;
    Xpos = -15 * side;
    co_await seconds(1.5f);
    cam().TickleCamera(7, 0.25f);

    int rounds = 0;
    do {
        // At pace 1 the ten drops of a pass last one second, in which the body covers about 63
        // percent of the gap. Drops therefore lie far apart at first and bunch up later, and the
        // body turns back before it reaches 15.
        Xpos = 15 * side;
        for (int drop = 0; drop < 10; ++drop) co_await Drop();
        Xpos = -15 * side;
        for (int drop = 0; drop < 10; ++drop) co_await Drop();
        ++rounds;
    } while (rounds < SweepRounds(Angry));
    Xpos = 15 * side;
    // With these five, a calm king lets fall 20 + 5 = 25 bullets and an angry one 60 + 5 = 65.
    for (int drop = 0; drop < 5; ++drop) co_await Drop();
    co_await seconds(2);

    Xpos = 30 * side;
    headCollider->set_enabled(true);
    Ypos = 0;
    chaseSpeed = 5;
    cam().ShakeCamera(2.5f, 5);
    Splash();
    cam().zoom = zoom;
    cam().addY = add_y;
    co_await seconds(1);
    OnPatternUse = false;
}

Routine FinalPirateKing::Blinking() {
    Routine blink = blink_eyelid(Eyelid);
    co_await blink;
}

Routine FinalPirateKing::Sleeping(float Time) {
    Smile->set_active(false);
    SleepTraitor->set_active(true);
    IdleTraitor->set_active(false);
    Ypos = -3;
    // Time counts from the start of this one-second closing, so a value below 1 begins the blink
    // with the lid still moving. The pace is whatever the previous move left.
    tween::scale_y(Eyelid, 0.125f, 1);
    co_await seconds(Time);
    co_await Blinking();
    Ypos = 0;
    co_await seconds(0.5f);
    Smile->set_active(true);
    SleepTraitor->set_active(false);
    IdleTraitor->set_active(true);
    OnPatternUse = false;
}

Routine FinalPirateKing::GotAngrying() {
    Angry = true;
    // Switches off the children and not Smile itself, which diving and waking switch on again.
    for (Object* part : Smile->children()) part->set_active(false);
    for (const Ref<Sprite>& rider : Traitors) rider->image = TraitorAngry;
    sounds().PlaySound(enemy->enemyDie);
    clone(AngryExplosion, position(), 0.f);
    tween::scale_y(Eyelid, 0.125f, 1);
    tween::scale_y(AngryEyeBrow, 0.075f, 1);
    tween::shake_position(Head, {.strength = vec3(0.5f), .vibrato = 10, .randomness = 90}, 1.5f);
    Ypos = -3;
    co_await seconds(1);
    co_await Blinking();
    Ypos = 0;
    chaseSpeed = 3.5f;
    co_await seconds(1);
    OnPatternUse = false;
}
