/*
 * Runs the fight of a standing boss as a chain of routines, and chooses which of its two copies
 * takes part. Appear ends in AIUpdate, which starts one routine; each of those ends by calling
 * AIUpdate again, so one attack runs at a time, and a routine that left out the call would stop
 * the boss for good. AIUpdate also moves the phase on, from 1 to 3 and never back, by the health
 * it finds between attacks. The selector waits for a hero, then switches one copy on and the other
 * off.
 */
#include "game/bosses/armor/poseidon_armor_boss.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/core/events/tween_event.h"
#include "game/core/game_manager.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/shooter.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"
#include "game/stage/titles/boss_name_show_event.h"
#include "game/stage/waits.h"
#include "game/stage/waves/wave.h"

DESCRIBE(PoseidonArmorBoss, HardMode, enemy, HealthText, HealthBar, bodyTween, centerTweenLeft, centertweenRight,
         leftHandTween, rightHandTween, rotaterTweenA, rotaterTweenB, leftHandShooter, rightHandShooter, eyeShooter,
         cols, centerHandCols, leftHandSr, rightHandSr, centerHandSr, Eyes, Poseidon, Armor)
DESCRIBE(PoseidonArmorSelector, EasyPoseidon, HardPoseidon, wave)

namespace {

constexpr int new_game_reward = 250000;

void fade(const List<Ref<Sprite>>& sprites, float alpha) {
    tween::fade(sprites, alpha, 1);
}

} // namespace

void PoseidonArmorBoss::on_start() {
    start(Appear());
    const GameManager& game = *GameManager::instance;
    // The larger reward needs both the Classic area and a new game already counted. Both coin
    // fields get the same sum.
    if (game.currentArea == Area::Classic && game.gameData.newGameCount != 0)
        enemy->Coin = enemy->obscuredCoin = new_game_reward;
}

void PoseidonArmorBoss::on_frame() {
    enemy->SetHealthBar(HealthBar, HealthText, {7.5f, 0.1f});
}

Routine PoseidonArmorBoss::Appear() {
    const bool topped = GameManager::instance->gameData.maxLevelProfileCountData != 0;
    Poseidon->set_active(!topped);
    Armor->set_active(topped);
    co_await seconds(3);

    // The enemy must have at least four sprites; just the first four are faded in here.
    for (int part = 0; part < 4; ++part) tween::fade(enemy->sr[part], 1, 1);
    tween::fade(HealthBar, 1, 1);
    tween::fade(HealthText, 1, 1);
    co_await seconds(1);

    // The colliders come on 3 + 1 = 4 seconds after the start, once the fade is over. The hard
    // copy attacks at that moment, the easy one five seconds later.
    for (const Ref<Collider>& col : cols) col->set_enabled(true);
    if (!HardMode) co_await seconds(5);
    AIUpdate();
}

void PoseidonArmorBoss::AIUpdate() {
    const float left = float(enemy->obscuredHealth), most = float(enemy->health);
    if (phaseNumber == 1) {
        // The comparison is strict: of 1000 health, 750 still counts as the first phase and 749
        // doesn't. One call passes one threshold at most, so a boss that falls from 80% to 40%
        // during an attack still raises its shields first.
        if (0.75f * most > left) {
            phaseNumber = 2;
            start(SpawnShield());
            return;
        }
        if (!HardMode) {
            // Rolls other than 0, 1 and 4 only wait, which gives the easy copy its pauses. Only
            // the branch that is taken creates its routine.
            const int roll = dice::whole(0, 5);
            start(roll == 0 ? LeftHandAttack() : roll == 1 ? RightHandAttack() : roll == 4 ? BigSwordAttack() : Wait());
            return;
        }
        // This cuts the pause after a hand attack from 3.5 seconds to 1.25, and it stays in force
        // through the second phase.
        patternCoolTime = 0.25f;
        start(dice::whole(0, 2) == 0 ? LeftHandAttack() : RightHandAttack());
    } else if (phaseNumber == 2) {
        if (0.5f * most > left) {
            phaseNumber = 3;
            // The body moves once, as the last phase begins. From here on both copies share a cool
            // time of 0.5.
            bodyTween->Move();
            patternCoolTime = 0.5f;
            ChooseLate();
            return;
        }
        start(EyeAttack());
    } else {
        ChooseLate();
    }
}

