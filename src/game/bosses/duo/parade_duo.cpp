/*
 * Runs the fight against two puppets that share the health of centerEnemy. After the intro,
 * SelectPattern starts one attack pattern, and each pattern ends by leading back to SelectPattern,
 * so a single chain of routines carries the fight and a second start would double it. Meanwhile
 * on_frame fills both bars, ends the fight at zero health, heals the duo when the player loses
 * health and turns the joints toward the angles that the patterns set through Puppeting. The
 * patterns also steer AfterImaging and DashAttack through shared fields, which they put back when
 * done.
 */
#include "game/bosses/duo/parade_duo.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/bosses/duo/duo_moves.h"
#include "game/core/effects/after_image.h"
#include "game/core/events/tween_event.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/enemy_parts.h"
#include "game/stage/managers.h"
#include "game/stage/titles/boss_name_show_event.h"

DESCRIBE(ParadeDuo, centerEnemy, bossName, magicianHealthText, healerHealthText, magicianHealthBar, healerHealthBar,
         magicianGraphics, healerGraphics, magicianEnemy, healerEnemy, MagicianCollider, HealerCollider, Heals,
         DownParticle, DownSound, Map, Cloud, Cheers, Crowds, CrowdSpawn, MagicianHeadCenter, MagicianBodyCenter,
         HealerHeadCenter, HealerBodyCenter, MagicianExtraHeadCenter, MagicianExtraBodyCenter, HealerExtraHeadCenter,
         HealerExtraBodyCenter, AfterImage, BulletSound, DashSound, WarpSound, GlassSound, CheerSound, EndCutScene,
         MagicianKnifeCenter, HealerKnifeCenter, magicianKnifeGraphics, healerKnifeGraphics, MagicianFire, HealerFire,
         MagicianCardCenter, HealerCardCenter, MagicianCardSpin, HealerCardSpin, MagicianCardSprite, HealerCardSprite,
         SpinCenter, SpinLeft, SpinRight, DuoFire, MagicianStaffSprite, HealerStaffSprite, RingEffect, RingBreak,
         BigRingEffect, RingBreakBig, spawnEffect, Enemies, MagicianKidnap, HealKidnap, MagicianKidnapHead,
         HealKidnapHead, MagiKidnapSprites, HealKidnapSprites, playerWatched, healthOfPlayerWatched, MagicianHeadAngle,
         MagicianBodyAngle, HealerHeadAngle, HealerBodyAngle, MagicianPuppetSpeed, HealerPuppetSpeed,
         AfterImageInterval, ShowAfterImage, Phase2, PatternUse, OnHighlight, GameOvered, StartFight, Appear, AIUpdate,
         FadeMagician, FadeHealer, GameOverEvent)

namespace {

// SetHits puts one of these pairs on both puppets. The fierce pair holds only for the crossing in
// StabAttack and for the dashes of HighlightAttack, and each of them puts the normal pair back.
constexpr int normal_contact = 3000, normal_break = 2;
constexpr int fierce_contact = 4000, fierce_break = 4;
// The collider size that each dash returns to after widening it.
constexpr vec2 rest_box{2, 6};

/// Shakes a joint about all three axes, fading out.
void shake_joint(const Ref<Transform>& joint, float time, float strength) {
    tween::shake_rotation(joint, {.strength = vec3(strength), .vibrato = 10, .randomness = 90}, time)
        .ease(Ease::InOutBounce);
}

/// Knives, lead first: the lead one goes further.
float knife_x(int index, float lead, float rest) {
    return index == 0 ? lead : rest;
}

} // namespace

// Gathers one puppet's parts so that DashAttack, Fading and Puppeting can serve either of the two.
// The sprite lists are pointers to this object's own members, so a Puppet must not outlive the
// ParadeDuo.
ParadeDuo::Puppet ParadeDuo::magician() const {
    return {MagicianCollider,   magicianEnemy,       &magicianGraphics,      magicianHealthBar,
            magicianHealthText, MagicianKnifeCenter, &magicianKnifeGraphics, true};
}

ParadeDuo::Puppet ParadeDuo::healer() const {
    return {HealerCollider,   healerEnemy,       &healerGraphics,      healerHealthBar,
            healerHealthText, HealerKnifeCenter, &healerKnifeGraphics, false};
}

// The three routines run side by side. The interval is set before AfterImaging starts, since that
// loop uses it as its wait between rounds.
void ParadeDuo::StartFight() {
    bossName->set_active(true);
    AfterImageInterval = 0.1f;
    start(Appear());
    start(BackGroundFirst());
    start(AfterImaging());
}

