/*
 * Plays one attack and then removes its own object. BulletAttack and AfterImaging run side by side
 * from the start, linked by ShowAfterImage: the first raises the flag for 1.5 seconds, and the
 * second spawns after-images while it is up. From the first fade to destroy() the attack takes
 * about 8.25 seconds.
 */
#include "game/final/boss/attacks/final_holy_sword_balls.h"

#include "engine/render/sprite.h"
#include "game/core/effects/after_image.h"
#include "game/core/managers.h"

DESCRIBE(FinalHolySwordBalls, Sword, WarpSound, BulletStart, Bullet, DashSound, BulletSound, AfterImage, ShowAfterImage,
         AfterImageInterval)

Routine FinalHolySwordBalls::BulletAttack() {
    sound().PlaySound(WarpSound);
    tween::fade(Sword, 1, 1);
    co_await seconds(1);

    ShowAfterImage = true;
    sound().PlaySoundSlow(DashSound);
    co_await seconds(1.5f);

    ShowAfterImage = false;
    for (int volley = 0; volley < 5; ++volley) {
        tween::shake_rotation(Sword, {.strength = vec3(0, 0, 50), .vibrato = 10, .randomness = 90}, 1);
        clone(Bullet, position() + vec3(0, 1.5f, 0), volley * 72.f);
        // Five sounds with four gaps of 0.05 seconds take 0.2, so with the 0.75 below a new ball
        // comes about every 0.95 seconds.
        for (int ring = 0; ring < 5; ++ring) {
            if (ring > 0) co_await seconds(0.05f);
            sound().PlaySound(BulletSound);
        }
        co_await seconds(0.75f);
    }

    tween::fade(Sword, 0, 1);
    co_await seconds(1);
    destroy();
}

Routine FinalHolySwordBalls::AfterImaging() {
    while (true) {
        if (ShowAfterImage) {
            // The pair starts 5 units to either side and glides back by the same amount, closing
            // in on where the sword stood.
            for (const float side : {-5.f, 5.f}) {
                const Ref<::AfterImage> image = clone(AfterImage, Sword->position(), Sword->angle());
                image->ShowAfterImageReverse(Sword);
                image->Sr->set_position(Sword->position() + vec3(side, 0, 0));
                start(Glide(image, -side));
            }
        }
        co_await seconds(AfterImageInterval);
    }
}

Routine FinalHolySwordBalls::Glide(Ref<::AfterImage> image, float by) {
    co_await next_frame();
    // The image may be gone after the frame's wait, hence the check.
    if (image) tween::move_x(image->Sr, image->Sr->position().x + by, 1);
}
