/*
 * Moves the king by a target rather than directly: the routines write Xpos, Ypos and chaseSpeed,
 * and on_frame eases him toward that point. Appear leads into a first chop, and from then on each
 * attack ends in AIUpdate, which starts SelectPattern to choose the next. PatternUse and
 * UltAttackUse carry the rhythm of short and long attacks from one choice to the next. Since the
 * target and speed outlive the routine that set them, an attack must leave values that suit
 * whatever follows. GameOverEvent breaks the chain for good.
 */
#include "game/bosses/pirates/pirate_king.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweener.h"
#include "engine/ui/text.h"
#include "game/bosses/pirates/eyelid.h"
#include "game/core/events/tween_event.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "game/stage/objects/box.h"
#include "game/stage/rewards/lucky_wheel.h"
#include "game/stage/waits.h"

DESCRIBE(PirateKing, LuckyWheel, Reward, healthTexts, healthBars, enemy, StartBubble, Storm, AppearParticle,
         ImpactSound, ExplosionSound, BulletSound, headCollider, AngryExplosion, Boxes, BoilParticle, BackGroundTween,
         AngryEyeBrow, LeftHands, RightHands, BoatTween, ChoppingMuzzles, ChoppingBullet, HeadBullet, UnderWaterBullet,
         Head, Eyelid, UnderWaterParticle, Smile, chaseSpeed, Xpos, Ypos, PatternUse, UltAttackUse, Angry, GameOvered,
         Appear, AIUpdate, GameOverEvent)

namespace {

constexpr int continue_bonus = 350000;
/// His home: where he waits between attacks, and where his hands reach the deck.
constexpr float home_x = 5, risen_y = 2;
constexpr float sweep_x = 125;

void storm(Particles& particles, float rate, float speed) {
    particles.rate = rate;
    particles.playback_speed = speed;
}

} // namespace

void PirateKing::on_start() {
    LuckyWheel->Prizes = Reward;
    screens().reviveBonusCoin = continue_bonus;
    stage().dontSpawnChestOnGameClear = true;
    start(Appear());
}

void PirateKing::on_frame() {
    for (int bar = 0; bar < healthBars.size(); ++bar)
        enemy->SetHealthBar(healthBars[bar], healthTexts[bar], {0.4f, 0.04f});
    // The share of the remaining gap closed this frame: speed 2.5 over a 0.02 s frame closes 5% of
    // it. Speed 15 over a 0.1 s frame would give 1.5, and the clamp to 1 keeps him from
    // overshooting.
    const float follow = std::clamp(chaseSpeed * timing::delta(), 0.f, 1.f);
    const vec2 at = vec2(position());
    set_position(vec3(at + (vec2(Xpos, Ypos) - at) * follow, 0));
    for (const Ref<Particles>& trail : {StartBubble, UnderWaterParticle})
        trail->set_position(vec3(position().x, trail->position().y, 0));
    if (const Ref<Player> hero = StageManager::Member()) lastKnownX_ = hero->position().x;
}

float PirateKing::TargetX() {
    if (const Ref<Player> hero = StageManager::Member()) lastKnownX_ = hero->position().x;
    return lastKnownX_;
}

bool PirateKing::HalfHealth() const {
    // Here health serves as the full amount and obscuredHealth as what is left: with 1000 and 500
    // this is already true.
    return float(enemy->health) * 0.5f >= float(enemy->obscuredHealth);
}

Ref<Sprite> PirateKing::Hand(bool left) const {
    return (left ? LeftHands : RightHands)[0];
}

void PirateKing::FadeHands(bool left, bool right, float alpha, float time) const {
    if (left) tween::fade(LeftHands, alpha, time);
    if (right) tween::fade(RightHands, alpha, time);
}

Routine PirateKing::Appear() {
    BackGroundTween->set_speed(2);
    storm(*Storm, 12, 15);
    Ypos = risen_y;
    // Speed 0 pins him where he is while the target is set and the sea boils, about 5 s in all.
    chaseSpeed = 0;
    Xpos = home_x;
    StartBubble->set_active(true);
    camera().TickleCamera(5, 0.25f);

    for (const float offset : {0.f, -20.f, 20.f}) {
        clone(BoilParticle, vec3(TargetX() + offset, StartBubble->position().y - 3, 15), 0.f);
        sound().PlaySoundFast(ExplosionSound);
        co_await seconds(1.5f);
    }
    co_await seconds(0.5f);

    Xpos = TargetX();
    // His x is set outright, so he comes up under the hero instead of sliding in from the side;
    // only the height is left for on_frame to ease.
    set_position(vec3(Xpos, position().y, 0));
    StartBubble->set_position(vec3(Xpos, StartBubble->position().y, 0));
    chaseSpeed = 5;
    camera().ShakeCamera(2.5f, 5);
    clone(AppearParticle, StartBubble->position(), 0.f);
    StartBubble->emitting = false;
    sound().PlaySound(ImpactSound);
    co_await seconds(1.5f);

    chaseSpeed = 2.5f;
    headCollider->set_enabled(true);
    start(ChoppingAttack());
}

