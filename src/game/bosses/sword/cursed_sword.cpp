/*
 * Runs the sword fight as a chain of routines. The intro starts the first slam, and the slam,
 * bullet and laser attacks each end by starting SelectPattern, which picks the next one from
 * PatternUse and the health left. At half health SelectPattern sets Phase2 and hands over to
 * SpawnAttack, which ends in the endless slash and camera loops instead. Beside this chain,
 * on_frame watches the health and AfterImaging polls ShowAfterImage. The routines share the
 * blade's alpha and the enemy collider, so the order in which they fade, move and arm the sword
 * matters.
 */
#include "game/bosses/sword/cursed_sword.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/effects/after_image.h"
#include "game/core/managers.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "game/stage/objects/chain.h"
#include "game/stage/player/player.h"

DESCRIBE(CursedSword, enemy, enemyCollider, healthText, healthBar, Platforms, bossMusic, enemyColor, coverColor,
         cursedColor, originalColor, CursedSwordBackGround, CursedChainsBackGround, StartEnable, StartDisable,
         NameEvent, DashSound, WarpSound, HolySound, TurnSound, BulletSound, LazerStartSound, PutSounds, LazerSounds,
         BossObjects, LazerRotater, Sparks, Beams, EndCutScene, PutAttack, Debris, Bullet, Chains, ZoomPoints, DogSpawn,
         FallSecond, TurnExplosion, LazerContainer, AfterImage, ShowAfterImage, AfterImageInterval, CenterTarget,
         BackGroundBubble, BubbleBlowY, BubbleBlow)
DESCRIBE(ResentmentDog, Heads, HealthBar, enemy, Bullet, BulletSound, WarmUpTime, BulletDelay)

