#include "game/stage/player/self_righting.h"

#include "engine/physics/body.h"
#include "game/stage/player/player.h"

DESCRIBE(SelfRighting)

void SelfRighting::on_frame() {
    const Player& hero = *get<Player>();
    // A hero that is held or tied is posed by whoever holds it.
    if (hero.stop || hero.Binded || std::abs(hero.rb->velocity.x) > 0.5f) return;
    set_local_angle(approach_angle(local_angle(), 0, 9 * timing::delta()));
}