// Gives control back and starts the pattern chain after three seconds, while BackGroundFirst is
// still bringing the map to rest, which takes until 3.75 seconds.
Routine ParadeDuo::Appear() {
    co_await seconds(3);
    GameManager::instance->ApplyGameSpeed();
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = false;
    UIManager::instance->Hud->set_active(true);
    start(SelectPattern());
}

void ParadeDuo::on_frame() {
    if (ended_) return;
    if (centerEnemy->obscuredHealth > 0) {
        // Both bars show the same enemy, so a hit on either puppet is seen on both.
        centerEnemy->SetHealthBar(magicianHealthBar, magicianHealthText, {2.5f, 0.1f});
        centerEnemy->SetHealthBar(healerHealthBar, healerHealthText, {2.5f, 0.1f});
    } else {
        // The end comes on the first frame without health, whatever the duo is in the middle of.
        ended_ = true;
        if (const Ref<Player> hero = StageManager::Member()) hero->stop = true;
        // HighlightAttack may be in the middle of its 20-second camera turn. Without the kill and
        // the reset, the end scene could play with a tilted or still turning view.
        tween::kill(camera().mainCam);
        camera().mainCam->set_local_rotation({0, 0, 0});
        EndCutScene->set_active(true);
        set_active(false);
        return;
    }
    WatchHealth();
    TurnJoints();
    // The healing particles copy the colour of each puppet's first sprite, alpha included, so they
    // fade with it. Both graphics lists therefore need at least one sprite.
    for (int heal = 0; heal < std::min<int>(Heals.size(), 2); ++heal)
        Heals[heal]->color = (heal == 0 ? magicianGraphics : healerGraphics)[0]->color;
}

// Compares the player's health with that of the previous frame. A fall from 100 to 80 starts one
// Healing, whether one hit or several caused it within the frame; a gain only moves the mark up.
void ParadeDuo::WatchHealth() {
    const Ref<Player> hero = StageManager::Member();
    if (!hero) return;
    if (hero != playerWatched) {
        // A change of member is no loss.
        playerWatched = hero;
        healthOfPlayerWatched = hero->health;
    }
    if (hero->health < healthOfPlayerWatched && centerEnemy->obscuredHealth > 0) start(Healing());
    healthOfPlayerWatched = hero->health;
}

// Moves four joints toward their target angles on every frame, whatever pattern is running. The
// fraction is frame time times speed: at 60 frames a second, speed 10 gives about 0.17 and speed 1
// about 0.017, which is why dashes snap into their pose and wind-ups drift.
void ParadeDuo::TurnJoints() {
    const float turned = timing::delta();
    const auto turn = [](const Ref<Transform>& joint, float target, float fraction) {
        joint->set_local_angle(approach_angle(joint->local_angle(), target, fraction));
    };
    turn(MagicianHeadCenter, MagicianHeadAngle, turned * MagicianPuppetSpeed);
    turn(MagicianBodyCenter, MagicianBodyAngle, turned * MagicianPuppetSpeed);
    turn(HealerHeadCenter, HealerHeadAngle, turned * HealerPuppetSpeed);
    turn(HealerBodyCenter, HealerBodyAngle, turned * HealerPuppetSpeed);
}

Routine ParadeDuo::Healing() {
    for (const Ref<Particles>& heal : Heals) heal->emitting = true;
    const int difficulty = GameManager::instance->gameData.Difficulty;
    // The gain is capped at full health: with 1000 at most, 980 left and a HealAmount of 50, the
    // result is 1000 and not 1030.
    centerEnemy->obscuredHealth = std::min(centerEnemy->obscuredHealth + HealAmount(difficulty), centerEnemy->health);
    co_await seconds(0.5f);
    for (const Ref<Particles>& heal : Heals) heal->emitting = false;
}

// Direction is 1 or -1 and mirrors the whole pose. Head -20 and body 10 with Direction -1 become
// targets of 20 and -10 and an x scale of -2. The scale flips at once, while the angles are only
// stored here for TurnJoints to approach.
void ParadeDuo::Puppeting(const Puppet& puppet, float HeadAngle, float BodyAngle, float Speed, float Direction) {
    const Ref<Transform> head = puppet.magician ? MagicianHeadCenter : HealerHeadCenter;
    const Ref<Transform> body = puppet.magician ? MagicianBodyCenter : HealerBodyCenter;
    (puppet.magician ? MagicianHeadAngle : HealerHeadAngle) = HeadAngle * Direction;
    (puppet.magician ? MagicianBodyAngle : HealerBodyAngle) = BodyAngle * Direction;
    head->set_local_scale({2 * Direction, 2, 0});
    body->set_local_scale({2 * Direction, 2, 0});
    (puppet.magician ? MagicianPuppetSpeed : HealerPuppetSpeed) = Speed;
}

