/*
 * Runs the fight as a chain of routines: AIUpdate hides the trio, sets them round the hero and
 * starts one attack, the attack ends in NextBout, and that starts AIUpdate again. CurrentPattern
 * holds the link started last, so that on_frame can cut the chain. on_frame counts the standing
 * bosses and the party, and sets off laughs and the rampage when a count or the hero's health
 * drops. bossCount and Ramapged carry its findings to the routines.
 */
#include "game/bosses/traitors/traitors_brain.h"

#include "game/bosses/traitors/traitor_moves.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/bosses/traitors/traitor_moves.h"
#include "game/core/events/tween_event.h"
#include "game/core/managers.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/follow/chase_pattern.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

using traitor_moves::aim_angle;
using traitor_moves::from_member;
using traitor_moves::toward;

DESCRIBE(TraitorsBrain, Warrior, Wizard, Paladin, warriorHealthText, wizardHealthText, paladinHealthText,
         warriorHealthBar, wizardHealthBar, paladinHealthBar, warriorFollow, wizardFollow, paladinFollow,
         warriorNormalFace, wizardNormalFace, paladinNormalFace, warriorHaHaFace, wizardHaHaFace, paladinHaFace,
         warriorHaHas, wizardHaHas, paladinHaHas, ExplosionSound, BulletSound, DashSound, WarriorWeaponRotater,
         WarriorWeapon, WarriorMuzzle, WarriorWeaponSprites, WarriorBullet, WizardHeadTween, WizardLeftHand,
         WizardRightHand, WizardLeftRightWeaponSprites, WizardExplosionMaker, WizardExplosion, WizardExplosionBullet,
         WizardAlterLeftWeapon, WizardAlterRightWeapon, WizardAlterLeftHand, WizardAlterRightHand,
         WizardAlterLeftMuzzle, WizardAlterRightMuzzle, WizardWeaponBullet, PaladinWeaponCenter, PaladinWeapon,
         PaladinMuzzle, PaladinBullet, PaladinWeaponSprites, RampageDestroy, RampageEnable, RampageBullet,
         CutSceneToEnable, randomAttackClass, currentAttackClass, playerWatched, healthOfPlayerWatched, firstWarp,
         bossCount, Ramapged, HaHaing, playerCount, prevPlayerCount, wizardExplosionUsed)

namespace {

constexpr characterClass trio[] = {characterClass::Warrior, characterClass::Wizard, characterClass::Paladin};
constexpr vec2 bar_size{2.5f, 0.1f};

/// A member in play, whose place can be read: a traitor can outlive the hero by a leftover shot.
bool in_play() {
    const Ref<Player> hero = StageManager::Member();
    return hero && hero->active() && !hero->doomed();
}

Wait member_here() {
    return until(in_play);
}

// Reads the member unchecked, so it has to follow a member_here with no other wait between them.
vec3 member_position() {
    return StageManager::Member()->position();
}

void halt(const Ref<Enemy>& body) {
    if (const Ref<Body> rb = body->get<Body>()) rb->velocity = vec2(0);
}

/// One of the wizard's raised hands: its weapon's pictures, the hand, where the shots leave it, and how far each
/// shot turns from the last.
struct WizardHand {
    List<Ref<Sprite>> weapon;
    Ref<Transform> hand, muzzle;
    float turn;
};

/// The hand rises with its weapon showing, throws a turning stream of twenty shots, and comes down again.
Routine hand_volley(WizardHand hand, Template<Object> bullet, Sound shot_sound) {
    tween::fade(hand.weapon, 1, 0.5f);
    tween::move_local_y(hand.hand, 3, 2.5f);
    // The wait is as long as the rise, so the stream starts from the raised hand.
    co_await seconds(2.5f);
    for (int shot = 0; shot < 20; ++shot) {
        // Shot n is turned n times `turn`: at 30 the angles run 0, 30, 60 up to 570, which is one
        // full circle and two thirds of another. A negative turn spins the other way.
        clone(bullet, hand.muzzle->position(), hand.turn * float(shot));
        sound().PlaySound(shot_sound);
        co_await seconds(0.1f);
    }
    co_await seconds(1);
    // These tweens are not awaited: the routine returns while the hand is still coming down, and
    // the next hand may already be rising.
    tween::fade(hand.weapon, 0, 1);
    tween::move_local_y(hand.hand, 0, 0.5f);
}

void hit_box(const Ref<Enemy>& body, bool on) {
    if (const Ref<Collider> col = body->get<Collider>()) col->set_enabled(on);
}

} // namespace

