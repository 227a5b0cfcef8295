#pragma once

#include "engine/physics/collider.h"

/// Queries see every collider that is on, solid or trigger, where its object stands right now.
namespace engine::physics {

/// These two give the oldest collider first.
List<Ref<Collider>> overlap_box(vec2 centre, vec2 size, LayerMask mask = {});
List<Ref<Collider>> overlap_circle(vec2 centre, float radius, LayerMask mask = {});

struct Hit {
    Ref<Collider> collider;
    vec2 point;
    float distance;
};
/// One hit for each collider on the ray, the nearest first. One that holds the origin is hit there.
List<Hit> raycast_all(vec2 origin, vec2 direction, float length, LayerMask mask = {});

} // namespace engine::physics