void ParadeDuo::PuppetingMagician(float HeadAngle, float BodyAngle, float Speed, float Direction) {
    Puppeting(magician(), HeadAngle, BodyAngle, Speed, Direction);
}

void ParadeDuo::PuppetingHealer(float HeadAngle, float BodyAngle, float Speed, float Direction) {
    Puppeting(healer(), HeadAngle, BodyAngle, Speed, Direction);
}

// Shakes the Extra joints because TurnJoints writes the angles of the other ones every frame, and
// a shake put there would be overwritten.
void ParadeDuo::ShakeMagician(float Time, float Strength) {
    shake_joint(MagicianExtraHeadCenter, Time, Strength);
    shake_joint(MagicianExtraBodyCenter, Time, Strength);
}

void ParadeDuo::ShakeHealer(float Time, float Strength) {
    shake_joint(HealerExtraHeadCenter, Time, Strength);
    shake_joint(HealerExtraBodyCenter, Time, Strength);
}

// Takes the Puppet by value because it is used again after the wait, when the caller's local may
// be gone: a highlight dash starts this and returns at once. The collider goes on at the start of
// a fade to 1 and off only after a fade to 0 has finished; other alphas leave it alone.
Routine ParadeDuo::Fading(Puppet puppet, float Alpha, float Speed) {
    if (Alpha == 1 && (!puppet.magician || !OnHighlight)) puppet.collider->set_enabled(true);
    tween::fade(*puppet.graphics, Alpha, Speed);
    tween::fade(puppet.bar, Alpha, Speed);
    tween::fade(puppet.text, Alpha, Speed);
    co_await seconds(Speed);
    if (Alpha == 0) puppet.collider->set_enabled(false);
}

void ParadeDuo::SetHits(int contact, int shield_break) {
    for (const Ref<EnemyParts>& part : {magicianEnemy, healerEnemy}) {
        part->obscuredCollisionDamage = contact;
        part->shieldBreakPower = shield_break;
    }
}

Routine ParadeDuo::AfterImaging() {
    while (true) {
        if (ShowAfterImage)
            for (const List<Ref<Sprite>>* sprites :
                 {&magicianGraphics, &healerGraphics, &magicianKnifeGraphics, &healerKnifeGraphics})
                for (const Ref<Sprite>& sprite : *sprites)
                    if (sprite->color.a != 0) clone(AfterImage, sprite->position(), 0)->ShowAfterImage(sprite);
        co_await seconds(AfterImageInterval);
    }
}

// Lifts the map for 1.5 seconds, drops it below its place in half a second, then lets it rise to
// 0. The later waits only time the zoom and the removal of the cloud.
Routine ParadeDuo::BackGroundFirst() {
    tween::move_local_y(Map, 10, 1.5f).ease(Ease::InQuart).on_physics_step();
    co_await seconds(1.5f);

    DownParticle->set_active(true);
    DownParticle->playback_speed = 3;
    camera().zoom = 45;
    camera().addY = 3.5f;
    tween::move_local_y(Map, -7.5f, 0.5f).ease(Ease::OutQuart).on_physics_step();
    tween::move_local_y(Cloud, 150, 10).ease(Ease::Linear);
    sound().PlaySound(DownSound);
    co_await seconds(0.75f);

    tween::move_local_y(Map, 0, 1.5f).on_physics_step();
    co_await seconds(2);
    camera().zoom = 40;
    co_await seconds(8);
    Cloud->set_active(false);
}

// Chooses the next pattern and ends; the pattern calls back when it is done. With nobody in play
// it waits here, and once GameOvered is set it starts the closing scene instead, which breaks the
// chain for good.
Routine ParadeDuo::SelectPattern() {
    while (!StageManager::Member()) {
        if (GameOvered) {
            start(GameOverKidnap());
            co_return;
        }
        co_await next_frame();
    }
    const float most = float(centerEnemy->health), left = float(centerEnemy->obscuredHealth);
    // Checked only between patterns, so a fall to 80% during an attack counts once that attack is
    // over. With 1000 health the change comes at 800. Phase2 is not cleared again, even if Healing
    // lifts the health back above the mark.
    if (!Phase2 && most * 0.8f >= left) {
        Phase2 = true;
        // With the count already full, the SelectPattern call at the end of HighlightAttack goes
        // straight to CircusAttack.
        PatternUse = 3;
        start(BackGroundSecond());
        start(HighlightAttack());
    } else if (PatternUse == 3) {
        // After three drawn attacks the fourth is fixed: StabAttack in the first phase,
        // CircusAttack in the second. The count restarts at 0 with it.
        PatternUse = 0;
        start(Phase2 ? CircusAttack() : StabAttack());
    } else {
        const int pick = dice::whole(0, Phase2 ? 3 : 2);
        start(pick == 0 ? MagicianDashAttack() : pick == 1 ? HealerDashAttack() : StabAttack());
        ++PatternUse;
    }
}

