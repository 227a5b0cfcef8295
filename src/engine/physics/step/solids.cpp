/*
 * Mirrors the solid colliders into a Box2D world, steps it, and copies the results back to the
 * dynamic bodies. A rig pairs a game object with a solver body, and a piece holds the fixtures of
 * one collider on a rig. Collecting brings both up to date and must come before stepping, which
 * carries riders, hands places and speeds to the solver, runs it and reads them back. While it
 * runs, the solver calls back to filter pairs by layer and to note contacts.
 */
#include "engine/physics/step/solids.h"

#include "engine/physics/step/fixtures.h"
#include "engine/scene/world.h"

#include <box2d/b2_contact.h>

namespace engine::physics {
namespace {

constexpr int velocity_iterations = 8, position_iterations = 3;
constexpr float slowest_rebound = 1;
// The least upward part of a surface's normal at which a body counts as standing on it.
constexpr float standing_slope = 0.5f;
// Rounding makes a shape wobble by less than this, and that must not rebuild it.
constexpr float shape_tolerance = 0.005f;

vec2 rotated(vec2 point, float degrees) {
    const vec2 right = direction_of(degrees);
    return right * point.x + vec2(-right.y, right.x) * point.y;
}

} // namespace

// The inverse of to_world: the shift is undone first, then the turn.
vec2 Solids::Frame::to_local(vec2 point) const {
    return rotated(point - position, -angle);
}

vec2 Solids::Frame::to_world(vec2 point) const {
    return position + rotated(point, angle);
}

// Tiles are compared by address. The other side is what the fixtures were built from, not the last
// step's shape, so small changes add up: a radius that grows by 0.001 a step forces a rebuild at
// about the fifth.
bool Solids::Piece::same_as(const Piece& other) const {
    const auto near = [](vec2 a, vec2 b) { return glm::distance(a, b) < shape_tolerance; };
    return rig == other.rig && layer == other.layer && friction == other.friction && bounce == other.bounce &&
           hull.tiles == other.hull.tiles && std::abs(hull.radius - other.hull.radius) < shape_tolerance &&
           std::ranges::equal(hull.outline(), other.hull.outline(), near);
}

Solids::Solids(Contacts& contacts) : contacts_(contacts) {
    // The game moves things under resting bodies all the time, and they must notice.
    world_.SetAllowSleeping(false);
    // The world keeps the bare addresses of this object and its filter, so neither may move while
    // the world lives.
    world_.SetContactListener(this);
    world_.SetContactFilter(&filter_);
}

// The layer is part of what same_as compares, so a collider that changes layer gets new fixtures
// and its pairs are filtered afresh.
bool Solids::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return piece_of(a).layer.meets(piece_of(b).layer);
}

// The pointer is that of the entry in `pieces_`, set when the fixtures were made. A std::map never
// moves its entries, and the fixtures are destroyed before their entry is erased.
Solids::Piece& Solids::piece_of(b2Fixture* fixture) {
    return *reinterpret_cast<Piece*>(fixture->GetUserData().pointer);
}

void Solids::mark_places() {
    // Rigs are cleared out only by the next collect, so one may have lost its owner by now. Rigs
    // with a body are left out because they are riders, not floors.
    for (auto& [serial, rig] : rigs_)
        if (rig.owner && !rig.body) rig.marked = Frame(*rig.owner);
}

Solids::Rig& Solids::rig_for(Component& owner, Ref<Body> body) {
    if (const auto found = rigs_.find(owner.serial()); found != rigs_.end()) return found->second;
    const Frame frame(owner);
    b2BodyDef settings;
    settings.type = body ? b2_dynamicBody : b2_staticBody;
    settings.position = to_metres(frame.position);
    settings.angle = to_radians(frame.angle);
    // Placed and marked both start at the present frame, so a new rig does not count as moved.
    return rigs_.emplace(owner.serial(), Rig{owner, body, world_.CreateBody(&settings), frame, frame}).first->second;
}

void Solids::collect(Collider& collider) {
    Piece wanted{.collider = collider, .hull = collider.hull(), .layer = collider.layer};
    if (!wanted.hull.has_size()) return;
    const Ref<Body> body = collider.body();
    const bool dynamic = body && body->live() && body->type == BodyType::Dynamic;
    // Colliders of one dynamic body share its rig. Any other solid gets a static rig of its own,
    // even if it has a body, which then still supplies friction and bounce.
    Rig& rig = dynamic ? rig_for(*body, body) : rig_for(collider, nullptr);
    wanted.rig = &rig;
    wanted.friction = body ? body->friction : usual_friction;
    wanted.bounce = body ? body->bounce : 0;
    const Frame frame(*rig.owner);
    // Points are kept relative to the rig's owner, so moving or turning it does not change the
    // piece. A point at (3, 4) with radius 1 gives a reach of 5 + 1 = 6.
    for (vec2& point : std::span(wanted.hull.points).first(wanted.hull.count)) {
        point = frame.to_local(point);
        rig.reach = std::max(rig.reach, glm::length(point) + wanted.hull.radius);
    }

    // A stint seen for the first time gets an empty piece here. Its null rig differs from the
    // wanted one, and it has no fixtures to destroy, so the null is not followed.
    Piece& piece = pieces_[collider.stint()];
    if (!piece.same_as(wanted)) {
        // The old fixtures hang on the old rig, which may not be the new one. That rig still
        // exists, since rigs are erased only after every collider has been taken in.
        for (b2Fixture* fixture : piece.fixtures) piece.rig->twin->DestroyFixture(fixture);
        piece = wanted;
        b2FixtureDef settings;
        settings.friction = piece.friction;
        settings.restitution = piece.bounce;
        settings.restitutionThreshold = slowest_rebound * metres_per_unit;
        // This must be the address of the stored piece, as `wanted` is gone when the function
        // returns.
        settings.userData.pointer = reinterpret_cast<std::uintptr_t>(&piece);
        piece.fixtures = make_fixtures(*rig.twin, piece.hull, settings);
    }
    piece.present = true;
}

