/*
 * Runs the last phase: an intro clip, then a loop in which the boss attacks, fades out, is moved
 * onto the member while hidden and slides out to one side of them. The loop picks attacks in a
 * fixed order and waits on the figure's OnPatternUse. Trigger raises that flag, but here EndAttack
 * does not drop it; the attack routines and a few clip events do so themselves, some of them
 * before their last shots have fallen. The figure's frame update also turns or moves the boss,
 * steered by its speed fields.
 */
#include "game/final/boss/final_boss_z.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/effects/after_image_emitter.h"
#include "game/core/motion/tentacle.h"
#include "game/final/boss/final_boss_manager.h"
#include "game/final/boss/final_boss_phase.h"
#include "game/stage/allies/lasthale.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/managers.h"
#include "game/stage/objects/chain.h"
#include "game/stage/waits.h"

DESCRIBE(FinalBossZ, ClearEvent, HealthText, MiniHealthText, ProgressText, HealthBar, Animator, HitPoint, HitCollider,
         AfterImage)
DESCRIBE(CloakController, CloackTentacles, CloakSprites, Rotation, AddLeftAngle, AddRightAngle, Smooth, OnCloak,
         OffCloack)
DESCRIBE(FinalBossZAnimationEvents, MiniHealthText, BodySprites, HitCollider, Animator, Cloack, ScreamSound, LaughSound,
         DashSound, WarpSound, ImpactSound, ExplosionSound, SparkSound, ThunderSound, MagicSound, OnPatternUse,
         StandStill, WatchSpeed, FollowSpeed, ExplosionParticle, ThunderColor, Chains, EnemiesLaugh, EnemiesAttacked,
         IntroMusic, CloackCenter, StartMaps, MapExplosions, DashWarning, DashWarningEffect, DashLazer, SwordParent,
         ThunderWarning, BombExplosion, ThunderLazer, GlassSound, StompSound, BulletSound, Sparks, SparkCenter,
         ElectricSword, BallStarter, ElectricStart, ElectricBallFast, ElectricBallSlow, EyeParticle, StartFight,
         WarpStart, WarpEnd, EndAttack, IntroStartEvent, IntroThunderEvent, IntroSparkingEvent, IntroScreamingEvent,
         IntroCameraTickleEvent, IntroRoundEvent, IntroEndEvent, SparkingSound, PlaySparkSound, DashAttack,
         QuickThunderAttack, LeftElectricBallAttack, RightElectricBallAttack, TrialAttack, ThunderAttack, BombReady,
         RandomElectricBallAttack, DashEffect, ShakeSword, ResetSword, DashEvent, ThunderReady, ThunderEvent,
         ThunderEffect, BombAttack, BombEvent, BombEnd)
DESCRIBE(PoseidonThunder, Warning, Thunder, Delay, SparkSound, ImpactSound, ThunderSound)

namespace {

constexpr float figure_scale = 3;
/// Within this reach of the boss when the trial ends, the ring of sparks collapses; beyond it, it sweeps out.
constexpr float trial_reach = 30;

} // namespace

// The flag is static, so it holds for the whole class and is not tied to the life of this boss.
void FinalBossZ::on_create() {
    Lasthale::HalfDamage = true;
}

void FinalBossZ::on_frame() {
    if (final_boss::show_health(*HitPoint, *HealthBar, *HealthText, *MiniHealthText, *ProgressText, 3)) ClearEvent();
}

void FinalBossZ::Slide(float x, float time) {
    tween::move_x(*this, x, time);
}

void FinalBossZ::Attack(int pattern) {
    switch (pattern) {
    case 0: Animator->DashAttack(); break;
    case 1: Animator->QuickThunderAttack(); break;
    case 2: Animator->LeftElectricBallAttack(); break;
    case 4: Animator->TrialAttack(); break;
    // Pattern 3 has no case of its own and lands here, as does any number not listed above.
    default: Animator->RightElectricBallAttack(); break;
    }
}