// The common end of DashAttack and StabAttack: it stops the after-images, pauses a second in the
// first phase only, and hands the chain back to SelectPattern.
Routine ParadeDuo::Rest() {
    ShowAfterImage = false;
    if (!Phase2) co_await seconds(1);
    start(SelectPattern());
}

// One puppet enters, draws back and dashes across. With D = 1 the magician goes from x -20 to -30,
// back to -45, up to -25, then across to 30, and leaves at 45; D = -1 mirrors all of it. The same
// routine serves as a single pattern and as one of the overlapping dashes of HighlightAttack,
// where it is quicker and leaves out the fires.
Routine ParadeDuo::DashAttack(bool is_magician) {
    const Puppet puppet = is_magician ? magician() : healer();
    const Ref<BoxCollider> body = puppet.collider;
    const List<Ref<Sprite>>& knives = *puppet.knives;
    const auto pose = [&](float head, float torso, float speed, float direction) {
        Puppeting(puppet, head, torso, speed, direction);
    };
    // Read once at the start, so the whole dash keeps one timing and one ending even if
    // OnHighlight changes meanwhile.
    const bool highlight = OnHighlight;
    const float D = dice::sign();
    const float UpDown = dice::flip() ? 18.f : 32.f;
    const float DashTime = highlight ? 1.f : 1.5f;
    const float entry = highlight ? (is_magician ? 1.f : 0.5f) : 2.f;

    body->set_local_position({-20 * D, 26});
    tween::move_local_x(body, -30 * D, entry);
    pose(0, 0, 2, -D);
    start(Fading(puppet, 1, entry));
    // Needed for the magician in the highlight, whose collider Fading leaves off while OnHighlight
    // is set.
    body->set_enabled(true);
    ShowAfterImage = true;
    sound().PlaySound(WarpSound);
    co_await seconds(entry);

    sound().PlaySound(WarpSound);
    tween::move_local_y(body, UpDown, 0.5f);
    co_await seconds(0.5f);

    ShowAfterImage = false;
    tween::move_local_x(body, (is_magician ? -45 : -40) * D, DashTime);
    puppet.knife_center->set_local_scale(
        {2 * D, puppet.knife_center->local_scale().y, puppet.knife_center->local_scale().z});
    pose(-20, 10, 1, D);
    // The knives start at the centre and spin out behind the puppet, the first to -3 and the
    // others to -2. The dash later throws them forward to 3 and 2.
    for (int index = 0; index < knives.size(); ++index) {
        const Ref<Sprite>& knife = knives[index];
        knife->set_local_x(0);
        tween::fade(knife, 1, DashTime);
        tween::turn_by(knife, 720 * D, DashTime);
        tween::move_local_x(knife, knife_x(index, -3, -2), DashTime);
    }
    co_await seconds(DashTime);

    tween::move_local_x(body, -25 * D, 0.5f).ease(Ease::InExpo);
    co_await seconds(0.5f);

    // The dash itself.
    body->size = {5, 7};
    // The wider box set above lasts only for this move; the recoil puts rest_box back.
    tween::move_local_x(body, 30 * D, 1).ease(Ease::OutExpo);
    pose(20, 20, 10, -D);
    for (int index = 0; index < knives.size(); ++index) tween::move_local_x(knives[index], knife_x(index, 3, 2), 1);
    AfterImageInterval = 0.05f;
    ShowAfterImage = true;
    sound().PlaySound(DashSound);
    if (highlight) {
        camera().target = SpinCenter;
        sound().PlaySoundHalf(CheerSound);
    }
    camera().ShakeCamera(1, 3);

    // Each branch lasts one second, the same as the move across: a single wait, ten of 0.1, or
    // three of 0.3 and one of 0.1. A change to one of them would shift the recoil against the
    // move.
    if (highlight) {
        co_await seconds(1);
    } else if (is_magician) {
        // Moves the whole row of ten fires by half a step. With D = 1 they stand at -25, -20 and
        // so on to 20, or at -22.5 to 22.5, so the gaps change from dash to dash.
        const float AddX = dice::flip() ? 0.f : 2.5f;
        for (int i = 0; i < 10; ++i) {
            const float x = -25 * D + (float(i) / 10) * 50 * D + AddX * D;
            clone(MagicianFire, vec3(x, body->position().y, 0), 0);
            co_await seconds(0.1f);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            // The start is drawn again for each fire, which makes the spacing slightly uneven.
            // With D = 1 and a start of -25, the three stand at about -25, -6.7 and 11.7.
            const float from = -25 * D + dice::real(-0.5f, 0.5f);
            const float x = from + (30 * D - from) * float(i) / 3;
            clone(HealerFire, vec3(x, body->position().y, 0), 0);
            co_await seconds(0.3f);
        }
        co_await seconds(0.1f);
    }

    // The recoil.
    body->size = rest_box;
    is_magician ? ShakeMagician(1, 25) : ShakeHealer(1, 25);
    ShowAfterImage = false;
    AfterImageInterval = 0.1f;
    co_await seconds(0.5f);

    tween::fade(knives, 0, 0.5f);
    // A highlight dash stops here without Rest, because HighlightAttack itself starts
    // SelectPattern. Going on would open a second chain of patterns.
    if (highlight) {
        start(Fading(puppet, 0, 0.5f));
        ShowAfterImage = false;
        co_return;
    }
    co_await seconds(0.75f);
    pose(0, 0, 5, -D);
    co_await seconds(0.5f);
    pose(0, 0, 2, D);
    if (!Phase2) co_await seconds(1);

    ShowAfterImage = true;
    tween::move_local_x(body, 45 * D, 1);
    start(Fading(puppet, 0, 1));
    sound().PlaySound(WarpSound);
    co_await seconds(1);
    co_await Rest();
}

