#pragma once

#include "engine/physics/body.h"
#include "engine/physics/step/contacts.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <map>

namespace engine::physics {

/// Keeps the solver's world in line with the solid colliders, and lets it stop the dynamic bodies among them.
/// To the solver, every other solid is an obstacle that stands wherever its object does.
class Solids : private b2ContactListener {
public:
    explicit Solids(Contacts& contacts);

    /// Notes where the obstacles stand. What moves them between now and `step` carries their riders along.
    void mark_places();
    /// Takes in the colliders that came, changed or went.
    void collect();
    bool moves(const Body& body) const { return rigs_.contains(body.serial()); }
    void step(float duration);

private:
    struct Frame {
        vec2 position;
        float angle;

        explicit Frame(const Node& node) : position(node.position()), angle(node.angle()) {}
        vec2 to_local(vec2 point) const;
        vec2 to_world(vec2 point) const;
        bool operator==(const Frame&) const = default;
    };
    /// A body of the solver. Its owner is a dynamic `Body`, or the collider of an obstacle.
    struct Rig {
        Ref<Component> owner;
        Ref<Body> body;
        b2Body* twin;
        Frame placed, marked;
        float reach = 0; ///< of its furthest shape; 0 when it has none
    };
    /// What one collider's fixtures were made from.
    struct Piece {
        Ref<Collider> collider;
        Rig* rig = nullptr;
        Hull hull;
        Layer layer;
        float friction = 0, bounce = 0;
        std::vector<b2Fixture*> fixtures;
        bool present = false;

        bool same_as(const Piece& other) const;
    };

    struct LayerFilter : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    static Piece& piece_of(b2Fixture* fixture);
    Rig& rig_for(Component& owner, Ref<Body> body);
    void collect(Collider& collider);
    void carry_riders();
    void hand_over(Rig& rig);
    void take_back(Rig& rig);
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    Contacts& contacts_;
    LayerFilter filter_;
    b2World world_{b2Vec2_zero};
    std::map<std::uint64_t, Rig> rigs_;     ///< by the owner's serial
    std::map<std::uint64_t, Piece> pieces_; ///< by the collider's stint
};

} // namespace engine::physics
