/*
 * Times one slam as a chain of tweens whose lengths match the waits between them. The fists' rise
 * and the wheel's turn run together, as do their return and the faces' fade, so the bullets are
 * cloned at the moment the fists have closed in.
 */
#include "game/final/boss/attacks/final_pirate_king_chopping.h"

#include "engine/render/sprite.h"
#include "game/core/managers.h"

DESCRIBE(FinalPirateKingChopping, Faces, Weapons, WarpSound, ImpactSound, ChoppingBullets, BuffedChoppingBullets)

namespace {
// Both loops index Weapons by this count, so the list needs at least eight entries.
constexpr int fists = 8;
}

Routine FinalPirateKingChopping::Chopping() {
    sound().PlaySound(WarpSound);
    tween::fade(Faces, 1, 1);
    co_await seconds(0.75f);

    tween::move_local_y(Faces[0], 0.1f, 0.15f).ease(Ease::InOutQuad).loops(10, Loop::BackAndForth);
    co_await seconds(1);

    // The fists hang on spokes of the wheel, the first child: each rises along its own spoke.
    Object& wheel = *object().children().front();
    tween::fade(Weapons, 1, 1);
    for (int fist = 0; fist < fists; ++fist) tween::move_local_y(Weapons[fist], 7.5f, 1).ease(Ease::OutQuad);
    const float way = dice::flip() ? 1.f : -1.f;
    tween::turn_by(wheel, way * 180, 1).ease(Ease::OutQuad);
    co_await seconds(1);

    for (int fist = 0; fist < fists; ++fist) tween::move_local_y(Weapons[fist], 1, 0.25f).ease(Ease::InQuad);
    tween::fade(Faces, 0, 0.25f);
    // Half the outward turn back: 180 - 90 leaves the wheel 90 degrees from its start.
    tween::turn_by(wheel, way * -90, 0.25f).ease(Ease::InQuad);
    co_await seconds(0.25f);

    sound().PlaySoundSlow(ImpactSound);
    sound().PlaySound(ImpactSound);
    clone(BuffedChoppingBullets, position(), float(dice::whole(0, 360)));
    camera().ShakeCamera(0.5f, 5);
    tween::fade(Weapons, 0, 0.5f);
    co_await seconds(0.5f);
    destroy();
}