// Both puppets do the dash at once, mirrored: with D = 1 the magician starts on the negative side
// and the healer on the positive, and they pass each other in the middle.
Routine ParadeDuo::StabAttack() {
    const float D = dice::sign();
    const Ref<Player> hero = StageManager::Member();
    // The height is taken once, at the start, and is not corrected later. A member at y 35 gives
    // 25, one at y 5 is raised to 18, and without a member it is 26.
    const float h = hero ? std::clamp(hero->position().y - 10, 18.f, 32.f) : 26.f;
    const Puppet mage = magician(), medic = healer();
    // Calls act for every knife of both puppets. The index starts again for each puppet, so each
    // has its own lead knife in knife_x.
    const auto all_knives = [&](auto&& act) {
        for (const Puppet* puppet : {&mage, &medic})
            for (int index = 0; index < puppet->knives->size(); ++index) act((*puppet->knives)[index], index);
    };

    MagicianCollider->set_local_position({-20 * D, h});
    tween::move_local_x(MagicianCollider, -30 * D, 1);
    PuppetingMagician(0, 0, 2, -D);
    start(FadingMagician(1, 1));
    HealerCollider->set_local_position({20 * D, h});
    tween::move_local_x(HealerCollider, 30 * D, 1);
    PuppetingHealer(0, 0, 2, D);
    start(FadingHealer(1, 1));
    ShowAfterImage = true;
    sound().PlaySound(WarpSound);
    co_await seconds(0.2f);
    sound().PlaySound(WarpSound);
    co_await seconds(0.8f);

    ShowAfterImage = false;
    tween::move_local_x(MagicianCollider, -45 * D, 1);
    MagicianKnifeCenter->set_local_scale({2 * D, MagicianKnifeCenter->local_scale().y, 1});
    PuppetingMagician(-20, 10, 1, D);
    tween::move_local_x(HealerCollider, 45 * D, 1);
    HealerKnifeCenter->set_local_scale({-2 * D, HealerKnifeCenter->local_scale().y, 1});
    PuppetingHealer(-20, 10, 1, -D);
    all_knives([](const Ref<Sprite>& knife, int index) {
        knife->set_local_x(knife_x(index, 3, 2));
        knife->set_local_scale({-3, 3, 1});
        tween::move_local_x(knife, knife_x(index, -3, -2), 1);
        tween::scale(knife, vec3(-1, 1, 1), 1);
        tween::fade(knife, 1, 1);
    });
    co_await seconds(1);

    tween::move_local_x(MagicianCollider, -25 * D, 0.5f);
    tween::move_local_x(HealerCollider, 25 * D, 0.5f);
    co_await seconds(0.5f);

    // They cross.
    SetHits(fierce_contact, fierce_break);
    // The larger boxes and the fierce hits belong to this one second of crossing. Both are reset
    // together right after it.
    MagicianCollider->size = HealerCollider->size = {5, 5};
    tween::move_local_x(MagicianCollider, 30 * D, 1).ease(Ease::OutExpo);
    tween::move_local_x(HealerCollider, -30 * D, 1).ease(Ease::OutExpo);
    PuppetingMagician(20, 20, 10, -D);
    PuppetingHealer(20, 20, 10, D);
    all_knives([](const Ref<Sprite>& knife, int index) { tween::move_local_x(knife, knife_x(index, 3, 2), 1); });
    AfterImageInterval = 0.05f;
    ShowAfterImage = true;
    sound().PlaySound(DashSound);
    camera().ShakeCamera(1, 3);
    co_await seconds(1);

    SetHits(normal_contact, normal_break);
    MagicianCollider->size = HealerCollider->size = rest_box;
    ShakeMagician(0.5f, 25);
    ShakeHealer(0.5f, 25);
    ShowAfterImage = false;
    AfterImageInterval = 0.1f;
    co_await seconds(0.5f);

    tween::fade(magicianKnifeGraphics, 0, 0.25f);
    tween::fade(healerKnifeGraphics, 0, 0.25f);
    PuppetingMagician(0, 0, 5, D);
    PuppetingHealer(0, 0, 5, -D);
    co_await seconds(0.5f);

    ShowAfterImage = true;
    tween::move_local_x(MagicianCollider, 45 * D, 1);
    tween::move_local_x(HealerCollider, -45 * D, 1);
    start(FadingMagician(0, 1));
    start(FadingHealer(0, 1));
    sound().PlaySound(WarpSound);
    co_await seconds(1);
    co_await Rest();
}