// Everything is first marked as unused, each solid collider then marks what it needs, and the rest
// is swept out. Pieces go before rigs, because destroying a fixture needs the solver body that its
// rig points to.
void Solids::collect() {
    for (auto& [serial, rig] : rigs_) rig.reach = 0;
    for (auto& [stint, piece] : pieces_) piece.present = false;
    each<Collider>([&](Collider& collider) {
        if (!collider.trigger) collect(collider);
    });
    std::erase_if(pieces_, [](const auto& entry) {
        const Piece& piece = entry.second;
        if (piece.present) return false;
        for (b2Fixture* fixture : piece.fixtures) piece.rig->twin->DestroyFixture(fixture);
        return true;
    });
    std::erase_if(rigs_, [&](const auto& entry) {
        if (entry.second.reach > 0) return false;
        world_.DestroyBody(entry.second.twin);
        return true;
    });
}

// Looks through the contacts left by the previous solver step for a moved obstacle under each
// dynamic body. It has to run before hand_over, which passes the rider's new place on to the
// solver.
void Solids::carry_riders() {
    for (auto& [serial, rider] : rigs_) {
        if (!rider.body) continue;
        for (b2ContactEdge* edge = rider.twin->GetContactList(); edge; edge = edge->next) {
            b2Contact& contact = *edge->contact;
            const bool rider_is_first = contact.GetFixtureA()->GetBody() == rider.twin;
            const Rig& floor = *piece_of(rider_is_first ? contact.GetFixtureB() : contact.GetFixtureA()).rig;
            if (floor.body || !contact.IsTouching() || !contact.IsEnabled()) continue;
            const Frame now(*floor.owner);
            b2WorldManifold touch;
            contact.GetWorldManifold(&touch);
            // The solver's normal points from the first fixture to the second, so it is flipped
            // when the rider is first. An upward part of 0.5 belongs to a slope of 60 degrees.
            if (now == floor.marked || (rider_is_first ? -touch.normal.y : touch.normal.y) < standing_slope) continue;
            const vec3 position = rider.body->position();
            // The rider keeps its place relative to the floor: if that went from (0, 0) to (2, 1)
            // without turning, a rider at (1, 3) lands on (3, 4). A turning floor swings the rider
            // round but leaves its angle alone.
            rider.body->set_position(vec3(now.to_world(floor.marked.to_local(position)), position.z));
            // One floor is enough; a second would carry the rider twice.
            break;
        }
    }
}

void Solids::hand_over(Rig& rig) {
    // `placed` is where the solver last had the rig, so a difference means that something else
    // moved it.
    if (const Frame frame(*rig.owner); frame != rig.placed) {
        rig.twin->SetTransform(to_metres(frame.position), to_radians(frame.angle));
        rig.placed = frame;
    }
    if (!rig.body) return;
    const Body& body = *rig.body;
    const float radius = rig.reach * metres_per_unit;
    // Inertia is that of a disc as wide as the reach: mass 2 and reach 4 give a radius of 1 metre
    // and an inertia of 1. With an inertia of 0 the solver does not turn the body.
    const float inertia = body.freeze_rotation ? 0 : body.safe_mass() * radius * radius / 2;
    const b2MassData mass{body.safe_mass(), b2Vec2_zero, inertia};
    // Set anew each step, since destroying a fixture makes Box2D work out the mass again from the
    // fixtures that remain.
    rig.twin->SetMassData(&mass);
    rig.twin->SetLinearVelocity(to_metres(body.velocity));
    rig.twin->SetAngularVelocity(to_radians(body.angular_velocity));
}

void Solids::take_back(Rig& rig) {
    Body& body = *rig.body;
    body.velocity = to_units(rig.twin->GetLinearVelocity());
    body.angular_velocity = to_degrees(rig.twin->GetAngularVelocity());
    body.set_position(vec3(to_units(rig.twin->GetPosition()), body.position().z));
    // A body that does not spin keeps its exact angle instead of one converted to radians and
    // back.
    if (body.angular_velocity != 0) body.set_angle(to_degrees(rig.twin->GetAngle()));
    // Read back last, so that the next hand_over does not take the solver's own move for someone
    // else's.
    rig.placed = Frame(body);
}

void Solids::step(float duration) {
    carry_riders();
    for (auto& [serial, rig] : rigs_) hand_over(rig);
    world_.Step(duration, velocity_iterations, position_iterations);
    for (auto& [serial, rig] : rigs_)
        if (rig.body) take_back(rig);
}

// Box2D calls this during its step for touching pairs, when its world must not be changed, so
// contacts are only noted here and reported later. Disabling lasts for one step, so can_touch is
// asked again in the next.
void Solids::PreSolve(b2Contact* contact, const b2Manifold*) {
    Collider& one = *piece_of(contact->GetFixtureA()).collider;
    Collider& other = *piece_of(contact->GetFixtureB()).collider;
    if (one.can_touch(other))
        contacts_.add(one, other);
    else
        contact->SetEnabled(false);
}

} // namespace engine::physics
