#pragma once

#include "engine/physics/step/contacts.h"

namespace engine::physics {

/// Finds the overlaps in which a trigger takes part. Colliders are sorted by layer, and only layers that meet are
/// compared, so thousands of bullets that pass through one another cost nothing among themselves.
class Triggers {
public:
    void find(Contacts& contacts);

private:
    struct Shape {
        Collider* collider;
        bool trigger;
        Hull hull;
    };
    struct Group {
        std::vector<Bounds> bounds; ///< kept apart from the shapes, to be run through quickly
        std::vector<Shape> shapes;
    };

    static void compare(const Group& few, const Group& many, Contacts& contacts);

    std::array<Group, Layer::max_count> groups_;
};

} // namespace engine::physics