namespace {

/// Where the dogs come from: three from above, three from the right, three from below, three from the left.
constexpr int dog_posts = 12;
constexpr float dog_approach = 100;

// Whole division groups the posts by three: post 4 gives 4 / 3 = 1, so that dog starts 100 units
// to the right of its post.
vec2 approach_of(int post) {
    switch (post / 3) {
    case 0: return {0, dog_approach};
    case 1: return {dog_approach, 0};
    case 2: return {0, -dog_approach};
    default: return {-dog_approach, 0};
    }
}

/// The angle in degrees of a direction.
float degrees_of(vec2 direction) {
    return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

// The cover is shared with other screens, so a flash is paired with a later restore_cover, which
// hides it and gives back its colour. A fade still running is killed first, or it would go on
// changing the alpha set here.
void flash_cover(Color color, float time) {
    const Ref<Image> cover = screens().Cover;
    tween::kill(cover);
    cover->set_active(true);
    cover->color = color;
    tween::fade(cover, 0, time);
}

void restore_cover(Color color) {
    const Ref<Image> cover = screens().Cover;
    tween::kill(cover);
    cover->set_active(false);
    cover->color = color;
}

// Zeroes the velocity as well as setting stop, so the hero doesn't carry old motion into the
// scene. With no hero it does nothing; free_member undoes the stop.
void freeze_member() {
    if (const Ref<Player> hero = StageManager::Member()) {
        hero->RotateHead(0);
        hero->rb->velocity = {0, 0};
        hero->stop = true;
    }
}

void free_member() {
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = false;
}

void play_all(const List<Sound>& clips) {
    for (const Sound& clip : clips) sound().PlaySound(clip);
}

} // namespace

Ref<Transform> CursedSword::Sword() const {
    return enemy->object();
}

float CursedSword::Share() const {
    return float(enemy->obscuredHealth) / float(enemy->health);
}

void CursedSword::on_start() {
    start(StartScene());
    start(AfterImaging());
}

void CursedSword::on_frame() {
    if (enemy->obscuredHealth >= 1) {
        enemy->SetHealthBar(healthBar, healthText, {2.5f, 0.075f});
        // `halved_` lets HalfHealth start once, though this test holds on every frame until
        // SelectPattern sets Phase2. With a health of 1000 it starts at 500.
        if (!Phase2 && !halved_ && float(enemy->obscuredHealth) <= 0.5f * float(enemy->health)) {
            halved_ = true;
            start(HalfHealth());
        }
        const vec3 above = Sword()->local_position() + vec3(0, 2 * Sword()->local_scale().y, 0);
        healthBar->set_local_position(above);
        healthText->parent()->set_local_position(above + vec3(0, 0.5f, 0));
    }
    // `isDead` is set first so the ending is staged once. The stones and the laser container go
    // off before the end scene comes on, and this component switches itself off last.
    if (enemy->obscuredHealth <= 0 && enemy->active() && enemy->enabled() && !isDead) {
        isDead = true;
        for (const Ref<Transform>& platform : Platforms) platform->set_active(false);
        LazerContainer->set_active(false);
        EndCutScene->set_active(true);
        set_active(false);
    }
}

// Bridges the time between reaching half health and the end of the attack under way, when
// SelectPattern sets Phase2 and the loop stops. The alpha is compared with a margin of 0.01, so a
// new fade starts only when another routine has changed the look.
Routine CursedSword::HalfHealth() {
    // The attack under way may still fade the sword in or arm it; this keeps it out of reach all the same.
    while (!Phase2) {
        enemyCollider->set_enabled(false);
        if (std::abs(enemy->sr[0]->color.a - 0.5f) > 0.01f) {
            FadeLooks(0.5f, 0.5f, 0.5f);
            co_await seconds(0.5f);
        } else {
            co_await next_frame();
        }
    }
}

void CursedSword::FadeLooks(float sword, float display, float time) {
    tween::fade(enemy->sr[0], sword, time);
    tween::fade(healthBar, display, time);
    tween::fade(healthText, display, time);
}

void CursedSword::BubbleBlowY(float power) {
    BackGroundBubble->velocity_multiplier.y = power;
}

void CursedSword::BubbleBlow(float x, float y) {
    BackGroundBubble->velocity_multiplier = {x, y};
}

// The hero, the HUD and the game speed are held from here to the end of the intro, about seven
// seconds later, and all three must be given back before the first slam starts.
Routine CursedSword::StartScene() {
    sound().ChangeMusicCertainTime(bossMusic, 0);
    game().FixGameSpeed();
    screens().Hud->set_active(false);
    freeze_member();
    co_await seconds(0.5f);

    NameEvent->set_active(true);
    co_await seconds(0.5f);

    sound().PlaySoundSlow(WarpSound);
    sound().PlaySoundSlow(DashSound);
    tween::color(CursedSwordBackGround, cursedColor, 3);
    for (const Ref<Sprite>& chain : CursedChainsBackGround) tween::color(chain, cursedColor, 3);
    camera().zoom = 40;
    co_await seconds(3);

    flash_cover(enemyColor, 1);
    // The tint tweens are killed before the colours are put back, or a last step could tint them
    // again.
    tween::kill(CursedSwordBackGround);
    CursedSwordBackGround->color = originalColor;
    for (const Ref<Sprite>& chain : CursedChainsBackGround) {
        tween::kill(chain);
        chain->color = originalColor;
    }
    sound().PlaySound(HolySound);
    sound().PlaySoundSlow(WarpSound);
    sound().PlaySoundSlow(DashSound);
    set_all_active(StartEnable, true);
    set_all_active(StartDisable, false);
    CursedSwordBackGround->set_active(false);
    set_all_active(BossObjects, true);
    for (const Ref<Projectile>& spark : Sparks) tween::move_local_y(spark, 0.5f, 3);
    // The turn ends just as the sparks vanish: waits of 1 and 2 seconds plus the 0.5 second shrink
    // below make 3.5.
    tween::turn_by(LazerRotater, 1485, 3.5f);
    tween::move_local_y(BossObjects[0], 0, 3);
    co_await seconds(1);

    restore_cover(coverColor);
    co_await seconds(2);

    for (const Ref<Projectile>& spark : Sparks) tween::scale(spark, 0, 0.5f);
    game().ApplyGameSpeed();
    free_member();
    screens().Hud->set_active(true);
    camera().addY = 0;
    start(PutSwordAttack());
}

// Chooses one attack and returns; the attack calls back here when it is done. Waiting for a hero
// first means no new attack begins while there is none.
Routine CursedSword::SelectPattern() {
    while (!StageManager::Member()) co_await next_frame();

    const float left = float(enemy->obscuredHealth), most = float(enemy->health);
    if (!Phase2 && left <= 0.5f * most) {
        PatternUse = 0;
        Phase2 = true;
        start(SpawnAttack());
        co_return;
    }
    const bool healthy = left > 0.75f * most;
    // PatternUse goes back to 0 and is then raised to 1, so only the opening round is longer.
    // Above 75% health that gives four ranged attacks and a slam, then three and a slam. Below it,
    // counts 1 and 2 are ranged and 3, 4 and 5 are slams: two ranged attacks, then three slams in
    // a row.
    if (PatternUse < (healthy ? 4 : 3)) {
        start(dice::whole(0, 2) == 0 ? BulletAttack() : LazerAttack());
    } else {
        start(PutSwordAttack());
        if (PatternUse >= (healthy ? 4 : 5)) PatternUse = 0;
    }
    ++PatternUse;
}

// Dips the stone and the sword by the same 3 units in the same time, so the blade rides the stone
// down and back up. The two loops take twice `dip`; both rest heights are read first, so neither
// may still be moving when this is called.
void CursedSword::Land(Ref<Transform> platform, float dip) {
    const Ref<Transform> point = platform->children()[0];
    camera().ShakeCamera(1, 4);
    BubbleBlowY(10);
    clone(PutAttack, point->position(), 90.0f);
    const float rest = platform->local_position().y;
    tween::move_local_y(platform, rest - 3, dip).loops(2, Loop::BackAndForth).on_physics_step();
    play_all(PutSounds);
    const float sword_rest = Sword()->local_position().y;
    tween::move_local_y(Sword(), sword_rest - 3, dip).loops(2, Loop::BackAndForth);
}

Routine CursedSword::Slam(int platform, float speed, float drop, float rise, float dip) {
    const Ref<Transform> stone = Platforms[platform];
    Sword()->set_position(stone->children()[0]->position());
    co_await next_frame();

    // The offsets add up to the same landing height for both kinds of slam: -1 + 8.5 - 6.25 and -5
    // + 12.5 - 6.25 are both 1.25 above the landing point. Change one of them and the blade hangs
    // above the stone or sinks into it.
    Sword()->set_local_y(Sword()->local_position().y - drop);
    co_await next_frame();

    camera().TickleCamera(1, 0.15f);
    tween::move_local_y(Sword(), Sword()->local_position().y + rise, 1.5f * speed);
    sound().PlaySound(WarpSound);
    FadeLooks(1, 1, 0.2f);
    co_await seconds(0.25f * speed);

    // Armed only after the 0.2 second fade-in, even at speed 1, where the wait is 0.25 seconds.
    // This wait and the next add up to the 1.5 * speed of the rise, so the drop starts from the
    // top.
    enemyCollider->set_enabled(true);
    co_await seconds(1.25f * speed);

    tween::move_local_y(Sword(), Sword()->local_position().y - 6.25f, 0.2f).ease(Ease::Linear);
    co_await seconds(0.2f);

    Land(stone, dip);
    for (const Ref<Transform>& piece : Debris) {
        const float rest = piece->local_position().y;
        // A bounce lasts 0.6 to 1 second up and down, so every piece is back at rest before the
        // wait below ends and a later slam reads its height again.
        tween::move_local_y(piece, rest + dice::real(0.1f, 0.5f), dice::real(0.3f, 0.5f)).loops(2, Loop::BackAndForth);
    }
    co_await seconds(1);
}

// The sword is disarmed and faded out before Slam moves it, so the jump to another stone isn't
// seen. The first slam goes to stone 0 at half the pace, with a rise of 3 seconds instead of 1.5;
// later ones draw any stone.
Routine CursedSword::PutSwordAttack() {
    const bool first = !FirstPut;
    enemyCollider->set_enabled(false);
    FadeLooks(0, 0, 0.5f);
    co_await seconds(0.5f);

    const int platform = first ? 0 : dice::whole(0, Platforms.size());
    co_await Slam(platform, first ? 2.0f : 1.0f, first ? 1.0f : 5.0f, first ? 8.5f : 12.5f, 0.5f);
    FirstPut = true;
    start(SelectPattern());
}

// After-images for 1.5 seconds give the warning. Then five volleys leave 0.75 seconds apart, at 0,
// 72, 144, 216 and 288 degrees, and at 75% health or more the hero gets another second of rest.
Routine CursedSword::BulletAttack() {
    sound().PlaySoundSlow(DashSound);
    ShowAfterImage = true;
    co_await seconds(1.5f);

    ShowAfterImage = false;
    for (int k = 0; k < 5; ++k) {
        clone(Bullet, Sword()->position() + vec3(0, 1.5f, 0), float(k * 72));
        for (int ring = 0; ring < 5; ++ring) {
            sound().PlaySound(BulletSound);
            co_await seconds(0.05f);
        }
        co_await seconds(0.5f);
    }
    if (Share() >= 0.75f) co_await seconds(1);
    start(SelectPattern());
}

Routine CursedSword::LazerAttack() {
    const float direction = dice::whole(0, 2) == 0 ? -1.0f : 1.0f;
    for (const Ref<Projectile>& spark : Sparks) spark->set_local_y(1.5f);
    co_await next_frame();

    sound().PlaySoundSlow(LazerStartSound);
    for (const Ref<Projectile>& spark : Sparks) {
        tween::scale(spark, 0.1f, 0.5f);
        tween::move_local_y(spark, 0.25f, 1.5f);
    }
    // Two full turns plus 0 to 89 degrees make the angle where the beams open hard to foresee. The
    // waits of 1.5 and 2 seconds match the 3.5 of the turn, so the wheel stands still when they
    // do.
    tween::turn_by(LazerRotater, direction * float(720 + dice::whole(0, 90)), 3.5f);
    co_await seconds(1.5f);

    // The sparks start to hurt once they have been drawn in to 0.25, two seconds before the first
    // beam opens.
    for (const Ref<Projectile>& spark : Sparks) spark->col->set_enabled(true);
    co_await seconds(2);

    for (const Ref<Projectile>& beam : Beams) {
        tween::scale_y(beam, 1, 0.1f);
        for (const Sound& clip : LazerSounds) sound().PlaySoundHalf(clip);
        co_await seconds(0.1f);
    }
    co_await seconds(0.5f);

    // The sweep runs against the spin-up and gathers speed. After 3 of its 3.5 seconds the easing
    // has covered (3 / 3.5)² of the way, about 66 of the 90 degrees, and the beams begin to close.
    tween::turn_by(LazerRotater, direction * -90, 3.5f).ease(Ease::InQuad);
    co_await seconds(3);

    for (const Ref<Projectile>& spark : Sparks) spark->col->set_enabled(false);
    for (int beam = 0; beam < Beams.size(); ++beam) {
        // Sparks are indexed by beam here, so there must be at least as many sparks as beams.
        tween::scale(Sparks[beam], 0, 0.1f);
        tween::scale_y(Beams[beam], 0, 0.1f);
        co_await seconds(0.1f);
    }
    if (Share() >= 0.75f) co_await seconds(1);
    start(SelectPattern());
}

// Carries the fight from the first half to the second and never returns to SelectPattern. The
// collider stays off from here until the chains burst, so the dogs have to be beaten first.
Routine CursedSword::SpawnAttack() {
    enemyCollider->set_enabled(false);
    FadeLooks(0, 0, 0.5f);
    co_await seconds(0.5f);

    const Ref<Transform> first = Platforms[0];
    Sword()->set_position(first->children()[0]->position());
    co_await next_frame();

    camera().TickleCamera(1, 0.15f);
    // Ends 1.25 above the stone like a common slam: 7.5 - 6.25, with no lowering beforehand.
    tween::move_local_y(Sword(), Sword()->local_position().y + 7.5f, 1.5f);
    sound().PlaySound(WarpSound);
    FadeLooks(0.5f, 1, 1);
    co_await seconds(1.5f);

    tween::move_local_y(Sword(), Sword()->local_position().y - 6.25f, 0.2f).ease(Ease::Linear);
    co_await seconds(0.2f);

    Land(first, 0.2f);
    co_await seconds(1);

    for (const Ref<Chain>& chain : Chains) chain->Bind();
    camera().TickleCamera(3.5f, 0.25f);
    tween::fade(enemy->sr[0], 0.5f, 3.5f);
    for (const Ref<Chain>& chain : Chains) chain->Fade(0.5f);
    co_await seconds(3.5f);

    camera().zoom = 50;
    dogs_.clear();
    for (int post = 0; post < std::min(ZoomPoints.size(), dog_posts); ++post) {
        const vec3 spot = ZoomPoints[post]->position();
        const Ref<ResentmentDog> dog = clone(DogSpawn, spot + vec3(approach_of(post), 0), 0.0f);
        tween::move(dog, spot, 1.5f);
        dogs_.push_back(dog);
        co_await seconds(0.1f);
    }
    // A dog that is gone, inactive or disabled counts as beaten. With no zoom points the list is
    // empty and the wait ends at once.
    co_await until([this] {
        return std::ranges::none_of(
            dogs_, [](const Ref<ResentmentDog>& dog) { return dog && dog->active() && dog->enabled(); });
    });

    for (const Ref<Transform>& platform : Platforms) {
        platform->children()[1]->set_active(true);
        tween::move_local_y(platform, -30, 30).ease(Ease::Linear).on_physics_step();
    }
    flash_cover(enemyColor, 1);
    camera().ShakeCamera(1, 3.5f);
    set_all_active(StartEnable, false);
    FallSecond->set_active(true);
    const Ref<Sprite> blade = enemy->sr[0];
    // The fade to half alpha is stopped before the blade is made solid, or it could overwrite the
    // new value.
    tween::kill(blade);
    blade->color.a = 1;
    blade->order = 6;
    for (const Ref<Chain>& chain : Chains) chain->Release();
    enemyCollider->set_enabled(true);
    enemy->changeScaleWhenHit = 0.9f;
    camera().speed = 0.01f;
    camera().zoom = 50;
    co_await seconds(1.5f);

    restore_cover(coverColor);
    ShowAfterImage = true;
    // Growing takes 7 seconds and the waits below add up to 6, so the sword reaches full size
    // during the first turn toward the hero.
    tween::scale(Sword(), 2.5f, 7);
    camera().TickleCamera(2.5f, 0.1f);
    co_await seconds(2.5f);

    camera().TickleCamera(2.5f, 0.25f);
    co_await seconds(2.5f);

    ShowAfterImage = false;
    co_await seconds(1);

    start(SwordSlashAttacking());
    camera().speed = 0.05f;
    start(LockTarget());
}

// Turns, draws back, dashes, about every three seconds, and never ends by itself. Without a hero
// it bobs in place; `turned_over` keeps the flip to 180 degrees from being repeated on each bob,
// and a finished dash clears it.
Routine CursedSword::SwordSlashAttacking() {
    camera().speed = 0.1f;
    bool turned_over = false;
    while (true) {
        const Ref<Player> hero = StageManager::Member();
        if (!hero) {
            if (!turned_over) {
                turned_over = true;
                tween::rotate(Sword(), 180, 1).ease(Ease::OutBounce);
                sound().PlaySound(WarpSound);
            }
            const float rest = Sword()->local_position().y;
            tween::move_local_y(Sword(), rest - 2, 1).ease(Ease::InOutQuad).loops(2, Loop::BackAndForth);
            co_await seconds(2);
            continue;
        }
        const vec2 away = vec2(Sword()->position()) - vec2(hero->position());
        // With the hero straight below, `away` is (0, 1): 90 + 90 gives 180 degrees, the same pose
        // the sword takes when there is no hero.
        tween::rotate(Sword(), degrees_of(away) + 90, 1).ease(Ease::OutBounce);
        const float distance = glm::length(away);
        // The direction is fixed here and not updated, which leaves the hero 2.5 seconds to step
        // out of the line. When both stand on one spot it is zero, which avoids a division by
        // zero, and the sword stays where it is.
        const vec2 toward = distance < 0.00001f ? vec2(0) : -away / distance;
        sound().PlaySound(TurnSound);
        co_await seconds(1);

        sound().PlaySound(WarpSound);
        tween::move(Sword(), Sword()->position() - vec3(30.0f * toward, 0), 1.5f);
        co_await seconds(1.5f);

        // Having drawn back 30, the dash of 80 ends 50 units beyond where the sword started. The
        // blast is placed after half the dash time, at the sword's position then.
        tween::move(Sword(), Sword()->position() + vec3(80.0f * toward, 0), 0.1f);
        co_await seconds(0.05f);

        for (const Sound& clip : PutSounds) sound().PlaySoundFast(clip);
        const Ref<Object> blast = clone_under(TurnExplosion, LazerContainer);
        blast->set_position(Sword()->position());
        blast->set_angle(Sword()->angle() + 90);
        BubbleBlow(5 * toward.x, 5 * toward.y);
        camera().ShakeCamera(1, 4);
        co_await seconds(0.5f);
        turned_over = false;
    }
}

// Keeps the camera's target a quarter of the way from the hero to the sword: with the hero at x 0
// and the sword at 40 it sits at 10. With no hero it follows the sword.
Routine CursedSword::LockTarget() {
    while (true) {
        const Ref<Player> hero = StageManager::Member();
        const vec3 sword = Sword()->position();
        const vec3 aim = hero ? hero->position() + 0.25f * (sword - hero->position()) : sword;
        CenterTarget->set_position({aim.x, aim.y, 0});
        camera().target = CenterTarget;
        co_await next_frame();
    }
}

Routine CursedSword::AfterImaging() {
    while (true) {
        if (ShowAfterImage) {
            const Ref<Sprite> blade = enemy->sr[0];
            // The `::` is needed because the field AfterImage hides the class of that name here.
            const Ref<::AfterImage> left = clone(AfterImage, blade->position()),
                                    right = clone(AfterImage, blade->position());
            left->ShowAfterImageReverse(blade);
            right->ShowAfterImageReverse(blade);
            left->set_position(blade->position() - vec3(5, 0, 0));
            right->set_position(blade->position() + vec3(5, 0, 0));
            co_await next_frame();
            // The copies start 5 units to either side and close in on the blade's place within a
            // second. One may be gone after the frame in between, hence the checks.
            if (left) tween::move_x(left, left->position().x + 5, 1);
            if (right) tween::move_x(right, right->position().x - 5, 1);
        }
        co_await seconds(AfterImageInterval);
    }
}

void ResentmentDog::on_frame() {
    const float share = float(enemy->obscuredHealth) / float(enemy->health);
    HealthBar->set_local_scale({share * 3, 0.1f, 0});
}

Routine ResentmentDog::Fire() {
    List<float> spins;
    for (const Ref<Transform>& head : Heads) {
        const float spin = dice::whole(0, 2) == 0 ? -1.0f : 1.0f;
        spins.push_back(spin);
        tween::turn_by(head, spin * 720, WarmUpTime).ease(Ease::InQuad);
    }
    co_await seconds(WarmUpTime);

    // Each head goes on in the direction drawn for it in the warm-up, so `spins` must keep the
    // order of Heads.
    for (int head = 0; head < Heads.size(); ++head)
        tween::turn_by(Heads[head], spins[head] * 720, WarmUpTime)
            .ease(Ease::Linear)
            .loops(Tween::forever, Loop::Incremental);
    const float turn = dice::whole(0, 2) == 0 ? -1.0f : 1.0f;
    angle_ = 31 * turn;
    // 930 is two full turns and 210 degrees. From 31 the shots go to 241, 91, 301 and so on, and
    // come back to 31 after twelve. The angle moves on even when no hero is there and no bullet is
    // fired.
    const float step = 930 * turn;
    while (true) {
        if (StageManager::Member()) {
            clone(Bullet, position(), angle_);
            sound().PlaySound(BulletSound);
        }
        co_await seconds(BulletDelay);
        angle_ += step;
    }
}