// Runs beside HighlightAttack, whose opening three-second wait gives the crowd time to come in.
Routine ParadeDuo::BackGroundSecond() {
    Cheers->set_active(true);
    tween::move_local_y(Cheers, 0, 1).ease(Ease::OutBounce);
    co_await seconds(0.5f);

    sound().PlaySound(DownSound);
    sound().PlaySound(CheerSound);
    camera().ShakeCamera(5, 5);
    DownParticle->playback_speed = 7.5f;
    // Cheers is still moving toward local height 0 at this moment, so its present height is taken
    // off: a member at y 12 while Cheers is at 3 gets its effect at y 9.
    const float stand = Cheers->position().y;
    for (const Ref<Transform>& member : Crowds) {
        const vec3 at = member->position();
        clone(CrowdSpawn, vec3(at.x, at.y - stand, at.z), 0);
    }
    // The members appear a third of the way into the effect, so it still covers their arrival.
    co_await seconds(CrowdSpawn->duration / 3);

    for (const Ref<Transform>& member : Crowds) member->set_active(true);
    Cheers->Move();
}

// Opens the second phase and is chosen only once, when SelectPattern sets Phase2. It takes over
// the camera and the hit values and must give both back before it restarts the chain.
Routine ParadeDuo::HighlightAttack() {
    co_await seconds(3);

    const float D = dice::sign();
    MagicianCollider->set_local_position({-50 * D, 20});
    tween::move_local_x(MagicianCollider, -30 * D, 1);
    PuppetingMagician(0, 0, 2, -D);
    start(FadingMagician(1, 2));
    HealerCollider->set_local_position({50 * D, 20});
    tween::move_local_x(HealerCollider, 30 * D, 1);
    PuppetingHealer(0, 0, 2, D);
    start(FadingHealer(1, 2));
    tween::fade(MagicianStaffSprite, 1, 1);
    tween::fade(HealerStaffSprite, 1, 1);
    sound().PlaySound(WarpSound);
    ShowAfterImage = true;
    co_await seconds(1);

    ShowAfterImage = false;
    const vec3 above{0, 4, 0};
    for (int ring = 0; ring < 2; ++ring) {
        ShakeHealer(1, 100);
        ShakeMagician(1, 100);
        for (const Ref<Sprite>& staff : {MagicianStaffSprite, HealerStaffSprite}) {
            clone(RingBreak, staff->position() + above, 0);
            clone(RingEffect, staff->position() + above, 0);
        }
        camera().ShakeCamera(0.5f, 5);
        sound().PlaySound(WarpSound);
        sound().PlaySoundFast(GlassSound);
        co_await seconds(1);
    }

    // The big ring: the whole hall turns once.
    camera().target = SpinCenter;
    camera().zoom = 50;
    camera().addY = 0;
    camera().speed = 0.05f;
    // A full turn brings the camera back upright. It takes 20 seconds, and the waits from here to
    // the camera's return add up to 21.5, so it has ended by then.
    tween::turn_by(camera().mainCam, -360, 20).ease(Ease::InOutQuad);
    for (const Ref<Sprite>& staff : {MagicianStaffSprite, HealerStaffSprite}) {
        clone(RingBreakBig, staff->position() + above, 0);
        clone(BigRingEffect, staff->position() + above, 0);
    }
    camera().ShakeCamera(1, 10);
    sound().PlaySound(WarpSound);
    sound().PlaySoundFast(GlassSound);
    sound().PlaySoundSlow(GlassSound);
    sound().PlaySound(CheerSound);
    sound().PlaySound(CheerSound);
    tween::fade(MagicianStaffSprite, 0, 1);
    tween::fade(HealerStaffSprite, 0, 1);
    start(FadingMagician(0, 1));
    start(FadingHealer(0, 1));
    co_await seconds(1);

    SetHits(fierce_contact, fierce_break);
    // Set before the first dash starts, since DashAttack reads it as it begins.
    OnHighlight = true;
    // The dashes overlap: one takes 4.5 seconds for the magician and 4 for the healer, plus a
    // fade, but the next starts after 3.5. Taking turns keeps them apart, since the same puppet is
    // called again only after 7 seconds.
    for (int dash = 0; dash < 5; ++dash) {
        start(DashAttack(dash % 2 == 0));
        co_await seconds(3.5f);
    }
    // Lets the last dash finish before the hits go back to normal: it still has about a second to
    // run, and then its fade.
    co_await seconds(3);

    SetHits(normal_contact, normal_break);
    OnHighlight = false;
    // Without a member the camera keeps SpinCenter as its target.
    if (const Ref<Player> hero = StageManager::Member()) camera().target = hero->object();
    camera().zoom = 40;
    camera().addY = 3.5f;
    camera().speed = 0.2f;
    // Started once and left running beside all later patterns.
    start(SpawningEnemies());
    start(SelectPattern());
}

