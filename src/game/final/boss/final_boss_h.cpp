/*
 * Runs the second form as two cooperating components. FinalBossH::Fighting() prepares the arena,
 * starts the intro and waits on OnStartScene, which the intro's end event clears through
 * EndAttack(); then it loops over the patterns without end. Each step asks
 * FinalBossHAnimationEvents for a summon, which clones an attack at the member's position or, for
 * the dragons' dash, first plays a spinning warning line. Summons are started, not awaited, so the
 * pattern's clock and the attacks run side by side.
 */
#include "game/final/boss/final_boss_h.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/final/boss/final_boss_manager.h"
#include "game/final/boss/final_boss_phase.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "game/stage/objects/chain.h"
#include "game/stage/waits.h"

DESCRIBE(FinalBossH, ClearEvent, HealthText, MiniHealthText, ProgressText, HealthBar, Animator, HitPoint, HitCollider)
DESCRIBE(FinalBossHAnimationEvents, Animator, Spawns, DragonWarning, DragonWarningEffect, ExplosionSound, WarpSound,
         DashSound, LaughSound, StartMaps, ExplosionParticle, Enemies, Chains, OnStartScene, StartFight, Spawning,
         PirateKingChoppingAttack, PirateKingRotatingAttack, WarriorTraitorAttack, WizardTraitorAttack,
         PaladinTraitorAttack, HolySwordBallAttack, HolySwordLazerAttack, KerberosLazerAttack, KerberosDashAttack,
         IntroStartEvent, IntroLaughEvent, IntroBindEvent, IntroRoundEvent, IntroEndEvent, EndAttack)

namespace {

// Singled out because this summon comes with a laugh, so it goes through WarriorTraitorAttack()
// and not straight to Spawning().
constexpr int warrior = 2;

} // namespace

const List<List<FinalBossH::Step>>& FinalBossH::Patterns() {
    static const List<List<Step>> patterns{
        {{7, 4.5f}, {7, 4.5f}, {8, 5.5f}},
        {{0, 4.5f}, {0, 4.5f}, {1, 6.5f}},
        {{warrior, 3}, {3, 3}, {4, 4}},
        {{5, 10}, {6, 8}},
    };
    return patterns;
}

void FinalBossH::on_frame() {
    if (final_boss::show_health(*HitPoint, *HealthBar, *HealthText, *MiniHealthText, *ProgressText, 2)) ClearEvent();
}

Routine FinalBossH::Fighting() {
    FinalBossManager& arena = *FinalBossManager::instance;
    arena.SetBoundariesPos(100, -100, -150, 150);
    arena.SetBoundariesForce(-30, 35, 50, -50);
    arena.LockPlayer(0, 37);
    sound().ChangeMusic({});
    // Raises OnStartScene, so it must come before the wait below, which would otherwise pass at
    // once.
    Animator->StartFight();
    co_await until([this] { return !Animator->OnStartScene; });

    if (const Ref<Player> hero = StageManager::Member()) hero->rb->velocity = vec2(0);
    arena.UnlockPlayer();
    HitCollider->set_enabled(true);
    sound().ChangeMusicCertainTime(arena.FinalBossMusic, 27);
    MiniHealthText->parent()->set_active(true);
    co_await seconds(2);

    PatternUse = 0;
    Delay = 0.8f;
    while (true) {
        const List<Step>& pattern = Patterns()[PatternUse];
        for (int step = 0; step < pattern.size(); ++step) {
            // The first step skips this wait, as the end of the previous pattern has done it
            // already.
            if (step > 0) co_await story::member_in_play();
            if (pattern[step].spawn == warrior)
                Animator->WarriorTraitorAttack();
            else
                Animator->start(Animator->Spawning(pattern[step].spawn));
            co_await seconds(Delay * pattern[step].wait);
        }
        PatternUse = (PatternUse + 1) % Patterns().size();
        co_await story::member_in_play();
        co_await seconds(Delay * 3);
    }
}

void FinalBossHAnimationEvents::StartFight() {
    Animator->cross_fade("Start", 0.01f);
    OnStartScene = true;
}

void FinalBossHAnimationEvents::WarriorTraitorAttack() {
    sound().PlaySound(LaughSound);
    start(Spawning(warrior));
}