// With a bag of Warrior, Wizard, Paladin, a draw of 1 returns Wizard and leaves Warrior, Paladin.
// An empty bag has no valid draw, so AIUpdate refills it first.
characterClass TraitorsBrain::Draw(List<characterClass>& bag, int draw) {
    const characterClass drawn = bag[draw];
    bag.erase(bag.begin() + draw);
    return drawn;
}

List<Ref<Enemy>> TraitorsBrain::Bodies() const {
    return {Warrior, Wizard, Paladin};
}

void TraitorsBrain::on_start() {
    playerWatched = StageManager::Member();
    randomAttackClass = {trio[0], trio[1], trio[2]};
    // Healer is not one of the trio and stands for "nobody is attacking"; LaughMarks then leaves
    // no one out.
    currentAttackClass = characterClass::Healer;
    CurrentPattern = start(AIUpdate());
}

void TraitorsBrain::on_frame() {
    // Counted afresh each frame, ahead of the early return below, because Ramapaging goes on
    // reading it to learn when the last boss has fallen.
    bossCount = 0;
    const std::tuple<Ref<Enemy>, Ref<Sprite>, Ref<Text>> bars[] = {{Warrior, warriorHealthBar, warriorHealthText},
                                                                   {Wizard, wizardHealthBar, wizardHealthText},
                                                                   {Paladin, paladinHealthBar, paladinHealthText}};
    for (const auto& [body, bar, count] : bars) {
        if (!body || body->obscuredHealth <= 0) continue;
        body->SetHealthBar(bar, count, bar_size);
        ++bossCount;
    }
    if (bossCount != 3) {
        // The exchange lets this through once. Both handles are stopped first, so that neither a
        // bout nor a short laugh runs on beside the rampage. Later frames just return, and hits on
        // the hero are no longer watched.
        if (!std::exchange(Ramapged, true)) {
            CurrentPattern.stop();
            CurrentEmote.stop();
            start(Ramapaging());
        }
        return;
    }

    if (const Ref<Player> hero = StageManager::Member()) {
        // A new hero brings a new baseline. Without it, a change from a member with 80 health to
        // one with 50 would pass for a hit and be laughed at.
        if (hero != playerWatched) {
            playerWatched = hero;
            healthOfPlayerWatched = hero->health;
        }
        if (hero->health < healthOfPlayerWatched && !HaHaing) Laugh();
    }
    playerCount = 0;
    const List<Maybe<Player>>& party = StageManager::instance->spawnedPlayers;
    for (int index = 0; index < 2 && index < party.size(); ++index)
        if (party[index] && !party[index]->doomed()) ++playerCount;
    // A fall from two members to one gives a short laugh, unless one is already going; a fall to
    // none starts the laugh that lasts until someone is back. prevPlayerCount begins at 0, so the
    // first count can't look like a loss.
    if (playerCount < prevPlayerCount) {
        if (playerCount == 0)
            start(InfiniteHaHa());
        else if (!HaHaing)
            Laugh();
    }
    prevPlayerCount = playerCount;
    // The watched member may be gone: its health is only read while it is there.
    if (playerWatched && !playerWatched->doomed()) healthOfPlayerWatched = playerWatched->health;
}

// The flag goes up before the routine starts, so a hit and a lost member in the same frame make
// one laugh. HaHa takes it down at its end.
void TraitorsBrain::Laugh() {
    HaHaing = true;
    CurrentEmote = start(HaHa());
}

void TraitorsBrain::Faces(bool laughing) {
    for (const Ref<Sprite>& face : {warriorNormalFace, wizardNormalFace, paladinNormalFace})
        face->set_active(!laughing);
    for (const Ref<Sprite>& face : {warriorHaHaFace, wizardHaHaFace, paladinHaFace}) face->set_active(laughing);
}

// The current attacker gets no marks, though Faces changes all three grins.
void TraitorsBrain::LaughMarks(bool shown) {
    const std::pair<characterClass, const List<Ref<Sprite>>*> marks[] = {{characterClass::Warrior, &warriorHaHas},
                                                                         {characterClass::Wizard, &wizardHaHas},
                                                                         {characterClass::Paladin, &paladinHaHas}};
    for (const auto& [type, sprites] : marks)
        for (const Ref<Sprite>& mark : *sprites) mark->set_active(shown && type != currentAttackClass);
}

Routine TraitorsBrain::HaHa() {
    Faces(true);
    LaughMarks(true);
    co_await seconds(2);
    Faces(false);
    LaughMarks(false);
    HaHaing = false;
}

