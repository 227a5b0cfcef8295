#pragma once

#include "engine/physics/hull.h"
#include "game/prelude.h"

#include <unordered_map>

namespace engine {
class Body;
}

namespace playtest {

/// A shape in the world, and how it is moving.
struct Thing {
    /// A warning has none.
    Ref<Collider> collider;
    /// Its object may be gone by the time that a report needs this.
    std::string name;
    physics::Hull hull;
    /// Of each point of the hull, so that what turns or grows is foreseen too.
    std::array<vec2, physics::Hull::max_points> point_velocities{};
    vec2 centre{0}, velocity{0};
    float fall = 0;
    /// The radius of a circle round `centre` that holds it, and the speed of its fastest point.
    float extent = 0, top_speed = 0;
    /// Of an enemy or a crate.
    int health = 0;

    vec2 centre_in(float seconds) const { return centre + (velocity + vec2(0, fall * seconds / 2)) * seconds; }
    /// From a point to where its outline will be; 0 or less inside.
    float distance(vec2 point, float seconds = 0) const;
};

/// What matters to a player, sorted by what to do about it.
class Sight {
public:
    std::vector<Thing> dangers, enemies, crates, pickups;
    /// Zones that may start something when the hero enters them.
    std::vector<Thing> triggers;
    /// Walls and crates, lava, and currents.
    std::vector<Ref<Collider>> terrain;

    void look(vec2 hero);

private:
    void sort(Collider& collider, vec2 hero);
    Thing follow(Collider& collider);
    Thing follow(const Component& source, const physics::Hull& hull, const Ref<Body>& body);
    void heed_warnings();
    /// Gives a foe that has lately charged a wider berth, as far as it could come before a dodge begins.
    void beware_charges(Thing& foe);
    /// A foe that backs straight off from the hero is winding up a charge back along that line: the line is a danger.
    void foresee_charge(const Thing& foe, vec2 hero);

    std::unordered_map<std::uint64_t, physics::Hull> seen_, seen_before_;
    /// The top speed of each foe's latest charge, and when it was seen.
    std::unordered_map<std::uint64_t, std::pair<float, double>> charges_;
    double last_look_ = 0;
    float since_last_look_ = 0;
};

bool is_lava(const Collider& collider);

} // namespace playtest