void PirateKing::AIUpdate() {
    start(SelectPattern());
}

Routine PirateKing::SelectPattern() {
    co_await story::member_in_play();
    if (GameOvered) co_return;
    // GetAngry doesn't set Angry itself; the next line does, from the health. While Angry stands,
    // this branch is skipped.
    if (!Angry && HalfHealth()) co_await GetAngry();

    Angry = HalfHealth();
    // Two short attacks come between long ones while he is calm, three while angry. UltAttackUse
    // starts false, so the doze comes first and the dive next, unless anger steps in.
    if (PatternUse == (Angry ? 3 : 2)) {
        PatternUse = 0;
        start(UltAttackUse ? UnderwaterAttack() : Sleep());
        UltAttackUse = !UltAttackUse;
        co_return;
    }
    // The range is wider while calm, which makes the chop, on a 0, the rarer choice then.
    const int roll = dice::whole(0, Angry ? 2 : 3);
    if (roll == 0)
        start(Angry ? SecondChoppingAttack() : ChoppingAttack());
    else
        start(HeadAttack());
    ++PatternUse;
}

Routine PirateKing::GetAngry() {
    BackGroundTween->set_speed(3);
    storm(*Storm, 15, 20);
    sound().PlaySound(enemy->enemyDie);
    clone(AngryExplosion, position(), 0.f);
    tween::scale_y(Eyelid, 0.125f, 1);
    tween::scale_y(AngryEyeBrow, 0.075f, 1);
    tween::shake_position(Head, {.strength = vec3(0.5f), .vibrato = 10, .randomness = 90, .fade_out = true}, 1.5f);
    Ypos = -5;
    co_await seconds(1);
    co_await Blink();
    Ypos = risen_y;
    // This matches the angry count in SelectPattern, and with UltAttackUse set below, the dive
    // follows at once when control returns there.
    PatternUse = 3;
    chaseSpeed = 3.5f;
    UltAttackUse = true;
}

Routine PirateKing::Blink() {
    // Five blinks of 0.2 s take a second and leave the lid's scale at 0, which also undoes the
    // narrowing done by GetAngry and Sleep.
    Routine blink = blink_eyelid(Eyelid);
    co_await blink;
}

Routine PirateKing::ChoppingAttack() {
    Xpos = home_x;
    for (const bool left : {true, false}) tween::move_local_y(Hand(left), -2, 0);
    co_await seconds(2);

    Ypos = 7.5f;
    // The fade outlasts the raise and is still running at the slam. It is done before the fade-out
    // below begins, 3.425 s from here.
    FadeHands(true, true, 1, 3);
    for (const bool left : {true, false}) tween::move_local_y(Hand(left), 1, 1);
    co_await seconds(1.5f);

    chaseSpeed = 15;
    Ypos = -7.5f;
    for (const bool left : {true, false}) tween::move_local_y(Hand(left), -0.75f, 0.25f);
    co_await seconds(0.175f);

    BoatTween->Move();
    for (const Ref<Transform>& muzzle : ChoppingMuzzles) clone(ChoppingBullet, muzzle->position(), 0.f);
    // A broken crate is only switched off; it must not break, and sound, again.
    for (const Ref<Box>& crate : Boxes)
        if (crate && crate->active()) crate->TakeDamage(crate->Health + 1, true);
    sound().PlaySound(ImpactSound);
    camera().ShakeCamera(0.5f, 2);
    co_await seconds(0.25f);

    for (const bool left : {true, false}) tween::move_local_y(Hand(left), -0.5f, 0.25f);
    co_await seconds(1.5f);

    FadeHands(true, true, 0, 0.5f);
    chaseSpeed = 2.5f;
    Ypos = -2;
    co_await seconds(0.75f);
    AIUpdate();
}

// Raises and slams one hand in 1.25 s, with only that side faded in and out. The caller sets the
// raised Ypos beforehand, and afterwards must replace the slam's speed of 15 and height of -7.5.
Routine PirateKing::Strike(bool left) {
    FadeHands(left, !left, 1, 0.5f);
    tween::move_local_y(Hand(left), 1, 0.5f);
    co_await seconds(0.75f);
    chaseSpeed = 15;
    Ypos = -7.5f;
    tween::move_local_y(Hand(left), -0.75f, 0.25f);
    co_await seconds(0.25f);

    BoatTween->Move();
    clone(ChoppingBullet, ChoppingMuzzles[left ? 0 : 1]->position(), 0.f);
    FadeHands(left, !left, 0, 0.5f);
    sound().PlaySound(ImpactSound);
    camera().ShakeCamera(0.5f, 2);
    co_await seconds(0.25f);
}

Routine PirateKing::SecondChoppingAttack() {
    Xpos = home_x;
    for (const bool left : {true, false}) tween::move_local_y(Hand(left), -2, 0);
    co_await seconds(1);

    Ypos = 7.5f;
    const bool left_first = dice::whole(0, 2) == 0;
    co_await Strike(left_first);

    // Without a slower speed he would snap up for the second blow as fast as he came down for the
    // first.
    chaseSpeed = 4;
    Ypos = 8.5f;
    co_await Strike(!left_first);
    chaseSpeed = 3.5f;
    Ypos = -2;
    co_await seconds(0.5f);
    AIUpdate();
}

