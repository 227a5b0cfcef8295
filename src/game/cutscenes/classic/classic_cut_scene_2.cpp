/*
 * Settles the chest when the level ends, and plays the squid scene when ShowCutScene is called.
 * CutSceneShowing is the clock of that scene: it starts one routine for each squid without waiting
 * for it, so their swims overlap, and then saves and clears the level. Each squid routine switches
 * its own squid on and off.
 */
#include "game/cutscenes/classic/classic_cut_scene_2.h"

#include "game/core/motion/tentacle.h"
#include "game/cutscenes/classic/first_clear.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(ClassicCutScene2, chestEffect, fakeChest, Squid1, Squid1Head, Squid1Tentacle, Squid2, Squid2Sprites,
         Squid2Tentacle, Squid3, Squid3Tentacle, ShowCutScene)

namespace {

/// Turns the first pair of arms, and the second pair as their mirror image.
void pose_arms(const List<Ref<Tentacle>>& arms, float first, float second, float time) {
    // Needs at least four arms. A first of -30 and a second of -60 give -30, -60, 60, 30.
    const float angles[] = {first, second, -second, -first};
    for (int index = 0; index < 4; ++index) tween::rotate_local(arms[index], angles[index], time);
}

// Turns the outer two arms one way and the inner two the other: 25 gives 25, -25, -25, 25.
void spread_arms(const List<Ref<Tentacle>>& arms, float angle, float time) {
    const float angles[] = {angle, -angle, -angle, angle};
    for (int index = 0; index < 4; ++index) tween::rotate_local(arms[index], angles[index], time);
}

// The goal is worked out from where the squid is at the call, so successive swims add up. The
// tween is returned so that a caller can set its ease.
Tween swim(const Ref<Transform>& squid, vec3 offset, float time) {
    return tween::move(squid, squid->position() + offset, time);
}

} // namespace

void ClassicCutScene2::on_start() {
    // first_clear runs before the chest routine starts, so the flag is set and the message queued
    // by then.
    start(chest_after_clear(first_clear(game().optionData.ClassicCutscene2Showed, "Classic2"), fakeChest, chestEffect));
}

Routine ClassicCutScene2::CutSceneShowing() {
    co_await seconds(1);
    start(Squiding3());
    co_await seconds(1);
    camera().addY = 10;
    camera().speed = 0.01f;
    co_await seconds(3);
    start(Squiding2());
    co_await seconds(4);
    start(Squiding1());
    // Squiding1 takes 16 seconds, 8 for four strokes, 4 for the wiggles and 4 for two strokes, so
    // the clear comes during its last stroke.
    co_await seconds(15);
    // first_clear set the flag in memory only; this save comes before the level is left.
    game().SaveOptionData();
    screens().GameClear();
}

Routine ClassicCutScene2::Squiding1() {
    Squid1->set_active(true);
    co_await Strokes(4);
    for (int wiggle = 0; wiggle < 2; ++wiggle) {
        tween::scale_x(Squid1Head, 5.5f, 1);
        pose_arms(Squid1Tentacle, -20, -30, 1);
        co_await seconds(1);
        tween::scale_x(Squid1Head, 4.5f, 1);
        pose_arms(Squid1Tentacle, 0, 0, 1);
        co_await seconds(1);
    }
    co_await Strokes(2);
    Squid1->set_active(false);
}

Routine ClassicCutScene2::Strokes(int count) {
    for (int stroke = 0; stroke < count; ++stroke) {
        tween::scale_x(Squid1Head, 6.5f, 1);
        pose_arms(Squid1Tentacle, -30, -60, 1);
        swim(Squid1, {0, -2.5f, 5}, 1);
        co_await seconds(1);
        tween::scale_x(Squid1Head, 3.5f, 1);
        // A time of 0 snaps the arms out, while the body still takes a second to shoot up. With
        // the dip before it, one stroke gains 17.5 - 2.5 = 15 in height.
        pose_arms(Squid1Tentacle, 60, 30, 0);
        swim(Squid1, {0, 17.5f, -15}, 1);
        co_await seconds(1);
    }
}

Routine ClassicCutScene2::Squiding2() {
    constexpr vec3 high_jump{0, 15, -10}, low_jump{0, 10, -5};
    Squid2->set_active(true);
    for (int jump = 0; jump < 4; ++jump) co_await Blink(high_jump);
    tween::fade(Squid2Sprites, 0.75f, 0.5f);
    spread_arms(Squid2Tentacle, 10, 1.5f);
    co_await seconds(1.5f);
    for (int jump = 0; jump < 2; ++jump) co_await Blink(low_jump);
    tween::fade(Squid2Sprites, 0, 0.25f);
    Squid2->set_active(false);
}

// Moves the squid only once it has faded out, so the jump itself isn't seen. One call takes 2
// seconds.
Routine ClassicCutScene2::Blink(vec3 jump) {
    tween::fade(Squid2Sprites, 0, 0.5f);
    spread_arms(Squid2Tentacle, -25, 0.5f);
    co_await seconds(0.5f);
    Squid2->set_position(Squid2->position() + jump);
    tween::fade(Squid2Sprites, 0.75f, 0.5f);
    spread_arms(Squid2Tentacle, 25, 1.5f);
    co_await seconds(1.5f);
}

Routine ClassicCutScene2::Squiding3() {
    Squid3->set_active(true);
    swim(Squid3, {0, 60, -40}, 8);
    Whirl(1440, 8);
    co_await seconds(8);
    Whirl(-90, 2);
    co_await seconds(2);
    swim(Squid3, {0, 30, -15}, 4).ease(Ease::InQuad);
    // This whirl is twice as long as the swim. The squid goes after 4 seconds, half way, so its
    // arms are seen only gaining speed, through 720 of the 1440 degrees.
    Whirl(1440, 8);
    co_await seconds(4);
    Squid3->set_active(false);
}

void ClassicCutScene2::Whirl(float degrees, float time) const {
    for (const Ref<Tentacle>& arm : Squid3Tentacle) tween::turn_by(arm, degrees, time).ease(Ease::InOutQuad);
}