Routine FinalBossZ::Fighting() {
    FinalBossManager& arena = *FinalBossManager::instance;
    SoundManager& audio = sound();
    // Both calls take up, down, left, right. Each force has the opposite sign to its wall's
    // position: the upper wall at 175 gets -30, the left one at -250 gets 50.
    arena.SetBoundariesPos(175, -175, -250, 250);
    arena.SetBoundariesForce(-30, 35, 50, -50);
    arena.LockPlayer(0, -33.5f);
    audio.ChangeMusic({});
    Animator->StartFight();
    co_await until([this] { return !Animator->OnPatternUse; });

    arena.UnlockPlayer();
    HitCollider->set_enabled(true);
    // The intro turned looping off for its own music, so it has to come back on before the fight's
    // music starts.
    audio.Loop = true;
    audio.ChangeMusicVolumeInstantly();
    audio.ChangeMusicCertainTime(arena.FinalBossMusic, 77.5f);
    Animator->WarpStart(0.75f);
    co_await seconds(0.75f);

    if (const auto hero = final_boss::member_position()) set_position(vec3(hero->x, hero->y, 0));
    MiniHealthText->parent()->set_active(true);
    AfterImage->Emitting = true;
    Animator->WarpEnd(0.75f);
    if (const auto hero = final_boss::member_position()) Slide(hero->x - 50, 0.75f);
    co_await seconds(0.75f);
    AfterImage->Emitting = false;
    // The loop flips this before it uses it, so the first warp comes out on the member's left, the
    // second on their right, and so on.
    Left = false;
    PatternUse = 0;

    while (true) {
        co_await story::member_in_play();
        // PatternUse is both the counter and the attack's number. Wrapping it here, before use,
        // keeps it below cycle.
        if (PatternUse >= cycle) PatternUse = 0;
        Attack(PatternUse);
        co_await next_frame();
        co_await until([this] { return !Animator->OnPatternUse; });
        co_await story::member_in_play();
        PatternUse += 1;

        AfterImage->Emitting = true;
        Animator->WarpStart(MoveTime);
        if (const auto hero = final_boss::member_position())
            Slide(position().x + (position().x >= hero->x ? MoveDistance : -MoveDistance), MoveTime);
        co_await seconds(MoveTime);
        AfterImage->Emitting = false;

        Left = !Left;
        if (const auto hero = final_boss::member_position()) {
            // The slide out lasts as long as the wait above and may have a step left to run;
            // unless it is killed, it could pull the boss off the place set here.
            tween::kill_transform(*this);
            set_position(vec3(hero->x, hero->y, 0));
        }
        co_await seconds(MoveTime);

        AfterImage->Emitting = true;
        Animator->WarpEnd(MoveTime);
        if (const auto hero = final_boss::member_position())
            Slide(Left ? hero->x - MoveDistance : hero->x + MoveDistance, MoveTime);
        co_await seconds(MoveTime);
        AfterImage->Emitting = false;
    }
}

void CloakController::on_frame() {
    for (int index = 0; index < CloackTentacles.size(); ++index) {
        Tentacle& tentacle = *CloackTentacles[index];
        tentacle.Smooth = Smooth;
        // The first three tentacles take the left angle and the rest the right one. The values are
        // copied over on each frame, so a change to the fields shows at once.
        if (tentacle.Target) tentacle.Target->set_local_angle(Rotation + (index < 3 ? AddLeftAngle : AddRightAngle));
    }
}

void CloakController::OnCloak(float duration) {
    tween::fade(CloakSprites, 1, duration);
}

void CloakController::OffCloack(float duration) {
    tween::fade(CloakSprites, 0, duration);
}

void FinalBossZAnimationEvents::on_start() {
    // Kept because on_frame overwrites the scale, and mirrors it while the boss faces left.
    mini_scale_ = MiniHealthText->local_scale();
}

