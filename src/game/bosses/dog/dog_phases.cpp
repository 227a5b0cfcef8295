/*
 * Runs the dog fight as two components in sequence, each pairing a per-frame health check with
 * routines that wait and give the heads orders. DogFirstPhase compares current with full health in
 * on_frame, and at its threshold calls SecondPhase->StartFight and deactivates itself.
 * DogSecondPhase then either plays its entrance, whose last step starts the attack loop, or goes
 * straight to the ending. The attack loops steer by the heads' CurrentState, by timed waits and by
 * whether StageManager::Member() returns a player; they look at GameOvered only while it returns
 * none.
 */
#include "game/bosses/dog/dog_phases.h"

#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bosses/dog/dog_animaton_events.h"
#include "game/core/managers.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/titles/boss_name_show_event.h"

DESCRIBE(DogFirstPhase, DogEnemy, DogAnimator, HealthText, HealthBar, Cover1, Cover2, RightProps, PropParticle, Statues,
         SecondPhase, patternNumber, isDead, GameOvered, StartFight, GameOverEvent)
DESCRIBE(DogSecondPhase, DogCenterEnemy, LeftDogAnimator, RightDogAnimator, HealthText, HealthBar, LeftWalls,
         WallParticle, Cover2, enemyColor, originalColor, GrowlSound, ExplosionSound, BossMusic, ExplosionParticle,
         PlayerText, BossName, Emergency, EndCutScene, Slammed, isDead, GameOvered, StartFight, GameOverEvent)

namespace {

constexpr vec2 bar_size{10, 0.35f};

bool idle(const DogAnimatonEvents& head) {
    return head.CurrentState == DogState::Idle;
}

void stop_member() {
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = true;
}

void tilt_member(float angle) {
    if (const Ref<Player> hero = StageManager::Member()) hero->RotateHead(angle);
}

void show_display(Ref<Text> text, Ref<Transform> bar, bool on) {
    text->set_active(on);
    bar->set_active(on);
}

} // namespace

Routine DogFirstPhase::StartFighting() {
    DogAnimator->set_active(true);
    DogAnimator->Appear();
    for (const Ref<Transform>& prop : RightProps) {
        clone(PropParticle, prop->position());
        prop->set_active(false);
    }
    Cover1->set_active(false);
    Cover2->set_active(true);
    // Each statue draws its own push, toward negative x and upward, and a torque of either sign,
    // so they don't all fly the same way.
    for (const Ref<Body>& statue : Statues) {
        statue->add_impulse(vec2(float(dice::whole(-19, -9)), float(dice::whole(10, 25))));
        statue->gravity_scale = 5;
        statue->add_torque(float(dice::whole(-720, 720)));
    }
    camera().addY = 7.5f;
    camera().zoom = 30;
    camera().addX = 15;

    // The head's own state times this step: the roar is ordered once CurrentState has left Appear,
    // however long that takes, and the player gets control 0.25 seconds later.
    co_await until([this] { return DogAnimator->CurrentState != DogState::Appear; });
    DogAnimator->Roaring();
    co_await seconds(0.25f);

    game().ApplyGameSpeed();
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = false;
    screens().Hud->set_active(true);
    show_display(HealthText, HealthBar, true);
    camera().speed = 0.025f;
    // The attack loop runs as its own routine beside this one, which stays only to put the statues
    // away five seconds later.
    start(AIUpdate());
    co_await seconds(5);

    for (const Ref<Body>& statue : Statues) statue->set_active(false);
}

void DogFirstPhase::on_frame() {
    // Until StartFighting has activated the head, neither the bar nor the hand-over is handled.
    if (!DogAnimator->active() || !DogAnimator->enabled()) return;
    // With a health of 1000 the bar is updated down to 801, and 800 begins the hand-over. The
    // isDead exchange lets that happen only once.
    if (float(DogEnemy->health) * 0.8f < float(DogEnemy->obscuredHealth)) {
        DogEnemy->SetHealthBar(HealthBar, HealthText, bar_size);
        return;
    }
    if (std::exchange(isDead, true)) return;
    stop_member();
    SecondPhase->StartFight();
    set_active(false);
}

