/*
 * Plays one coroutine that on_start() starts and that ends in destroy(), so the whole attack is a
 * fixed timeline of tweens and waits. A tween runs on by itself once called; the co_await after it
 * decides what overlaps it. One coin flip, way, steers both turns, so the final sweep runs against
 * the spin.
 */
#include "game/final/boss/attacks/final_holy_sword_lazer.h"

#include "engine/render/sprite.h"
#include "game/core/managers.h"
#include "game/stage/attacks/projectile.h"

DESCRIBE(FinalHolySwordLazer, Sword, WarpSound, LazerRotater, Sparks, Beams, LazerStartSound, LazerSounds)

Routine FinalHolySwordLazer::LazerAttack() {
    set_local_y(local_position().y - 5);
    co_await next_frame();

    tween::move_local_y(*this, local_position().y + 10, 2.5f);
    tween::fade(Sword, 1, 1);
    sound().PlaySound(WarpSound);
    co_await seconds(1);

    const float way = dice::flip() ? 1.f : -1.f;
    for (const Ref<Transform>& spark : Sparks) spark->set_local_y(1.5f);
    co_await next_frame();

    sound().PlaySoundSlow(LazerStartSound);
    for (const Ref<Transform>& spark : Sparks) {
        tween::scale(spark, 0.1f, 0.5f);
        tween::move_local_y(spark, 0.25f, 1.5f);
    }
    // 3.5 seconds is the sum of the two waits below, so the spin is over when the beams open.
    tween::turn_by(LazerRotater, way * float(720 + dice::whole(0, 90)), 3.5f);
    co_await seconds(1.5f);
    co_await seconds(2);

    camera().TickleCamera(4, 0.5f);
    for (const Ref<Projectile>& beam : Beams) {
        tween::scale_y(beam, 1, 0.1f);
        for (const Sound& clip : LazerSounds) sound().PlaySoundHalf(clip);
        co_await seconds(0.1f);
    }

    co_await seconds(0.5f);
    // Closing begins 3 seconds into this 3.5 second turn, so the first beams shrink while still
    // moving.
    tween::turn_by(LazerRotater, way * -90, 3.5f).ease(Ease::InQuad);
    co_await seconds(3);

    for (int beam = 0; beam < Beams.size(); ++beam) {
        tween::scale(Sparks[beam], 0, 0.1f);
        tween::scale_y(Beams[beam], 0, 0.1f);
        co_await seconds(0.1f);
    }

    tween::fade(Sword, 0, 1);
    co_await seconds(1);
    destroy();
}