// Three parts in a row: side swaps that grow faster, a spin around SpinCenter that throws fires,
// and the exit. The card holders begin turned by 90 degrees and swing open during the entrance.
Routine ParadeDuo::CircusAttack() {
    float D = dice::sign();
    tween::fade(MagicianCardSprite, 1, 1);
    tween::fade(HealerCardSprite, 1, 1);
    start(FadingMagician(1, 2));
    start(FadingHealer(1, 2));
    MagicianCollider->set_local_position({-50 * D, 26});
    tween::move_local_x(MagicianCollider, -15 * D, 2);
    PuppetingMagician(0, 0, 2, -D);
    HealerCollider->set_local_position({50 * D, 26});
    tween::move_local_x(HealerCollider, 15 * D, 2);
    PuppetingHealer(0, 0, 2, D);
    for (const Ref<Transform>& holder : {MagicianCardCenter, HealerCardCenter}) {
        holder->set_local_rotation({90, 0, 0});
        tween::rotate_local(holder, vec3(0), 2);
    }
    tween::turn_by(MagicianCardSpin, 720 * D, 2).ease(Ease::Linear);
    tween::turn_by(HealerCardSpin, -720 * D, 2).ease(Ease::Linear);
    sound().PlaySound(WarpSound);
    co_await seconds(2);

    // Sends the puppets to each other's side within t seconds. A higher i means a stronger pose,
    // more card spin and more tilt: i = 0 gives 360 degrees and a tilt of -10, i = 3 gives 1440
    // and 80. It flips the outer D, so each call starts from where the last one ended.
    const auto swap = [&](int i, float t) {
        D = -D;
        const float fi = float(i);
        tween::move_local_x(MagicianCollider, -15 * D, t);
        PuppetingMagician(5 * fi, -5 * fi, 5, -D);
        tween::move_local_x(HealerCollider, 15 * D, t);
        PuppetingHealer(5 * fi, -5 * fi, 5, D);
        const float spin = (360 * fi + 360) * D;
        tween::turn_by(MagicianCardSpin, spin, t).ease(Ease::Linear);
        tween::turn_by(HealerCardSpin, -spin, t).ease(Ease::Linear);
        for (const Ref<Transform>& holder : {MagicianCardCenter, HealerCardCenter})
            tween::rotate_local(holder, vec3(30 * fi - 10, 0, 0), t);
        sound().PlaySound(WarpSound);
    };
    for (int i = 0; i < 4; ++i) {
        // The swaps take 2, 1.5, 1 and 0.5 seconds, and are followed by eight more of 0.1 each.
        const float t = 2 - 0.5f * float(i);
        swap(i, t);
        co_await seconds(t);
    }
    ShowAfterImage = true;
    sound().PlaySound(CheerSound);
    for (int series = 0; series < 2; ++series)
        for (int i = 0; i < 4; ++i) {
            swap(i, 0.1f);
            co_await seconds(0.1f);
        }

    D = -D;
    tween::turn_by(MagicianCardSpin, 3600 * D, 6).ease(Ease::Linear);
    tween::turn_by(HealerCardSpin, -3600 * D, 6).ease(Ease::Linear);
    for (const Ref<Transform>& holder : {MagicianCardCenter, HealerCardCenter}) tween::rotate_local(holder, vec3(0), 5);
    tween::move_local_x(MagicianCollider, -35 * D, 0.1f);
    tween::move_local_x(HealerCollider, 35 * D, 0.1f);
    PuppetingMagician(0, 0, 2, -D);
    PuppetingHealer(0, 0, 2, D);
    camera().zoom = 50;
    sound().PlaySound(WarpSound);
    co_await seconds(0.5f);

    // From here the side is fixed and no longer drawn: this value sets the sense of the fire
    // angles and the sides on which the puppets leave.
    D = -1;
    tween::turn_by(SpinCenter, -14400, 5).ease(Ease::Linear);
    // The puppets also turn about themselves, 40 whole turns in opposite senses, which brings them
    // back to the angle they had. The six seconds end together with the wait after the loop.
    tween::turn_by(MagicianCollider, -14400, 6).ease(Ease::Linear);
    tween::turn_by(HealerCollider, 14400, 6).ease(Ease::Linear);
    PuppetingMagician(50, -50, 1, 1);
    PuppetingHealer(50, -50, 1, -1);
    // A hundred steps of 0.05 seconds match the five seconds of SpinCenter's turn. The puppets are
    // put on SpinRight and SpinLeft anew in each step and don't follow in between.
    for (int i = 0; i < 100; ++i) {
        MagicianCollider->set_position(SpinRight->position());
        HealerCollider->set_position(SpinLeft->position());
        // Four seconds in, the holders are sent back to the 90 degrees they began with.
        if (i == 80) {
            ShowAfterImage = false;
            for (const Ref<Transform>& holder : {MagicianCardCenter, HealerCardCenter})
                tween::rotate_local(holder, vec3(90, 0, 0), 1);
        }
        // One fire every 0.2 seconds, 25 in all, each turned 56 degrees further than the last: 0,
        // -56, -112 and so on.
        if (i % 4 == 0) {
            clone(DuoFire, SpinCenter->position(), D * 14 * float(i));
            sound().PlaySound(BulletSound);
        }
        co_await seconds(0.05f);
    }

    co_await seconds(1);
    ShowAfterImage = true;
    tween::move_local_x(MagicianCollider, -45 * D, 1);
    tween::move_local_x(HealerCollider, 45 * D, 1);
    start(FadingMagician(0, 1));
    start(FadingHealer(0, 1));
    PuppetingMagician(0, 0, 2, -D);
    PuppetingHealer(0, 0, 2, D);
    sound().PlaySound(WarpSound);
    co_await seconds(1);

    camera().zoom = 40;
    ShowAfterImage = false;
    // Rest isn't needed here: this pattern runs only in the second phase, where Rest makes no
    // pause, and the after-images are already off.
    start(SelectPattern());
}