// Each round waits for Idle before the next order, so one attack isn't cut short by the following
// one. With nobody in play the loop waits frame by frame, and once GameOvered is set it plays Pain
// and ends for good.
Routine DogFirstPhase::AIUpdate() {
    while (true) {
        co_await until([this] { return idle(*DogAnimator); });
        while (!StageManager::Member()) {
            if (GameOvered) {
                DogAnimator->Pain();
                co_return;
            }
            co_await next_frame();
        }
        co_await seconds(1);
        switch (patternNumber) {
        case 0: DogAnimator->UpLazer(); break;
        case 1: DogAnimator->Bite(); break;
        case 2: DogAnimator->DownLazer(); break;
        default: DogAnimator->CenterLazer(); break;
        }
        patternNumber = (patternNumber + 1) % 4;
    }
}

// If health is already at half or below at the hand-over, the entrance is skipped: the wall is
// broken here because StartFighting won't do it, and zero health sends on_frame to the ending.
// Otherwise both values become four fifths of full health, rounded up, so current equals full
// again: 1000 gives 800 and 800.
void DogSecondPhase::StartFight() {
    Enemy& body = *DogCenterEnemy;
    if (float(body.obscuredHealth) > float(body.health) * 0.5f) {
        body.obscuredHealth = body.health = int(std::ceil(float(body.health) * 0.8f));
        start(StartFighting());
        return;
    }
    BreakWall();
    body.obscuredHealth = 0;
}

void DogSecondPhase::BreakWall() {
    for (const Ref<Transform>& wall : LeftWalls) {
        clone(WallParticle, wall->position() + vec3(0, 15, 0));
        wall->set_active(false);
    }
    Cover2->set_active(false);
}

// Measures against the health that StartFight has lowered: with 800 it turns true at 240, not at
// 300.
bool DogSecondPhase::Weak() const {
    return float(DogCenterEnemy->health) * 0.3f >= float(DogCenterEnemy->obscuredHealth);
}

void DogSecondPhase::on_frame() {
    // A member who comes into play during the entrance waits for it like the one who was there.
    if (introducing)
        if (const Ref<Player> hero = StageManager::Member(); hero && !hero->stop) {
            hero->stop = true;
            hero->rb->halt();
        }
    if (DogCenterEnemy->obscuredHealth > 0) {
        DogCenterEnemy->SetHealthBar(HealthBar, HealthText, bar_size);
        return;
    }
    if (std::exchange(isDead, true)) return;
    show_display(HealthText, HealthBar, false);
    set_active(false);
    stop_member();
    EndCutScene->set_active(true);
}