// The marks are set again each frame, so they follow currentAttackClass if it changes during the
// laugh.
Routine TraitorsBrain::InfiniteHaHa() {
    // The member who has just fallen is still the current one until the end of the frame.
    while (!in_play()) {
        // A short laugh that was still going may end meanwhile: this one holds the grins as well as the marks.
        Faces(true);
        LaughMarks(true);
        co_await next_frame();
    }
    LaughMarks(false);
    Faces(false);
}

// Starts the fades and returns at once; a caller that needs them finished has to wait for `time`
// itself.
void TraitorsBrain::FadeTrio(float alpha, float time) {
    for (const Ref<Text>& count : {warriorHealthText, wizardHealthText, paladinHealthText})
        tween::fade(count, alpha, time);
    for (const Ref<Sprite>& bar : {warriorHealthBar, wizardHealthBar, paladinHealthBar}) tween::fade(bar, alpha, time);
    for (const Ref<Enemy>& body : Bodies())
        for (const Maybe<Sprite>& sprite : body->sr)
            if (sprite) tween::fade(sprite, alpha, time);
}

// One bout up to the start of its attack. The first bout differs: the trio appears sooner, with
// the wizard below, and sweeps across the hero to the opposite sides before anyone attacks.
Routine TraitorsBrain::AIUpdate() {
    co_await member_here();
    // Refilled only when empty, so each of the three attacks once in three bouts, in random order.
    // The last of one bag may still be the first of the next.
    if (randomAttackClass.empty()) randomAttackClass = {trio[0], trio[1], trio[2]};
    for (const Ref<Enemy>& body : Bodies()) {
        halt(body);
        // The hit boxes stay off from here until the trio has fully faded in again.
        hit_box(body, false);
    }
    if (!firstWarp)
        for (const Ref<ChasePattern>& follow : {warriorFollow, wizardFollow, paladinFollow}) follow->speed = -0.5f;
    FadeTrio(0, 0.5f);
    currentAttackClass = Draw(randomAttackClass, dice::whole(0, randomAttackClass.size()));
    // Outlasts the half-second fade, so the move to the new places isn't seen.
    co_await seconds(1);

    // Each place is read from a member in play, however long the last one took to come back.
    co_await member_here();
    vec3 hero = member_position();
    // With the hero at (4, 2), the warrior goes to (-6, 2) and the paladin to (14, 2). The wizard
    // takes x 0 wherever the hero is, at y 17, or at -13 in the first bout.
    Warrior->set_local_position({hero.x - 10, hero.y, 0});
    Wizard->set_local_position({0, firstWarp ? hero.y + 15 : hero.y - 15, 0});
    Paladin->set_local_position({hero.x + 10, hero.y, 0});
    const float fade_in = firstWarp ? 1.5f : 0.75f;
    FadeTrio(1, fade_in);
    co_await seconds(fade_in);

    for (const Ref<Enemy>& body : Bodies()) hit_box(body, true);
    if (!firstWarp) {
        // The hero may have moved or fallen during the fade, so the sweep aims at a place read
        // anew.
        co_await member_here();
        hero = member_position();
        tween::move(Warrior, vec3(hero.x + 10, hero.y, 0), 1.5f);
        tween::move(Wizard, vec3(hero.x, hero.y + 15, 0), 1.5f);
        tween::move(Paladin, vec3(hero.x - 10, hero.y, 0), 1.5f);
        firstWarp = true;
        co_await seconds(1.5f);
    }

    co_await member_here();
    switch (currentAttackClass) {
    case characterClass::Paladin: CurrentPattern = start(PaladinAttack()); break;
    case characterClass::Wizard:
        CurrentPattern =
            start(std::exchange(wizardExplosionUsed, !wizardExplosionUsed) ? WizardAttack2() : WizardAttack1());
        break;
    default: CurrentPattern = start(WarriorAttack()); break;
    }
}

// Starts the new bout as a routine of its own and doesn't await it, so the finished attack can end
// and the chain doesn't nest deeper with each bout. The Ramapged check keeps a bout from starting
// once the rampage has begun.
Routine TraitorsBrain::NextBout() {
    currentAttackClass = characterClass::Healer;
    co_await member_here();
    if (!Ramapged) CurrentPattern = start(AIUpdate());
}

