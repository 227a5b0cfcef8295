/*
 * Runs a timed sequence in which a sprite takes the beaten sword's place, bursts, flies off and
 * makes room for the chained one, and then offers the treasure. ExplosionCutScene is the spine: it
 * starts LockingTarget beside itself to hold the camera on the sprite and stops it through
 * LockTargetToSword. Burst reads the sprite's colour while a tween is changing it, so that tween
 * has to start before the bursts.
 */
#include "game/cutscenes/lake/sword_cut_scene.h"

#include "game/cutscenes/story/story.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/objects/chain.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/rewards/challenge_reward.h"
#include "game/stage/screens/ui_manager.h"

DESCRIBE(SwordCutScene, enemyColor, coverColor, playerColor, Disables, Sword, Explosion, ExplosionSound, GlassSound,
         HolySound, DashSound, ImpactSound, SwordSprite, PlayerLazer, Light, EndQuennhale, Chains, Debris, EndEnable,
         EndDisable, DebrisBackGround, LockTargetToSword, chestEffect, fakeChest, RewardScreen, ExplosionCutScene,
         GiveKey, GameClear)

namespace {

// Sets fixed values, so the second call, at the end of the scene, changes nothing in the record.
// The first one notes the clear before the long scene plays.
void note_clear() {
    game().gameData.clearChallengeSpecial = true;
    screens().coinText->set_active(true);
}

} // namespace

void SwordCutScene::on_start() {
    note_clear();
    stage().Clear = true;
    start(ExplosionCutScene());
}

void SwordCutScene::Burst() {
    camera().ShakeCamera(1, 5);
    tween::shake_rotation(SwordSprite, {.strength = vec3(0, 0, 30)}, 2);
    tween::shake_position(SwordSprite, {.strength = vec3(5, 5, 0)}, 2);
    const Ref<Object> blast = clone(Explosion, SwordSprite->position(), 0.0f);
    // The sparks take the sword's colour of the moment. With a linear change over 6 seconds and
    // bursts at about 0, 2 and 4 seconds, that is none, a third and two thirds of the way to
    // playerColor.
    for (const Ref<Particles>& sparks : blast->get_in_children<Particles>()) sparks->color = SwordSprite->color;
    sound().PlaySound(ExplosionSound);
    sound().PlaySound(GlassSound);
}

Routine SwordCutScene::ExplosionCutScene() {
    game().FixGameSpeed();
    camera().speed = 0.1f;
    camera().zoom = 40;
    if (const Ref<Player> hero = StageManager::Member())
        for (const Maybe<Skill>& skill : hero->spawnedSkills)
            if (skill) skill->CancelSkill();
    sound().ChangeMusic({});
    set_all_active(Disables, false);
    co_await next_frame();

    for (const Ref<Transform>& on : EndEnable) on->set_active(true);
    for (const Ref<Transform>& off : EndDisable) off->set_active(false);
    DebrisBackGround->set_local_y(-50);
    story::flash(enemyColor, 0.2f);
    // Set before the routine starts, as its loop ends at once on a false flag.
    LockTargetToSword = true;
    start(LockingTarget());
    SwordSprite->set_position(Sword->position());
    SwordSprite->set_local_rotation(Sword->local_rotation());
    tween::color(SwordSprite, playerColor, 6).ease(Ease::Linear);
    for (int bursts = 0; bursts <= 2; ++bursts) {
        Burst();
        co_await seconds(2);
        story::restore_cover(coverColor);
    }
    co_await seconds(1);

    sound().PlaySound(DashSound);
    tween::rotate_local(SwordSprite, 0.0f, 1.5f).ease(Ease::OutElastic);
    co_await seconds(1.5f);

    // This move and the next are relative to where the sprite stands, so the first has to finish:
    // 20 down, then 100 up, ends 80 above the start.
    tween::move_local_y(SwordSprite, SwordSprite->local_position().y - 20, 1);
    co_await seconds(1);

    tween::move_local_y(SwordSprite, SwordSprite->local_position().y + 100, 0.5f);
    PlayerLazer->set_position(SwordSprite->position());
    PlayerLazer->set_active(true);
    sound().PlaySound(ExplosionSound);
    sound().PlaySound(HolySound);
    co_await seconds(0.5f);

    LockTargetToSword = false;
    // Gives LockingTarget a frame to see the flag and stop; otherwise it could turn the camera
    // back to the sprite after the hero is made the target.
    co_await next_frame();

    if (const Ref<Player> hero = StageManager::Member()) camera().target = hero->object();
    camera().zoom = 30;
    co_await seconds(2.5f);

    SwordSprite->set_active(false);
    Light->set_active(true);
    tween::scale_x(Light, 0, 2).ease(Ease::OutElastic);
    EndQuennhale->set_active(true);
    tween::move_local(EndQuennhale, vec3(0, -20, 100), 5).ease(Ease::OutElastic);
    sound().PlaySound(ExplosionSound);
    sound().PlaySound(HolySound);
    sound().PlaySoundSlow(ImpactSound);
    for (const Ref<Transform>& piece : Debris) {
        const float rest = piece->local_position().y;
        // Two loops, out and back, return each piece to its rest height. Height and time are drawn
        // separately, so the pieces move unevenly.
        tween::move_local_y(piece, rest + dice::real(1, 1.5f), dice::real(1, 1.5f)).loops(2, Loop::BackAndForth);
    }
    co_await seconds(1);

    for (const Ref<Chain>& chain : Chains) chain->Bind();
    note_clear();
    co_await story::offer_treasure(game().gameData.lastHale != 0, fakeChest, chestEffect);
}

Routine SwordCutScene::LockingTarget() {
    while (LockTargetToSword) {
        camera().target = SwordSprite->object();
        co_await next_frame();
    }
}

void SwordCutScene::GiveKey() {
    RewardScreen->set_active(true);
}

void SwordCutScene::GameClear() {
    screens().GameClear();
}