void FinalBossZAnimationEvents::on_frame() {
    const Ref<Object> boss = parent();
    const Ref<Player> hero = StageManager::Member();
    const vec3 mini(std::abs(mini_scale_.x), mini_scale_.y, mini_scale_.z);
    // Watching takes precedence: while it is on and a member is in play, the return below skips
    // both standing still and following. With no member, a watching boss falls through to the code
    // after it.
    if (WatchSpeed != 0 && hero) {
        const float dx = boss->position().x - hero->position().x;
        const float aim = angle_of(vec2(boss->position() - hero->position())) + 180;
        boss->set_angle(approach_angle(boss->angle(), aim, timing::delta() * WatchSpeed));
        // Turned half round towards a member on its left, the figure would be upside down, so its
        // y scale is flipped. A half turn and a y flip together mirror x, which is why the health
        // text is flipped in x.
        const bool facing_left = dx >= 0 && WatchSpeed > 0;
        boss->set_local_scale(vec3(figure_scale, facing_left ? -figure_scale : figure_scale, 1));
        MiniHealthText->set_local_scale(vec3(facing_left ? -mini.x : mini.x, mini.y, mini.z));
        return;
    }
    MiniHealthText->set_local_scale(mini);
    if (StandStill) {
        boss->set_local_scale(vec3(figure_scale, figure_scale, 1));
        boss->set_local_angle(approach_angle(boss->local_angle(), 0, 2 * timing::delta()));
    }
    if (FollowSpeed != 0 && hero) {
        const vec3 from = boss->position(), to = hero->position();
        // Height is followed at half the speed: with FollowSpeed 10 and a frame of 0.1 seconds,
        // the boss moves up to 1 in x but only 0.5 in y.
        const float step = FollowSpeed * timing::delta();
        boss->set_position(vec3(move_towards(from.x, to.x, step), move_towards(from.y, to.y, step / 2), 0));
    }
}

void FinalBossZAnimationEvents::Trigger(const char* state) {
    OnPatternUse = true;
    Animator->cross_fade(state, 0.1f);
}

void FinalBossZAnimationEvents::TargetSpeeds(float speed) {
    FinalBossManager::instance->ChangeBubbleSpeed(speed);
}

// Does what Trigger does but with a blend of 0.01 instead of 0.1, so the intro pose is there
// almost at once.
void FinalBossZAnimationEvents::StartFight() {
    OnPatternUse = true;
    Animator->cross_fade("Start", 0.01f);
}

// The collider goes off at the start of the fade, so a half-faded boss already can't be hit.
// WarpEnd likewise turns it on at the start, while the figure is still faint, and brings the cloak
// back to only half opacity.
void FinalBossZAnimationEvents::WarpStart(float duration) {
    HitCollider->set_enabled(false);
    tween::fade(BodySprites, 0, duration);
    tween::fade(Cloack->CloakSprites, 0, duration);
    tween::fade(MiniHealthText, 0, duration);
    sound().PlaySound(WarpSound);
}

void FinalBossZAnimationEvents::WarpEnd(float duration) {
    HitCollider->set_enabled(true);
    tween::fade(BodySprites, 1, duration);
    tween::fade(Cloack->CloakSprites, 0.5f, duration);
    tween::fade(MiniHealthText, 1, duration);
    sound().PlaySound(WarpSound);
}

// Unlike in the first phase, this returns to the idle clip without dropping OnPatternUse. Whoever
// ends an attack must clear the flag as well, or the fight loop keeps waiting.
void FinalBossZAnimationEvents::EndAttack() {
    tween::rotate_local(CloackCenter, 0, 0.5f);
    Animator->cross_fade("Idle", 0.1f);
}

void FinalBossZAnimationEvents::IntroStartEvent() {
    for (const Ref<Object>& piece : StartMaps) piece->set_active(true);
    for (const Ref<Chain>& chain : Chains) chain->set_active(true);
    set_all_active(EnemiesLaugh, true);
    TargetSpeeds(0.25f);
    tween::shake_position(*this, {.strength = vec3(1, 1, 0)}, 1);
    clone(ExplosionParticle, position(), 0);
    camera().ShakeCamera(1, 1.5f);
    sound().PlaySoundSlow(ExplosionSound);
    sound().PlaySound(ExplosionSound);
    sound().PlaySound(LaughSound);
}