Routine TraitorsBrain::WarriorAttack() {
    halt(Warrior);
    warriorFollow->speed = 0;
    Routine wind_up = traitor_moves::WindUp({WarriorWeaponRotater, WarriorWeapon, WarriorWeaponSprites});
    co_await wind_up;

    vec2 diff(0);
    for (int swing = 0; swing < 3; ++swing) {
        // If the hero is gone between swings, the last direction is kept. A zero difference gives
        // no step forward.
        if (StageManager::Member()) diff = from_member(*Warrior);
        WarriorWeaponRotater->set_angle(aim_angle(diff));
        // The swings turn -180, 180 and -180, which leaves the weapon half a turn round. The turn
        // by 180 at the end makes up for it, after the one-second fade has hidden the weapon.
        tween::turn_by(WarriorWeapon, swing == 1 ? 180.f : -180.f, 0.5f).ease(Ease::Linear);
        tween::move(Warrior, Warrior->position() + vec3(toward(diff) * 7.5f, 0), 0.5f);
        // The swing and the step are already under way, so the shards leave a moving weapon.
        Routine fan = traitor_moves::Fan({WarriorWeapon, WarriorMuzzle, WarriorBullet, BulletSound});
        co_await fan;
    }

    warriorFollow->speed = -0.5f;
    tween::fade(WarriorWeaponSprites, 0, 1);
    co_await seconds(3);
    WarriorWeapon->turn(180);
    co_await NextBout();
}

Routine TraitorsBrain::WizardAttack1() {
    WizardHeadTween->Move();
    Routine blast =
        traitor_moves::Blast({WizardLeftHand, WizardRightHand, WizardLeftRightWeaponSprites, WizardExplosionMaker,
                              WizardExplosion, WizardExplosionBullet, ExplosionSound});
    co_await blast;
    co_await seconds(3);
    co_await NextBout();
}

// The hands work one after the other, in random order and with opposite spins. A volley takes
// about 5.5 seconds, so the attack lasts about 15.5 with its closing pause.
Routine TraitorsBrain::WizardAttack2() {
    WizardHeadTween->Move();
    const bool left_first = dice::whole(0, 2) == 0;
    const WizardHand left{WizardAlterLeftWeapon, WizardAlterLeftHand, WizardAlterLeftMuzzle, 30};
    const WizardHand right{WizardAlterRightWeapon, WizardAlterRightHand, WizardAlterRightMuzzle, -30};
    Routine first = hand_volley(left_first ? left : right, WizardWeaponBullet, BulletSound);
    co_await first;
    Routine second = hand_volley(left_first ? right : left, WizardWeaponBullet, BulletSound);
    co_await second;
    co_await seconds(4.5f);
    co_await NextBout();
}

Routine TraitorsBrain::PaladinAttack() {
    halt(Paladin);
    paladinFollow->speed = 0;
    // Read once, before the wind-up: the lance and the dash share this direction, and a hero who
    // moves during the wind-up is not followed.
    const vec2 diff = from_member(*Paladin);
    const traitor_moves::PaladinLance lance{PaladinWeaponCenter, PaladinWeapon, PaladinWeaponSprites};
    Routine wind_up = traitor_moves::LanceWindUp(lance, aim_angle(diff));
    co_await wind_up;

    tween::move(Paladin, Paladin->position() + vec3(toward(diff) * 25.f, 0), 0.5f);
    traitor_moves::LanceThrust(lance, DashSound);
    Routine trail = traitor_moves::LanceTrail(lance, PaladinMuzzle, PaladinBullet, paladinFollow);
    co_await trail;
    co_await seconds(2.5f);
    co_await NextBout();
}

Routine TraitorsBrain::Ramapaging() {
    for (const Ref<Object>& weapon : RampageDestroy)
        if (weapon) weapon->destroy();
    for (const Ref<Object>& fury : RampageEnable) fury->set_active(true);
    for (const Ref<Enemy>& body : Bodies()) {
        halt(body);
        // The rampage can cut a bout short while the boxes are off, so they are turned on again
        // here.
        hit_box(body, true);
    }
    warriorFollow->speed = 2;
    wizardFollow->speed = 2.5f;
    paladinFollow->speed = 3;
    // All three can fall in the same frame; then there is nobody left to rampage.
    if (bossCount == 0) {
        CutSceneToEnable->set_active(true);
        co_return;
    }

    int tick = 0;
    while (true) {
        // With no member in play the volleys pause here. The count is tested after both waits,
        // since the last boss may fall during either.
        co_await member_here();
        if (bossCount == 0) break;
        co_await seconds(0.025f);
        if (bossCount == 0) break;
        // The count runs 0 to 5, and a volley goes as it turns over: every sixth tick.
        if (tick < 5) {
            ++tick;
            continue;
        }
        // Six ticks of 0.025 seconds put at least 0.15 seconds between volleys. Each standing boss
        // throws one bullet at a random angle, and the sound plays once for them all.
        tick = 0;
        for (const Ref<Enemy>& body : Bodies())
            if (body->obscuredHealth > 0) clone(RampageBullet, body->position(), float(dice::whole(0, 360)));
        sound().PlaySound(BulletSound);
    }
    CutSceneToEnable->set_active(true);
}
