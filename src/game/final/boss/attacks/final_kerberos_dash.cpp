/*
 * Drives both dragons with overlapping tweens in local space, where x runs along the warning line
 * because the object is cloned with its angle. Scale, forward rush and sideways drift start
 * together, and StayTime sets the length of the last two before the dragons shrink and the object
 * is destroyed.
 */
#include "game/final/boss/attacks/final_kerberos_dash.h"

#include "game/core/camera/camera_manager.h"
#include "game/core/managers.h"

DESCRIBE(FinalKerberosDash, UpDragon, DownDragon, RoaringSounds, StayTime)

Routine FinalKerberosDash::Dashing() {
    camera().speed = 0.05f;
    camera().zoom = 65;
    // Past a quarter turn the line points leftward, and the dragons flip so as to stay the right way up.
    const float turn = std::fmod(std::fmod(local_angle(), 360.f) + 360.f, 360.f);
    // A local angle of -120 becomes 240 and gives -7; one of -30 becomes 330 and keeps 7.
    const float upright = turn <= 90 || turn > 270 ? 7.f : -7.f;
    for (const Ref<Transform>& dragon : {UpDragon, DownDragon}) {
        tween::scale(dragon, vec3(-7, upright, 0), 0.2f);
        tween::move_local_x(dragon, 400, StayTime).ease(Ease::OutQuad);
    }
    for (const Sound& roar : RoaringSounds) sound().PlaySound(roar);
    camera().TickleCamera(StayTime * 0.5f, 1.5f);
    tween::move_local_y(UpDragon, 15, StayTime * 0.35f).ease(Ease::OutQuad);
    tween::move_local_y(DownDragon, -15, StayTime * 0.35f).ease(Ease::OutQuad);
    co_await seconds(StayTime);

    for (const Ref<Transform>& dragon : {UpDragon, DownDragon}) tween::scale(dragon, 0, 0.2f);
    co_await seconds(0.2f);
    camera().speed = 0.2f;
    destroy();
}
