/*
 * Runs physics as part of the world's phases: obstacles are marked in the input phase, everything
 * is solved in the solver phase, and a reset throws the simulation away with its remembered
 * contacts. The simulation is built when a phase first needs it.
 */
#include "engine/physics/step/solids.h"
#include "engine/physics/step/triggers.h"
#include "engine/scene/world.h"

namespace engine::physics {
namespace {

struct Simulation {
    Contacts collisions, overlaps;
    // Takes a reference to `collisions`, which must therefore be declared first.
    Solids solids{collisions};
    Triggers triggers;

    void step() {
        const float duration = timing::step();
        // Comes before the bodies, because moves() goes by the rigs that collect leaves. A body
        // without one drifts on its own.
        solids.collect();
        each<Body>([&](Body& body) {
            body.accelerate(duration);
            if (!solids.moves(body)) body.drift(duration);
        });
        solids.step(duration);
        // Looks after all movement is done, and callbacks run only once both kinds of contact are
        // gathered.
        triggers.find(overlaps);
        collisions.report(&Component::on_collision, nullptr);
        overlaps.report(&Component::on_trigger_enter, &Component::on_trigger_stay);
    }
};

std::unique_ptr<Simulation> running;

Simulation& simulation() {
    if (!running) running = std::make_unique<Simulation>();
    return *running;
}

const world::System mark(world::Phase::Input, [] { simulation().solids.mark_places(); });
const world::System solve(world::Phase::Solver, [] { simulation().step(); });
const world::System forget(world::Phase::Reset, [] { running.reset(); });

} // namespace
} // namespace engine::physics
