/*
 * Turns contacts with the player into a Touched call, and gives the derived pickups the shared
 * steps for being taken.
 */
#include "game/stage/pickups/touchable.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Touchable, get, rb, col, getSounds, getEffect)

void Touchable::on_collision(Collider& other) {
    if (!get && other.tag() == "Player" && StageManager::Member()) Touched();
}

void Touchable::Take() {
    // Overrides of Touched rely on this flag: without it, a further contact could call them again.
    get = true;
    col->set_enabled(false);
    if (!rb) return;
    rb->gravity_scale = 0;
    rb->halt();
}

void Touchable::ShowGetEffect() const {
    if (getEffect) clone(getEffect, position());
}

void Touchable::Celebrate() const {
    ShowGetEffect();
    for (const Sound& sound : getSounds) SoundManager::instance->PlaySound(sound);
}
