/*
 * Spins the first face once and shoots from it while it turns, in two stages: a fan at set angles,
 * then 35 shots along the face's current angle. The longest run, 2 + 1.5 + 3.5 seconds, equals the
 * spin's 7, so the spin lasts through the shooting.
 */
#include "game/final/boss/attacks/final_pirate_king_rotate.h"

#include "engine/render/sprite.h"
#include "game/core/managers.h"

DESCRIBE(FinalPirateKingRotate, Faces, WarpSound, BulletSound, RotatingBullet)

Routine FinalPirateKingRotate::Rotating() {
    sound().PlaySound(WarpSound);
    tween::fade(Faces, 1, 1);
    co_await seconds(1);

    const Ref<Sprite> face = Faces[0];
    const float way = dice::flip() ? 1.f : -1.f;
    tween::turn_by(face, way * 7200, 7);
    co_await seconds(dice::real(1, 2));

    // The fan quickens: each pause is shorter than the one before.
    const float fan[][2] = {{0, 0.5f}, {60, 0.4f}, {120, 0.3f}, {180, 0.2f}, {240, 0.1f}};
    for (const auto& [angle, pause] : fan) {
        // With way at -1 the fan mirrors to 0, -60, -120 and so on, following the spin.
        clone(RotatingBullet, face->position(), way * angle);
        sound().PlaySound(BulletSound);
        co_await seconds(pause);
    }
    for (int shot = 0; shot < 35; ++shot) {
        clone(RotatingBullet, face->position(), face->angle());
        sound().PlaySound(BulletSound);
        co_await seconds(0.1f);
    }

    tween::move_local_y(face, 0.1f, 0.15f).ease(Ease::InOutQuad).loops(6, Loop::BackAndForth);
    tween::fade(Faces, 0, 1);
    co_await seconds(1);
    destroy();
}
