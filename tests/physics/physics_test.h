#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

/// Writes down the contacts of its object, each by the other object's name.
class ContactProbe : public Component {
public:
    List<std::string> entered, collided;
    int stays = 0;
    std::function<void(Collider&)> answer;

private:
    void on_trigger_enter(Collider& other) override {
        entered.push_back(other.name());
        if (answer) answer(other);
    }
    void on_trigger_stay(Collider&) override { ++stays; }
    void on_collision(Collider& other) override { collided.push_back(other.name()); }
};

class PhysicsTest : public WorldTest {
protected:
    /// `fields` are those of a template, without the braces.
    static Ref<ContactProbe> probe(const std::string& name, const std::string& fields) {
        return spawn(fmt::format("{{name: {}, ContactProbe: {{}}, {}}}", name, fields))->get<ContactProbe>();
    }
    /// A floor whose top is at y = 0.
    static Ref<ContactProbe> floor() {
        return probe("Floor", "at: [0, -1], BoxCollider: {size: [40, 2], layer: Ground}");
    }
    static Ref<ContactProbe> ball(vec2 at, const std::string& body = "") {
        return probe("Ball", fmt::format("at: [{}, {}], Body: {{{}}}, CircleCollider: {{radius: 1, layer: Player}}",
                                         at.x, at.y, body));
    }
    static void run_step() {
        stepped_ = false;
        while (!stepped_) world::frame();
    }

private:
    static inline bool stepped_ = false;
    static inline const world::System watch_{world::Phase::Solver, [] { stepped_ = true; }};
};