void FinalBossZAnimationEvents::IntroThunderEvent() {
    FinalBossManager& arena = *FinalBossManager::instance;
    sound().Vibrate(1, 1);
    arena.BlowBubble(20);
    TargetSpeeds(2);
    arena.AdditionalSpeed = 2.5f;
    camera().ColorCamera(ThunderColor, 2);
    sound().PlaySound(ThunderSound);
    camera().ShakeCamera(1.5f, 3.5f);
    set_all_active(EnemiesLaugh, false);
    set_all_active(EnemiesAttacked, true);
    for (const Ref<Chain>& chain : Chains) chain->Release();
    // The intro music is to play once; Fighting turns looping on again when the intro is over.
    sound().Loop = false;
    sound().ChangeMusic(IntroMusic);
}

void FinalBossZAnimationEvents::IntroScreamingEvent() {
    sound().PlaySound(ScreamSound);
}

void FinalBossZAnimationEvents::IntroCameraTickleEvent(int index) {
    if (index == 1) camera().TickleCamera(6, 0.5f);
    if (index == 0) camera().TickleCamera(1.5f, 0.15f);
}

void FinalBossZAnimationEvents::IntroRoundEvent() {
    // The title routine is started on the arena, so it belongs to that object and not to the
    // figure.
    FinalBossManager::instance->start(FinalBossManager::instance->TitleShowing(3));
    sound().PlaySoundSlow(DashSound);
    sound().PlaySound(WarpSound);
}

// Dropping the flag here is what lets Fighting past its first wait, after which it frees the
// player and enables the collider.
void FinalBossZAnimationEvents::IntroEndEvent() {
    OnPatternUse = false;
    EndAttack();
    TargetSpeeds(1);
    sound().PlaySoundSlow(ExplosionSound);
    sound().PlaySound(ThunderSound);
    sound().PlaySoundFast(ThunderSound);
    sound().PlaySound(ImpactSound);
    sound().PlaySound(SparkSound);
}

Routine FinalBossZAnimationEvents::SparkingSound(float duration) {
    // Twenty rounds of 0.05 seconds make one second of duration, with a spark on each fifth round.
    // A duration of 1 plays at rounds 0, 5, 10 and 15.
    for (int round = 0; float(round) < duration * 20; ++round) {
        if (round % 5 == 0) sound().PlaySoundSlow(SparkSound);
        co_await seconds(0.05f);
    }
}

void FinalBossZAnimationEvents::DashAttack() {
    Trigger("Dash");
    start(DashWarninging());
}

void FinalBossZAnimationEvents::QuickThunderAttack() {
    Trigger("QuickThunder");
}

void FinalBossZAnimationEvents::LeftElectricBallAttack() {
    Trigger("ElectricBall");
    start(LeftElectricBallAttacking());
}

void FinalBossZAnimationEvents::RightElectricBallAttack() {
    Trigger("ElectricBall");
    start(RightElectricBallAttacking());
}

void FinalBossZAnimationEvents::TrialAttack() {
    Trigger("Trial");
    start(Trialing());
}

void FinalBossZAnimationEvents::ThunderAttack() {
    Trigger("Thunder");
}

void FinalBossZAnimationEvents::BombReady() {
    Trigger("BombReady");
    sound().PlaySoundSlow(DashSound);
    sound().PlaySoundSlow(WarpSound);
    camera().TickleCamera(4, 1);
}

void FinalBossZAnimationEvents::RandomElectricBallAttack() {
    dice::flip() ? RightElectricBallAttack() : LeftElectricBallAttack();
}

void FinalBossZAnimationEvents::DashEffect() {
    sound().PlaySoundFast(DashSound);
    sound().PlaySoundFast(WarpSound);
    ShakeSword(1);
}

