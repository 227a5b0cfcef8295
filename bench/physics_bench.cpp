/*
 * Measures a physics step with thousands of moving bullets, once through the engine's whole game
 * frames and once in a bare Box2D world. Both fire the same size of bullet at the same speed from
 * random places in the same arena, so at 2000 bullets the two times can be set side by side. Both
 * also turn the bullets round at a fixed number of steps, which keeps the load steady.
 */
#include "alone.h"
#include "engine/content/library.h"
#include "engine/physics/body.h"
#include "engine/physics/tile_map.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

using namespace engine;

namespace {

constexpr int targets = 20, columns = 80, rows = 40;
// The arena reaches right and down from the origin, hence the negative height.
constexpr vec2 arena(columns* TileMap::cell_size, -rows* TileMap::cell_size);
constexpr float bullet_speed = 20, bullet_radius = 0.5f;
// Bullets turn round this often, so that they stay in the arena however long the run is.
constexpr int steps_per_leg = 25;

// Stays a tenth of the arena away from each edge: columns 8 to 72 of 80.
vec2 somewhere(Dice& dice) {
    return arena * vec2(dice.real(0.1f, 0.9f), dice.real(0.1f, 0.9f));
}

std::string arena_rows() {
    std::string text;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Besides the border, rows 5, 15, 25 and 35 hold ledges six cells wide, starting at
            // columns 0, 16, 32, 48 and 64.
            const bool wall = x == 0 || y == 0 || x == columns - 1 || y == rows - 1;
            text += wall || (y % 10 == 5 && x % 16 < 6) ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

// Whole game frames up to and including a step, so this also pays for the frames between steps.
void PhysicsStep(benchmark::State& state) {
    world::reset();
    Dice dice;
    clone(content::parse_template("{TileMap: {}, TileMapCollider: {layer: Ground}}"))->get<TileMap>()->rows =
        arena_rows();
    const auto target =
        content::parse_template("{Body: {gravity_scale: 0}, CircleCollider: {radius: 1, layer: Player}}");
    for (int count = 0; count < targets; ++count) clone(target, somewhere(dice));
    const auto bullet = content::parse_template(
        fmt::format("{{Body: {{gravity_scale: 0}}, CircleCollider: {{radius: {}, trigger: true, layer: EnemyAttack}}}}",
                    bullet_radius));
    List<Ref<Body>> bullets;
    for (int count = 0; count < state.range(); ++count) {
        bullets.push_back(clone(bullet, somewhere(dice))->get<Body>());
        bullets.back()->velocity = direction_of(dice.real(0, 360)) * bullet_speed;
    }
    int steps = 0;
    for (auto _ : state) {
        // The first bullet serves as the clock: frames run until its position changes, so there
        // must be at least one bullet and it must be moving.
        const vec3 before = bullets[0]->position();
        while (bullets[0]->position() == before) world::frame();
        if (++steps % steps_per_leg == 0)
            for (const auto& body : bullets) body->velocity *= -1;
    }
    world::reset();
}
BENCHMARK_ALONE(PhysicsStep)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The same bullets as sensors of the bare solver, filtered not to meet each other, with nothing else in the world.
void BareSolverStep(benchmark::State& state) {
    // Scales the engine's lengths down for the solver: radius 0.5 becomes 0.125 and speed 20
    // becomes 5.
    constexpr float metres = 0.25f;
    Dice dice;
    b2World solver(b2Vec2_zero);
    b2CircleShape circle;
    circle.m_radius = bullet_radius * metres;
    b2FixtureDef sensor;
    // Box2D copies the shape when a fixture is created, so one circle can serve every bullet.
    sensor.shape = &circle;
    sensor.isSensor = true;
    // Fixtures that share a negative group index never collide in Box2D.
    sensor.filter.groupIndex = -1;
    for (int count = 0; count < state.range(); ++count) {
        const vec2 position = somewhere(dice) * metres;
        const vec2 velocity = direction_of(dice.real(0, 360)) * bullet_speed * metres;
        b2BodyDef bullet;
        bullet.type = b2_dynamicBody;
        bullet.position = {position.x, position.y};
        bullet.linearVelocity = {velocity.x, velocity.y};
        solver.CreateBody(&bullet)->CreateFixture(&sensor);
    }
    int steps = 0;
    for (auto _ : state) {
        solver.Step(timing::step_length, 8, 3);
        if (++steps % steps_per_leg == 0)
            for (b2Body* body = solver.GetBodyList(); body; body = body->GetNext())
                body->SetLinearVelocity(-body->GetLinearVelocity());
    }
}
BENCHMARK_ALONE(BareSolverStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
