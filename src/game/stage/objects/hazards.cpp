/*
 * Lazer reads its thickness from its y scale each frame, while RotatePattern hands its turning to
 * a tween and times its end with a routine.
 */
#include "game/stage/objects/hazards.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"

DESCRIBE(Lazer, LazerCollider, Bubble, radius)
DESCRIBE(RotatePattern, infiniteRotate, rotation, rotationTime, dieTime, easeToUse)

void Lazer::on_frame() {
    const float thickness = local_scale().y;
    Bubble->emitting = thickness >= 0.25f;
    Bubble->radius = thickness * radius;
    LazerCollider->set_enabled(Bubble->emitting);
}

void RotatePattern::on_start() {
    tween::turn_by(*this, rotation, rotationTime).ease(easeToUse).loops(infiniteRotate ? Tween::forever : 1);
    if (!infiniteRotate) start(Die());
}

Routine RotatePattern::Die() {
    // The wait matches the single loop, so the shrinking begins when the turn is done.
    co_await seconds(rotationTime);
    tween::scale(*this, 0, dieTime);
    destroy_after(dieTime);
}
