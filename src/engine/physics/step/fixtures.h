#pragma once

#include "engine/physics/hull.h"

#include <box2d/b2_fixture.h>

#include <vector>

namespace engine::physics {

/// The solver caps speed at 2 metres a step and is tuned for things of about a metre, so it gets a smaller world.
inline constexpr float metres_per_unit = 0.25f;

inline b2Vec2 to_metres(glm::vec2 units) {
    return {units.x * metres_per_unit, units.y * metres_per_unit};
}
inline glm::vec2 to_units(b2Vec2 metres) {
    return glm::vec2(metres.x, metres.y) / metres_per_unit;
}

/// Gives a solver body a shape, which is in units around that body. `settings` holds all but the shape.
std::vector<b2Fixture*> make_fixtures(b2Body& body, const Hull& hull, b2FixtureDef settings);

} // namespace engine::physics