// Each count adds 20 loops of 0.05 seconds, about one second of shaking. The swing starts from the
// current height, so a shake cut short leaves an offset, which ResetSword clears at the end of the
// next one.
void FinalBossZAnimationEvents::ShakeSword(int count) {
    tween::kill_transform(SwordParent);
    tween::move_local_y(SwordParent, SwordParent->local_position().y + 1, 0.05f)
        .loops(20 * count, Loop::BackAndForth)
        .on_complete([this] { ResetSword(); });
}

void FinalBossZAnimationEvents::ResetSword() {
    SwordParent->set_local_position(vec3(0));
}

void FinalBossZAnimationEvents::ThunderReady() {
    camera().TickleCamera(1.5f, 1);
    sound().PlaySoundSlow(MagicSound);
}

void FinalBossZAnimationEvents::ThunderEffect() {
    camera().ShakeCamera(0.25f, 10);
    FinalBossManager::instance->BlowBubble(15);
    sound().PlaySound(ThunderSound);
    sound().PlaySoundSlow(ThunderSound);
    sound().PlaySoundFast(SparkSound);
    sound().PlaySound(SparkSound);
    sound().PlaySoundSlow(SparkSound);
}

// BombReady has raised the flag already, so only the clip changes here; BombEnd drops the flag.
void FinalBossZAnimationEvents::BombAttack() {
    Animator->cross_fade("BombAttack", 0.1f);
}

void FinalBossZAnimationEvents::BombEvent() {
    clone(BombExplosion, position(), 0);
    sound().PlaySoundSlowHalf(ThunderSound);
    sound().PlaySoundSlow(SparkSound);
    sound().PlaySoundSlow(ExplosionSound);
    sound().PlaySoundSlow(ImpactSound);
    start(SparkingSound(1));
    camera().TickleCamera(1, 0.25f);
}

void FinalBossZAnimationEvents::BombEnd() {
    EndAttack();
    OnPatternUse = false;
}

Routine FinalBossZAnimationEvents::DashWarninging() {
    // This routine doesn't put the factor back. It stays raised after the dash, and Trialing is
    // what lowers it to 0.5.
    FinalBossManager::instance->AdditionalSpeed = 2.5f;
    tween::rotate_local(CloackCenter, -90, 2);
    sound().PlaySoundSlow(DashSound);
    sound().PlaySoundSlow(WarpSound);
    sound().PlaySoundSlow(MagicSound);
    camera().TickleCamera(3.5f, 0.5f);
    FinalBossManager::instance->BlowBubble(10);
    // The warning blinks for about 3 seconds, and rounds 0, 10, up to 50 each leave an effect at
    // every line.
    for (int i = 0; i < 60; ++i) {
        for (const Ref<Object>& line : DashWarning) {
            line->set_active(!line->active_self());
            if (i % 10 == 0) clone_under(DashWarningEffect, line)->set_position(line->position());
        }
        co_await seconds(0.05f);
    }
    set_all_active(DashWarning, false);
}

Routine FinalBossZAnimationEvents::Dashinging() {
    camera().ColorCamera(ThunderColor, 0.5f);
    for (const Ref<Object>& line : DashWarning) clone(DashLazer, line->position(), line->angle());
    SoundManager& audio = sound();
    audio.PlaySoundSlow(ExplosionSound);
    audio.PlaySound(ThunderSound);
    audio.PlaySoundFast(ThunderSound);
    audio.PlaySound(ImpactSound);
    audio.PlaySound(SparkSound);
    // MapDestruction destroys the pieces, so the first reference no longer holds in later dashes
    // and the arena breaks up only once.
    if (!StartMaps.empty() && StartMaps.front()) start(MapDestruction());
    audio.Vibrate(1, 1);
    camera().ShakeCameraCircular(3.5f, 12.5f);
    FinalBossManager::instance->BlowBubble(25);
    const Ref<Object> boss = parent();
    // The dash goes 75 units along the way the boss is facing: at angle 0 that is 75 in x and
    // nothing in y. The flag drops only when the glide is over.
    tween::move(boss, boss->position() + vec3(boss->right() * 75.f, 0), 2.5f).ease(Ease::OutCubic);
    co_await seconds(2.5f);
    OnPatternUse = false;
}