Routine PirateKing::HeadAttack() {
    const bool to_left = dice::whole(0, 2) == 1;
    Xpos = to_left ? -10 : 15;
    const float side = to_left ? -1 : 1;
    // Ten full turns in 8 s, or twenty in 7 s when angry. The stream below is over within 7 s in
    // either mood, so the head is turning throughout it.
    tween::turn_by(Head, side * (Angry ? 7200 : 3600), Angry ? 7 : 8);

    const float delay = Angry ? dice::real(1, 2) : dice::real(1.5f, 3);
    co_await seconds(delay);

    for (int shot = 0; shot < 5; ++shot) {
        // These five ignore the head's turn: they leave at 0, 60, 120, 180 and 240 degrees to the
        // chosen side, with gaps shrinking from 0.5 s to 0.1 s.
        clone(HeadBullet, Head->position(), side * 60 * float(shot));
        sound().PlaySound(BulletSound);
        co_await seconds(float(5 - shot) * 0.1f);
    }
    const int stream = Angry ? 35 : 25;
    for (int shot = 0; shot < stream; ++shot) {
        clone(HeadBullet, Head->position(), Head->local_angle());
        sound().PlaySound(BulletSound);
        co_await seconds(0.1f);
    }
    // Pays back the random delay, so the attack lasts 10 s calm or 8 s angry whatever was drawn.
    // The delay stays below 3 when angry, so the wait is positive.
    co_await seconds((Angry ? 3 : 6) - delay);
    AIUpdate();
}

Routine PirateKing::Sleep() {
    Ypos = -5;
    tween::scale_y(Eyelid, 0.125f, 1);
    co_await seconds(Angry ? 2.5f : 5);
    co_await Blink();
    Ypos = risen_y;
    co_await seconds(0.5f);
    AIUpdate();
}

void PirateKing::FireFromBelow() {
    // He is far below the view at this point, so the shot takes its x from him but its height from
    // the trail.
    clone(UnderWaterBullet, vec3(position().x, UnderWaterParticle->position().y, 0), Head->local_angle());
    sound().PlaySound(BulletSound);
}

Routine PirateKing::UnderwaterAttack() {
    Xpos = home_x;
    co_await seconds(2);
    Ypos = 25;
    co_await seconds(0.5f);

    // The collider goes off before he sinks and comes back only as he is sent up again, so the
    // head can't be hit in between.
    headCollider->set_enabled(false);
    Ypos = -100;
    camera().ShakeCamera(2.5f, 5);
    sound().PlaySound(ImpactSound);
    clone(AppearParticle, StartBubble->position(), 0.f);
    UnderWaterParticle->set_active(true);
    camera().zoom = 50;
    camera().addY = 5;
    co_await seconds(2);

    chaseSpeed = 1;
    const float side = dice::whole(0, 2) == 0 ? -1 : 1;
    // With speed 1 he covers only part of the way to a target this far off; the distance sets his
    // pace, and he turns back before reaching it.
    Xpos = -sweep_x * side;
    co_await seconds(1.5f);

    // The loop runs once more than this count, the extra leg leading home. Calm, that makes 15 +
    // 15 + 7 = 37 shots; angry, 6 * 15 + 7 = 97.
    const int legs = Angry ? 6 : 2;
    for (int leg = 0; leg <= legs; ++leg) {
        const bool last = leg == legs;
        Xpos = last ? home_x : (leg % 2 == 0 ? sweep_x : -sweep_x) * side;
        for (int shot = 0; shot < (last ? 7 : 15); ++shot) {
            FireFromBelow();
            co_await seconds(0.075f);
        }
    }
    co_await seconds(2);

    headCollider->set_enabled(true);
    UnderWaterParticle->set_active(false);
    chaseSpeed = 5;
    Ypos = risen_y;
    Surface();
    co_await seconds(1);
    AIUpdate();
}

// Gives back the camera that the dive had widened; ending a dive without this would leave the wide
// view in place.
void PirateKing::Surface() {
    clone(AppearParticle, StartBubble->position(), 0.f);
    camera().ShakeCamera(2.5f, 5);
    sound().PlaySound(ImpactSound);
    camera().zoom = 35;
    camera().addY = 2;
}

void PirateKing::GameOverEvent() {
    // The exchange lets only the first call through, so the endless bobbing at the end is never
    // started twice.
    if (std::exchange(GameOvered, true)) return;
    // He leaves off his attack and rises until his grin clears the hull.
    stop_routines();
    FadeHands(true, true, 0, 0.3f);
    // He stays at the x he has now instead of drifting on to the target of the attack just
    // stopped.
    Xpos = position().x;
    Ypos = risen_y + 4;
    chaseSpeed = 2.5f;
    Smile->set_active(true);
    tween::move_local_y(Head, Head->local_position().y + 0.25f, 0.25f)
        .ease(Ease::InOutQuad)
        .loops(Tween::forever, Loop::BackAndForth);
}
