/*
 * Drives the dragon's pass as a chain of tweens: it unfolds, crosses, flattens and is destroyed.
 * Each stage starts the next on completion, so the object's end depends on the crossing tween
 * finishing.
 */
#include "game/stage/allies/dog_dragon.h"

#include "game/core/camera/camera_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/allies/friend.h"
#include "game/stage/stage_manager.h"

DESCRIBE(DogDragon, Damage, ActualDragon, RoaringSound, StayTime, Shrink, Die)

namespace {
constexpr float size = 7;
constexpr int last_episode_factor = 15;
} // namespace

void DogDragon::on_create() {
    if (StageManager::instance->useUltimateCharacters()) Damage->collisonDamage *= last_episode_factor;
    if (!ActualDragon) return Die();

    // Sent to the left, it is mirrored so as not to fly on its back.
    const bool faces_right = local_angle() <= 90 || local_angle() > 270;
    // The start and the end both scale with StayTime, so the speed stays the same. With 5 seconds
    // it goes from -200 to 400, which is 120 units a second.
    ActualDragon->set_local_x(-40 * StayTime);
    tween::scale(ActualDragon, {-size, faces_right ? size : -size, 0}, 0.2f);
    SoundManager::instance->PlaySound(RoaringSound);
    CameraManager::instance->TickleCamera(StayTime * 0.6f, 0.35f);
    tween::move_local_x(ActualDragon, 80 * StayTime, StayTime).ease(Ease::Linear).on_complete([this] { Shrink(); });
}

void DogDragon::Shrink() {
    // The x scale is kept and y goes to 0, so the dragon folds flat before it goes.
    tween::scale(ActualDragon, {ActualDragon->local_scale().x, 0, 0}, 0.2f).on_complete([this] { Die(); });
}
