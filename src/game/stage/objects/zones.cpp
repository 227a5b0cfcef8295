/*
 * Both zones work by writing to what touches them: one renews a push on the player, the other
 * changes a crate's body on entry.
 */
#include "game/stage/objects/zones.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/player/player.h"

DESCRIBE(PlayerPusher, pushX, pushY)
DESCRIBE(ObjectDragger, Splash, Sound, Gravity)

void PlayerPusher::on_trigger_stay(Collider& other) {
    if (other.tag() != "Player") return;
    Player& member = *other.get<Player>();
    // A zero leaves that axis alone. Player::Steer wears the push off once the member has left.
    if (pushX != 0) member.pushX = pushX;
    if (pushY != 0) member.pushY = pushY;
}

void ObjectDragger::on_trigger_enter(Collider& other) {
    if (other.tag() != "Box") return;
    Body& body = *other.body();
    body.velocity = vec2(0);
    body.gravity_scale = Gravity;
    clone(Splash, body.position(), 0);
    SoundManager::instance->PlaySoundFastHalf(Sound);
}