Routine DogSecondPhase::StartFighting() {
    introducing = true;
    game().FixGameSpeed();
    remove_party_attacks();
    if (const Ref<Player> hero = StageManager::Member()) {
        for (const Ref<Skill>& skill : hero->spawnedSkills)
            if (skill) skill->CancelSkill();
        hero->RotateHead(20);
        hero->rb->halt();
        hero->set_position(vec3(0, 0, hero->position().z));
    }
    sound().ChangeMusic({});
    sound().PlaySound(ExplosionSound);
    screens().Hud->set_active(false);
    screens().Cover->set_active(true);
    screens().Cover->color = enemyColor;
    camera().zoom = 40;
    camera().addX = 10;
    show_display(HealthText, HealthBar, false);
    co_await seconds(0.5f);

    RightDogAnimator->set_active(true);
    RightDogAnimator->Hurt();
    RightDogAnimator->ShakeHead(0.1f, 30);
    clone(ExplosionParticle, RightDogAnimator->position());
    sound().PlaySoundFast(GrowlSound);
    tween::fade(screens().Cover, 0, 1);
    co_await seconds(3);

    RightDogAnimator->Sleep();
    screens().Cover->set_active(false);
    screens().Cover->color = originalColor;
    co_await seconds(1);

    tilt_member(10);
    co_await seconds(1);

    RightDogAnimator->AwakeFromSleep();
    co_await seconds(1);

    camera().zoom = 30;
    camera().addX = 20;
    RightDogAnimator->SpikePop();
    co_await seconds(2.5f);

    camera().TickleCamera(1, 0.2f);
    RightDogAnimator->BackAttack();
    camera().zoom = 35;
    camera().addX = -10;
    co_await seconds(1);

    tilt_member(-20);
    PlayerText->set_active(true);
    LeftDogAnimator->set_active(true);
    LeftDogAnimator->Appear();
    BreakWall();
    co_await seconds(2);

    tilt_member(0);
    PlayerText->set_active(false);
    camera().addX = 0;
    camera().addY = 7.5f;
    sound().ChangeMusicCertainTime(BossMusic, 8.5f);
    BossName->set_active(true);
    RightDogAnimator->Roaring();
    co_await seconds(0.5f);

    LeftDogAnimator->Roaring();
    HealthText->set_position(vec3(0, -8, 0));
    HealthBar->set_position(vec3(0, -10, 0));
    show_display(HealthText, HealthBar, true);
    screens().reviveBonusCoin *= 2;
    game().ApplyGameSpeed();
    // Must be cleared together with the release below: while it is set, on_frame would stop the
    // member again on its next call.
    introducing = false;
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = false;
    screens().Hud->set_active(true);
    co_await seconds(4.5f);

    start(AIUpdate());
}

Routine DogSecondPhase::AIUpdate() {
    int attackCount = 0;
    bool LeftDogAttack = dice::flip();
    while (true) {
        while (!StageManager::Member()) {
            if (GameOvered) {
                co_await until([this] { return idle(*LeftDogAnimator) && idle(*RightDogAnimator); });
                LeftDogAnimator->Pain();
                RightDogAnimator->Pain();
                co_return;
            }
            co_await next_frame();
        }
        co_await seconds(0.25f);

        // The beams are the last order. The loop ends here, and from then on only on_frame watches
        // for the end of the fight.
        if (Weak()) {
            LeftDogAnimator->Beams();
            RightDogAnimator->Beams();
            Emergency->set_active(true);
            camera().TickleCamera(7, 0.3f);
            co_return;
        }
        if (attackCount == 5) {
            co_await SlamSeries();
            attackCount = 0;
        } else {
            DogAnimatonEvents& head = LeftDogAttack ? *LeftDogAnimator : *RightDogAnimator;
            if (dice::flip()) {
                head.Bite();
                co_await seconds(2.25f);
            } else {
                if (dice::flip()) {
                    head.CenterLazer();
                } else {
                    // The member may have left during the quarter second since the check, so it is
                    // fetched again, and a coin decides without one. Height 7 gets UpLazer, height
                    // 6 DownLazer.
                    const Ref<Player> hero = StageManager::Member();
                    const bool up = hero ? hero->position().y > 6 : dice::flip();
                    up ? head.UpLazer() : head.DownLazer();
                }
                co_await seconds(3.75f);
            }
        }
        LeftDogAttack = !LeftDogAttack;
        ++attackCount;
    }
}

// Waits for both heads first, since the last single attack may still be playing. The first series
// is fixed at three slams; later ones keep the drawn number. Weak is checked after each slam, so
// AIUpdate can turn to the beams without finishing the series.
Routine DogSecondPhase::SlamSeries() {
    co_await until([this] { return idle(*LeftDogAnimator) && idle(*RightDogAnimator); });
    int RandomAttack = dice::whole(2, 4);
    if (!std::exchange(Slammed, true)) RandomAttack = 3;
    for (int i = 0; i < RandomAttack; ++i) {
        LeftDogAnimator->Slam();
        RightDogAnimator->Slam();
        co_await seconds(0.75f);
        if (Weak()) co_return;
    }
    co_await seconds(1);
}