Routine FinalBossZAnimationEvents::MapDestruction() {
    // The routine walks its own copy of the list, as it sleeps between pieces. There may be fewer
    // explosions than pieces, and a piece may already be gone; both are checked.
    const List<Ref<Object>> pieces = StartMaps;
    for (int i = 0; i < pieces.size(); ++i) {
        if (MapExplosions.has_index(i)) MapExplosions[i]->set_active(true);
        if (pieces[i]) pieces[i]->destroy();
        co_await seconds(0.02f);
    }
}

Routine FinalBossZAnimationEvents::Thudering() {
    bool side = false;
    // Ten rounds of half a second. After about 1 second the boss fades out and goes idle, and
    // after about 3.5 the flag drops, so the last three strikes fall while the fight loop is
    // already warping. A round with no member in play drops its strike but still counts.
    for (int round = 0; round < 10; ++round) {
        if (round == 2) {
            WarpStart(1);
            EndAttack();
        }
        if (round == 7) OnPatternUse = false;
        side = !side;
        if (const auto hero = final_boss::member_position()) {
            // The strikes lean to the left and right of the member in turn. With the member at x
            // 20, the first falls between about 11 and 26, the next between about 15 and 30.
            const int k = side ? dice::whole(-9, 6) : dice::whole(-5, 10);
            clone(ThunderWarning, vec3(hero->x + float(k), hero->y, 0), float(dice::whole(60, 120)));
            sound().Vibrate(1, 1);
        }
        co_await seconds(0.5f);
    }
}

Routine FinalBossZAnimationEvents::LeftElectricBallAttacking() {
    const Ref<Object> boss = parent();
    tween::move_x(boss, boss->position().x - 5, 1);
    ElectricSword->set_local_angle(-90);
    sound().PlaySound(WarpSound);
    co_await seconds(2);

    camera().ShakeCamera(0.25f, 5);
    tween::move_x(boss, boss->position().x + 5, 0.25f).ease(Ease::OutBounce);
    sound().PlaySound(DashSound);
    co_await seconds(0.25f);

    camera().TickleCamera(5, 0.25f);
    const float spin = dice::sign();
    float a = BallStarter->local_angle() + 37.5f;
    // The count goes up only when a volley is fired, so the attack pauses while no member is in
    // play instead of running out. Five balls 72 degrees apart make a star that turns 5 degrees
    // per volley, always the same way; 25 volleys take about 5 seconds.
    for (int volley = 0; volley < 25;) {
        if (!StageManager::Member()) {
            co_await next_frame();
            continue;
        }
        for (int ball = 0; ball < 5; ++ball) clone(ElectricBallFast, ElectricStart->position(), a + float(ball * 72));
        sound().PlaySoundHalf(SparkSound);
        a += spin * 5;
        ++volley;
        co_await seconds(0.2f);
    }
    OnPatternUse = false;
}

Routine FinalBossZAnimationEvents::RightElectricBallAttacking() {
    const Ref<Object> boss = parent();
    tween::move_x(boss, boss->position().x + 15, 1);
    ElectricSword->set_local_angle(90);
    sound().PlaySound(WarpSound);
    co_await seconds(2);

    camera().ShakeCamera(0.25f, 5);
    // The boss first drew back 15 to the right, so this lunge of 30 leaves it 15 to the left of
    // where it began.
    tween::move_x(boss, boss->position().x - 30, 0.25f).ease(Ease::OutBounce);
    sound().PlaySound(DashSound);
    co_await seconds(0.25f);

    camera().TickleCamera(5, 0.25f);
    const float spin = dice::sign();
    float a = BallStarter->local_angle() + float(dice::whole(0, 45));
    // Twelve balls 30 degrees apart, shifted by 10 each time: the second and third rings fill the
    // gaps of the first, and the fourth lines up with it again. As with the left attack, waiting
    // for a member uses up no volley.
    for (int volley = 0; volley < 5;) {
        if (!StageManager::Member()) {
            co_await next_frame();
            continue;
        }
        for (int ball = 0; ball < 12; ++ball) clone(ElectricBallSlow, ElectricStart->position(), a + float(ball * 30));
        sound().PlaySound(SparkSound);
        a += spin * 10;
        ++volley;
        co_await seconds(1);
    }
    OnPatternUse = false;
}

