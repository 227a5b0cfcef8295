/*
 * A bump by the player opens the wall once: the collider goes first, then the tiles fade over
 * about a second.
 */
#include "game/stage/objects/secret_way.h"

#include "engine/physics/tile_map.h"
#include "game/core/sound/sound_manager.h"

DESCRIBE(SecretWay, canGoThrough, Graphic, Collider, OpenSounds, Revealed, Event)

void SecretWay::on_collision(engine::Collider& other) {
    if (other.tag() == "Player" && canGoThrough && !Revealed) start(GoThrough());
}

Routine SecretWay::GoThrough() {
    // Set before the first wait, so that a further contact can't start a second fade.
    Revealed = true;
    Collider->set_enabled(false);
    Event();
    for (const Sound& sound : OpenSounds) SoundManager::instance->PlaySoundSlow(sound);
    for (int step = 0; step < 100; ++step) {
        Graphic->color.a = 1 - 0.01f * float(step);
        co_await seconds(0.01f);
    }
}