// No Wait is among these choices, so the last phase goes from one attack straight to the next.
void PoseidonArmorBoss::ChooseLate() {
    const int roll = dice::whole(0, 3);
    start(roll == 0 ? DoubleHandAttack() : roll == 1 ? EyeAttack() : BigSwordAttack());
}

// The hand fades in for a second, moves, fires two seconds later and starts to fade 2.5 seconds
// after that. With the first cool time of 2.5 the whole attack takes 1 + 2 + 2.5 + 3.5 = 9
// seconds.
Routine PoseidonArmorBoss::HandAttack(bool left, bool right) {
    if (left) fade(leftHandSr, 1);
    if (right) fade(rightHandSr, 1);
    co_await seconds(1);
    if (left) leftHandTween->Move();
    if (right) rightHandTween->Move();
    co_await seconds(2);
    if (left) leftHandShooter->Fire();
    if (right) rightHandShooter->Fire();
    co_await seconds(2.5f);
    if (left) fade(leftHandSr, 0);
    if (right) fade(rightHandSr, 0);
    // The extra second lets the hands fade out before the next attack may fade them in again.
    co_await seconds(patternCoolTime + 1);
    AIUpdate();
}

Routine PoseidonArmorBoss::LeftHandAttack() {
    return HandAttack(true, false);
}

Routine PoseidonArmorBoss::RightHandAttack() {
    return HandAttack(false, true);
}

Routine PoseidonArmorBoss::DoubleHandAttack() {
    return HandAttack(true, true);
}

Routine PoseidonArmorBoss::BigSwordAttack() {
    fade(centerHandSr, 1);
    co_await seconds(1);
    // The sword can touch the hero only while it is fully visible: its colliders come on after the
    // fade in and go off before the fade out.
    for (const Ref<Collider>& col : centerHandCols) col->set_enabled(true);
    (dice::whole(0, 2) == 0 ? centerTweenLeft : centertweenRight)->Move();
    co_await seconds(6.5f);
    for (const Ref<Collider>& col : centerHandCols) col->set_enabled(false);
    fade(centerHandSr, 0);
    co_await seconds(patternCoolTime + 1);
    AIUpdate();
}

Routine PoseidonArmorBoss::EyeAttack() {
    // Ten flashes of 0.1 seconds give a second of warning before the shot.
    for (int flash = 0; flash < 10; ++flash) {
        Eyes->set_active(true);
        co_await seconds(0.05f);
        Eyes->set_active(false);
        co_await seconds(0.05f);
    }
    Eyes->set_active(true);
    eyeShooter->Fire();
    co_await seconds(0.5f);
    Eyes->set_active(false);
    co_await seconds(patternCoolTime);
    AIUpdate();
}

Routine PoseidonArmorBoss::Wait() {
    co_await seconds(patternCoolTime);
    AIUpdate();
}

// No attack is started meanwhile, so raising the shields gives the hero 1 + 5 = 6 seconds of rest
// from them.
Routine PoseidonArmorBoss::SpawnShield() {
    fade(leftHandSr, 0);
    co_await seconds(1);
    rotaterTweenA->set_active(true);
    rotaterTweenB->set_active(true);
    co_await seconds(5);
    AIUpdate();
}

// A Knight or an Archer meets the hard copy only once awakened; every other class meets it at
// once.
bool PoseidonArmorSelector::FacesHardCopy(characterClass Class, const GameData& data) {
    if (Class == characterClass::Knight) return data.awakenedKnightData;
    if (Class == characterClass::Archer) return data.awakenedArcherData;
    return true;
}

Routine PoseidonArmorSelector::Select() {
    // The class is read from the member in play, so this wait has to come first.
    co_await story::member_in_play();
    const bool hard = FacesHardCopy(StageManager::Member()->Class, GameManager::instance->gameData);
    const Ref<PoseidonArmorBoss> chosen = hard ? HardPoseidon : EasyPoseidon,
                                 other = hard ? EasyPoseidon : HardPoseidon;
    other->set_active(false);
    chosen->set_active(true);
    if (wave) std::erase(wave->enemiesToEnable, Ref<Enemy>(other->enemy));
}