// Drops an enemy on alternating sides, x 9 and -9, for the rest of the fight. The effect plays to
// its end before the enemy appears, so a round lasts its duration plus ten seconds.
Routine ParadeDuo::SpawningEnemies() {
    co_await seconds(5);
    bool spawnLeft = dice::flip();
    // Tested once a round, so an effect already playing still brings its enemy after TrueGameOver
    // is set.
    while (!StageManager::instance->TrueGameOver) {
        const vec3 at{spawnLeft ? 9.f : -9.f, 35, 0};
        clone(spawnEffect, at, 0);
        co_await seconds(spawnEffect->duration);
        const Ref<Enemy> dropped = clone(Enemies, at, 0);
        dropped->set_parent(this);
        spawnLeft = !spawnLeft;
        co_await seconds(10);
    }
}

// The closing scene after a lost fight. SelectPattern starts it in place of a pattern and then
// returns, so no attack follows. The two figures fade in, turn their heads to angle 0, then part
// and fade out.
Routine ParadeDuo::GameOverKidnap() {
    MagicianKidnap->set_active(true);
    HealKidnap->set_active(true);
    tween::fade(MagiKidnapSprites, 1, 1);
    tween::fade(HealKidnapSprites, 1, 1);
    sound().PlaySound(WarpSound);
    co_await seconds(2);

    tween::rotate_local(MagicianKidnapHead, 0.f, 1);
    tween::rotate_local(HealKidnapHead, 0.f, 1);
    co_await seconds(2);

    duo::spread(MagicianKidnap, HealKidnap, 30, 1);
    tween::fade(MagiKidnapSprites, 0, 1);
    tween::fade(HealKidnapSprites, 0, 1);
    sound().PlaySound(WarpSound);
}
