/*
 * Finds every pair of touching colliders in which at least one is a trigger, and notes it as a
 * contact. Each call sorts the colliders into groups by layer, then compares the groups whose
 * layers meet, by bounds first and exact shape second.
 */
#include "engine/physics/step/triggers.h"

#include "engine/scene/world.h"

namespace engine::physics {

void Triggers::find(Contacts& contacts) {
    for (Group& group : groups_) {
        // Clearing keeps the memory of the vectors for the next step.
        group.bounds.clear();
        group.shapes.clear();
    }
    each<Collider>([&](Collider& collider) {
        const Hull hull = collider.hull();
        if (!hull.has_size()) return;
        Group& group = groups_[collider.layer.index];
        group.bounds.push_back(hull.bounds());
        group.shapes.push_back({&collider, collider.trigger, hull});
    });
    for (Layer one; one.index < Layer::max_count; ++one.index) {
        if (groups_[one.index].shapes.empty()) continue;
        // Starting at `one` takes each pair of layers once, including a layer with itself.
        for (Layer other = one; other.index < Layer::max_count; ++other.index) {
            const Group *few = &groups_[one.index], *many = &groups_[other.index];
            // The larger group goes in the inner loop, which runs straight through its bounds: 10
            // shapes against 5000 make 10 long passes rather than 5000 short ones.
            if (few->shapes.size() > many->shapes.size()) std::swap(few, many);
            if (!few->shapes.empty() && one.meets(other)) compare(*few, *many, contacts);
        }
    }
}

void Triggers::compare(const Group& few, const Group& many, Contacts& contacts) {
    const std::span<const Bounds> candidates = many.bounds;
    for (std::size_t i = 0; i < few.shapes.size(); ++i) {
        const Bounds bounds = few.bounds[i];
        // Within one group only later shapes are compared, so three shapes give the pairs 0-1, 0-2
        // and 1-2 and none meets itself.
        for (std::size_t j = &few == &many ? i + 1 : 0; j < candidates.size(); ++j) {
            if (!bounds.meets(candidates[j])) continue;
            const Shape &one = few.shapes[i], &other = many.shapes[j];
            // Pairs of two solids are left to the solver.
            if ((one.trigger || other.trigger) && overlap(one.hull, other.hull) &&
                one.collider->can_touch(*other.collider))
                contacts.add(*one.collider, *other.collider);
        }
    }
}

} // namespace engine::physics
