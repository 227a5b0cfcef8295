/*
 * Runs the traitors' turns and holds the checks and endings that both puppet fights share.
 * TraitorsInTurn loops without end, so the owning fight keeps its handle and stops it once
 * TraitorsBeaten reports true. Lineup sets the order of turns, and its index also picks the entry
 * in attack_times and in Pending, so the three must stay in step. EnemyAttackLeft is shared with
 * the king's routines in the derived fights.
 */
#include "game/final/battles/puppet_fight.h"

#include "game/core/managers.h"
#include "game/final/puppets/final_pirate_king.h"
#include "game/final/puppets/traitor_puppets.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE(PuppetFight, EnemyWarriorTraitor, EnemyWizardTraitor, EnemyPaladinTraitor, EnemyPirateKing, EnemyAttackLeft,
         EnemyPhase)

List<Ref<TraitorPuppet>> PuppetFight::Lineup() const {
    return {EnemyWarriorTraitor, EnemyWizardTraitor, EnemyPaladinTraitor};
}

bool PuppetFight::TraitorsBeaten() const {
    for (const Ref<TraitorPuppet>& traitor : Lineup())
        if (!traitor->enemy->isDead) return false;
    return true;
}

bool PuppetFight::KingBeaten() const {
    return EnemyPirateKing->enemy->isDead;
}

void PuppetFight::ChangeTags(Maybe<Object> ally) {
    for (const Ref<TraitorPuppet>& traitor : Lineup()) traitor->enemy->set_tag("Untagged");
    EnemyPirateKing->enemy->set_tag("Untagged");
    if (ally) ally->set_tag("Untagged");
}

void PuppetFight::SlowForTheClear() {
    CameraManager& cam = camera();
    cam.zoom = 10;
    cam.addY = 0;
    cam.speed = 0.1f;
    sound().ChangeMusic({});
    game().gameSpeed = 0.5f;
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = true;
    UIManager::instance->Hud->set_active(false);
}

Routine PuppetFight::WaitWhileBusy() {
    co_await until([this] { return !EnemyPirateKing->OnPatternUse; });
}

// A traitor left of the middle slides on to -50, one at 0 or right of it to 50. One that is
// inactive or disabled when the delay ends is left alone.
Routine PuppetFight::FadeOut(Ref<TraitorPuppet> traitor, float delay) {
    co_await seconds(delay);
    if (!traitor->active() || !traitor->enabled()) co_return;
    tween::move_local_x(traitor, traitor->local_position().x < 0 ? -50.f : 50.f, 1);
    traitor->Fade(false);
}

Routine PuppetFight::TraitorsInTurn(bool rampage_first) {
    EnemyAttackLeft = dice::whole(0, 2) == 0;
    bool later_round = !rampage_first;
    for (;;) {
        const List<Ref<TraitorPuppet>> lineup = Lineup();
        for (int turn = 0; turn < lineup.size(); ++turn) {
            const Ref<TraitorPuppet> traitor = lineup[turn];
            if (traitor->enemy->isDead) continue;
            // An entrance calls off what is left of this traitor's last fade-out, which would hide it mid-attack.
            Pending[turn].stop();
            traitor->set_local_x(0);
            tween::move_local_x(traitor, EnemyAttackLeft ? -25.f : 25.f, 1);
            traitor->Fade(true);
            co_await seconds(1);

            float time = 0;
            // The opening rampage holds the turn for 5 seconds while its fade-out waits 7, so the
            // next traitor comes in before this one leaves.
            if (!later_round && !traitor->enemy->isDead) {
                time = 5;
                traitor->BulletAttack();
                Pending[turn] = start(FadeOut(traitor, 7));
            } else if (rampage_first || !traitor->enemy->isDead) {
                time = attack_times[turn];
                traitor->SignatureAttack();
                Pending[turn] = start(FadeOut(traitor, time));
            }
            EnemyAttackLeft = !EnemyAttackLeft;
            // Waiting in steps of 0.2 seconds lets a death end the turn early: a time of 7 gives
            // up to 35 steps.
            for (int step = 0; step < int(time * 5) && !traitor->enemy->isDead; ++step) co_await seconds(0.2f);
        }
        later_round = true;
        // With all three dead the inner loop never waits, so this yields the frame instead of
        // spinning forever.
        co_await next_frame();
    }
}
