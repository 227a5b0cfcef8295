#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}
class AfterImage;

/// The holy sword, called back by the final boss: it shimmers in a blur of after-images, then shakes out five balls
/// of light, one a fifth of a turn after the other.
class FinalHolySwordBalls : public Component {
public:
    Ref<Sprite> Sword;
    Sound WarpSound;
    MaybeTemplate<Object> BulletStart;
    Template<Object> Bullet;
    Sound DashSound, BulletSound;
    Template<::AfterImage> AfterImage;
    bool ShowAfterImage = false;
    float AfterImageInterval = 0.1f;

private:
    void on_start() override {
        start(BulletAttack());
        start(AfterImaging());
    }
    Routine BulletAttack();
    Routine AfterImaging();
    Routine Glide(Ref<::AfterImage> image, float by);
};