Routine FinalBossZAnimationEvents::Trialing() {
    FinalBossManager::instance->AdditionalSpeed = 0.5f;
    for (const Ref<Projectile>& spark : Sparks) spark->set_local_y(-7.5f);
    co_await next_frame();

    sound().PlaySoundSlow(SparkSound);
    sound().PlaySound(SparkSound);
    for (const Ref<Projectile>& spark : Sparks) {
        tween::scale(spark, 0.2f, 3);
        tween::move_local_y(spark, -3, 0.5f);
    }
    co_await seconds(0.5f);

    // Ten full turns plus a random part, so the ring stops at a different angle each time. The
    // 12.5 seconds match what follows: 2.5, 7 and 2 seconds of waiting and 1 of shrinking.
    const float turn = float(3600 + dice::whole(0, 360));
    tween::turn_by(SparkCenter, dice::flip() ? turn : -turn, 12.5f).ease(Ease::InOutQuad).on_physics_step();
    for (const Ref<Projectile>& spark : Sparks) tween::move_local_y(spark, -2, 2.5f);
    co_await seconds(2.5f);

    camera().TickleCamera(7, 0.25f);
    // Sparks hit at half their extra power while they circle, and only once they are in place. The
    // old values are kept by index, so Sparks must keep its order and size until they are
    // restored.
    List<int> powers;
    for (const Ref<Projectile>& spark : Sparks) {
        powers.push_back(spark->ObscuredExtraPower);
        spark->ObscuredExtraPower /= 2;
        spark->col->set_enabled(true);
    }
    co_await seconds(7);

    // The test is made once, after the 7 seconds. A member 18 across and 24 up is exactly 30 away
    // and counts as near: the ring draws in with its colliders off. Farther out it sweeps outwards
    // with colliders on and the power restored. With no member the ring just keeps circling.
    const auto hero = final_boss::member_position();
    if (hero) {
        const bool near = glm::distance(vec2(*hero), vec2(parent()->position())) <= trial_reach;
        for (const Ref<Projectile>& spark : Sparks) {
            tween::move_local_y(spark, near ? -7.5f : 12.5f, near ? 2.f : 3.5f).on_physics_step();
            spark->col->set_enabled(!near);
        }
    }
    for (int i = 0; i < Sparks.size(); ++i) Sparks[i]->ObscuredExtraPower = powers[i];
    sound().PlaySoundSlow(SparkSound);
    sound().PlaySound(SparkSound);
    co_await seconds(2);

    // The outward sweep takes 3.5 seconds, but after 2 the colliders go off and the sparks shrink,
    // so its last stretch does no harm.
    for (const Ref<Projectile>& spark : Sparks) {
        tween::scale(spark, 0, 1);
        spark->col->set_enabled(false);
    }
    OnPatternUse = false;
}

// The warning fades and flattens over Delay, which is the time left to step aside. The bolt then
// takes over its position and angle, and the warning destroys itself last, as both are read from
// it.
Routine PoseidonThunder::Thundering() {
    tween::fade(Warning, 0, Delay).ease(Ease::InQuad);
    tween::scale_y(Warning, 0, Delay).ease(Ease::InQuad);
    co_await seconds(Delay);
    clone(Thunder, position(), angle());
    camera().ShakeCamera(0.5f, 1.5f);
    sound().PlaySoundHalf(SparkSound);
    sound().PlaySoundSlowHalf(ImpactSound);
    sound().PlaySoundFastHalf(ThunderSound);
    FinalBossManager::instance->BlowBubble(3);
    destroy();
}