Routine FinalBossHAnimationEvents::Spawning(int index) {
    // Without a member there is no position, and nothing is cloned.
    if (index != dragon_dash) {
        if (const auto at = final_boss::member_position()) clone(Spawns[index], *at, 0);
        co_return;
    }
    if (StageManager::Member()) co_await DragonWarninging();
}

Routine FinalBossHAnimationEvents::DragonWarninging() {
    sound().PlaySoundSlow(DashSound);
    sound().PlaySoundSlow(WarpSound);
    camera().TickleCamera(4, 0.2f);
    // The line object is reused, so the angle of the previous dash is cleared first.
    DragonWarning->set_angle(0);
    co_await next_frame();
    // A full circle plus up to about 45 degrees, either way: a roll of 30 gives 390, and the line
    // rests at 30 degrees.
    const float turn = dice::flip() ? -(360.f + float(dice::whole(1, 46))) : 360.f + float(dice::whole(0, 45));
    tween::turn_by(DragonWarning, turn, 2.5f);
    // 50 blinks of 0.05 seconds fill the 2.5 seconds of the turn, with effects at i = 0, 10, 20,
    // 30 and 40.
    for (int i = 0; i < 50; ++i) {
        DragonWarning->set_active(!DragonWarning->active_self());
        if (i % 10 == 0 && DragonWarning->children().size() >= 2) {
            const Ref<Object> first = DragonWarning->children()[0], second = DragonWarning->children()[1];
            for (std::size_t child = 0; child < DragonWarning->children().size(); ++child) {
                clone_under(DragonWarningEffect, first)->set_position(first->position());
                clone_under(DragonWarningEffect, second)->set_position(second->position());
            }
        }
        co_await seconds(0.05f);
    }
    DragonWarning->set_active(false);
    // The member may have gone during the warning, so it is looked up again; the dash takes the
    // line's final angle as its course.
    if (StageManager::Member()) clone(Spawns[dragon_dash], DragonWarning->position(), DragonWarning->angle());
}

// Holds only until FinalBossMusic plays, when the manager's on_frame() sets the speed from the
// music on every frame.
void FinalBossHAnimationEvents::TargetSpeeds(float speed) {
    FinalBossManager::instance->ChangeBubbleSpeed(speed);
}

void FinalBossHAnimationEvents::ShakeSelf(float strength) {
    tween::shake_position(*this, {.strength = vec3(strength, strength, 0), .vibrato = 10, .randomness = 90}, 1);
}

void FinalBossHAnimationEvents::IntroStartEvent() {
    for (const Ref<Tweener>& piece : StartMaps) piece->set_active(true);
    TargetSpeeds(0.25f);
    ShakeSelf(1);
    clone(ExplosionParticle, position(), 0);
    camera().ShakeCamera(1, 1.5f);
    sound().PlaySoundSlow(ExplosionSound);
    sound().PlaySound(ExplosionSound);
}

void FinalBossHAnimationEvents::IntroLaughEvent() {
    TargetSpeeds(0.5f);
    ShakeSelf(2.5f);
    for (const Ref<Object>& foe : Enemies) foe->set_active(true);
    FinalBossManager::instance->BlinkCover(0.5f);
    sound().PlaySound(DashSound);
    sound().PlaySound(LaughSound);
}

void FinalBossHAnimationEvents::IntroBindEvent() {
    TargetSpeeds(2);
    camera().TickleCamera(6, 1);
    for (const Ref<Chain>& chain : Chains) chain->Bind();
}

void FinalBossHAnimationEvents::IntroRoundEvent() {
    FinalBossManager::instance->start(FinalBossManager::instance->TitleShowing(2));
    sound().PlaySoundSlow(DashSound);
    sound().PlaySound(WarpSound);
}

void FinalBossHAnimationEvents::IntroEndEvent() {
    for (const Ref<Tweener>& piece : StartMaps) {
        piece->physics_step = true;
        piece->play();
        // The pieces' colliders go off as they start to move, so they can't touch anything on the
        // way.
        for (const Ref<Collider>& ground : piece->get_in_children<Collider>()) ground->set_enabled(false);
    }
    // Clears OnStartScene, which lets Fighting() go on to unlock the player.
    EndAttack();
    TargetSpeeds(1);
}

void FinalBossHAnimationEvents::EndAttack() {
    Animator->cross_fade("Idle", 0.1f);
    OnStartScene = false;
}
