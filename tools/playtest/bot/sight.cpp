/*
 * Sorts the stage's colliders into dangers, enemies, crates, pickups, triggers and terrain, and
 * measures how they move. `look` empties these lists and fills them anew, and many speeds come
 * from comparing an outline with the one kept from the look before, so a long gap between looks
 * blurs them. Threats that are only expected, such as the lane of a coming charge, a laser about
 * to fire or a telegraph, join the dangers without a collider, so users of that list must allow
 * for a null one.
 */
#include "playtest/bot/sight.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/attacks/melee.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/enemy_parts.h"
#include "game/stage/objects/box.h"
#include "game/stage/objects/hazards.h"
#include "game/stage/objects/zones.h"
#include "game/stage/pickups/touchable.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

namespace playtest {
namespace {

constexpr float bullet_sight = 45;
/// Anything faster has jumped, and will not go on so.
constexpr float fastest_flight = 120;
/// Half the thickness that a laser's warning line is taken to grow to.
constexpr float beam_radius = 1.5f;
constexpr float telegraph_margin = 0.6f;
/// A body that has moved this fast may well do so again, for a while: it is kept as far off as a quarter second of such
/// a charge would bring it, up to a limit: more would drive it into a corner.
constexpr float charge_speed = 18, charge_memory = 5, charge_lead = 0.25f, longest_charge = 8;
/// Backing off at least this fast, and mostly away from the hero, warns of a charge about this long.
constexpr float wind_up_speed = 5, wind_up_straightness = 0.7f, charge_length = 50;

float distance_to_segment(vec2 point, vec2 from, vec2 to) {
    const vec2 span = to - from;
    const float along = glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-6f);
    return glm::distance(point, from + span * clamp01(along));
}

bool hurts_heroes(const Collider& collider) {
    if (const auto bullet = collider.get<Projectile>()) return !bullet->isPlayerProjectile;
    const auto blow = collider.get<Melee>();
    return blow && !blow->isPlayerMelee;
}

Ref<Enemy> owner_of(const Collider& collider) {
    const auto part = collider.get<EnemyParts>();
    return part ? part->centerEnemy : collider.get<Enemy>();
}

} // namespace

bool is_lava(const Collider& collider) {
    return collider.tag() == "Fall" || collider.tag() == "PlayerFall";
}

// The answer is negative inside the shape. The point is moved against the fall, which spares
// moving each corner with it. A point on the same side of all edges is inside, whichever way the
// outline runs; this holds only for convex hulls.
float Thing::distance(vec2 point, float seconds) const {
    if (hull.count == 1) return glm::distance(point, centre_in(seconds)) - hull.radius;
    point.y -= fall * seconds * seconds / 2;
    const auto corner = [&](size_t index) { return hull.points[index] + point_velocities[index] * seconds; };
    float nearest = std::numeric_limits<float>::max();
    size_t on_the_left = 0;
    vec2 from = corner(hull.count - 1);
    for (size_t index = 0; index < hull.count; ++index) {
        const vec2 to = corner(index);
        nearest = std::min(nearest, distance_to_segment(point, from, to));
        on_the_left += physics::cross(to - from, point - from) > 0;
        from = to;
    }
    const bool inside = hull.count > 2 && (on_the_left == 0 || on_the_left == hull.count);
    return (inside ? -nearest : nearest) - hull.radius;
}

Thing Sight::follow(Collider& collider) {
    Thing thing = follow(collider, collider.hull(), collider.body());
    thing.collider = collider;
    return thing;
}

Thing Sight::follow(const Component& source, const physics::Hull& hull, const Ref<Body>& body) {
    Thing thing{.name = source.name(), .hull = hull};
    seen_[source.serial()] = hull;
    const auto before = seen_before_.find(source.serial());
    // Without an earlier outline, or any time between the looks, there is nothing to compare, and
    // the body's velocity stands in.
    const bool known = before != seen_before_.end() && before->second.has_size() && since_last_look_ > 0;
    const bool flies = body && body->type == BodyType::Dynamic && body->velocity != vec2(0);
    if (flies && std::abs(body->velocity.y) > 0.01f) thing.fall = physics::gravity.y * body->gravity_scale;

    for (size_t index = 0; index < hull.count; ++index) {
        vec2 velocity = body ? body->velocity : vec2(0);
        // Points are followed one by one, so turning and growing shapes count too: a corner that
        // moved 0.5 in 0.05 seconds does 10 a second.
        if (known && !flies) velocity = (hull.points[index] - before->second.points[index]) / since_last_look_;
        if (glm::length(velocity) > fastest_flight && !flies) velocity = vec2(0);
        thing.point_velocities[index] = velocity;
        thing.top_speed = std::max(thing.top_speed, glm::length(velocity));
        thing.centre += hull.points[index] / float(hull.count);
        thing.velocity += velocity / float(hull.count);
    }
    for (const vec2 point : hull.outline())
        thing.extent = std::max(thing.extent, glm::distance(point, thing.centre) + hull.radius);
    return thing;
}

void Sight::sort(Collider& collider, vec2 hero) {
    const auto add = [&](std::vector<Thing>& things, int health = 0) {
        if (!collider.hull().has_size()) return;
        things.push_back(follow(collider));
        things.back().health = health;
    };
    if (is_enemy(collider)) {
        if (const Ref<Enemy> enemy = owner_of(collider); enemy && !enemy->isDead) add(enemies, enemy->obscuredHealth);
        if (const auto body = collider.get<HostileBody>(); body && body->obscuredCollisionDamage != 0) {
            add(dangers);
            // `add` skips a hull without size, and then the last danger is something else.
            if (!dangers.empty() && dangers.back().collider.get() == &collider) {
                // The lane is as wide as the foe itself, before the berth of its charges is added.
                const std::size_t foe = dangers.size() - 1;
                // This may append to `dangers` and so move its elements, which is why the foe is
                // looked up by index again afterwards.
                foresee_charge(dangers[foe], hero);
                beware_charges(dangers[foe]);
            }
        }
    } else if (!collider.can_touch(*StageManager::Member()->Col)) {
        return;
    } else if (hurts_heroes(collider)) {
        const physics::Bounds view{hero - bullet_sight, hero + bullet_sight};
        const physics::Hull hull = collider.hull();
        if (!hull.has_size() || !hull.bounds().meets(view)) return;
        add(dangers);
        if (const auto bullet = collider.get<Projectile>(); bullet && bullet->Used && !bullet->Melee) {
            // Waiting for its launch: it may stay, or it may go.
            dangers.push_back(dangers.back());
            dangers.back().velocity = bullet->right() * bullet->launchForce;
            dangers.back().point_velocities.fill(dangers.back().velocity);
            dangers.back().top_speed = std::abs(bullet->launchForce);
        }
    } else if (const auto pickup = collider.get<Touchable>()) {
        if (!pickup->get) add(pickups);
    } else if (!collider.trigger || is_lava(collider) || collider.get<PlayerPusher>()) {
        terrain.emplace_back(collider);
        // A crate goes into both lists: as terrain the chart draws it, and as a crate it can be a
        // target.
        if (const auto crate = collider.get<Box>()) add(crates, crate->Health);
    } else if (!collider.get<ObjectDragger>() && collider.tag() != "EnemyDie" && !collider.hull().tiles &&
               collider.layer != Layer::named("Aura")) {
        add(triggers);
    }
}

void Sight::look(vec2 hero) {
    since_last_look_ = float(timing::now() - std::exchange(last_look_, timing::now()));
    // The last look's outlines become the ones to compare with. This must come before the sorting,
    // which fills `seen_` anew.
    std::swap(seen_, seen_before_);
    seen_.clear();
    for (auto* things : {&dangers, &enemies, &crates, &pickups, &triggers}) things->clear();
    terrain.clear();

    each<Collider>([&](Collider& collider) {
        if (collider.tag() != "Player") sort(collider, hero);
    });
    heed_warnings();
}

void Sight::beware_charges(Thing& foe) {
    auto& [peak, when] = charges_[foe.collider->serial()];
    const double now = timing::now();
    // A charge as fast as the peak or faster renews the memory; a slower one doesn't, so the peak
    // lapses 5 seconds after it was last matched.
    if (foe.top_speed >= charge_speed && foe.top_speed >= peak) {
        peak = foe.top_speed;
        when = now;
    }
    if (now - when > charge_memory) peak = 0;
    // A peak of 24 adds a berth of 6; 40 would add 10 but is held to 8. Radius and extent grow
    // together, since `harm_at` rules things out by their extent first. The foe's entry in
    // `enemies` is a separate copy and keeps its size.
    const float berth = std::min(peak * charge_lead, longest_charge);
    foe.hull.radius += berth;
    foe.extent += berth;
}

void Sight::foresee_charge(const Thing& foe, vec2 hero) {
    const vec2 away = foe.centre - hero;
    const float speed = glm::length(foe.velocity), gap = glm::length(away);
    // Comparing the dot product with 0.7 of speed times gap lets through a retreat within about 45
    // degrees of straight away from the hero.
    if (speed < wind_up_speed || gap < 1e-3f || glm::dot(foe.velocity, away) < wind_up_straightness * speed * gap)
        return;
    // The lane runs against the retreat rather than at the hero: backing off at (6, 0) gives one
    // that reaches 50 units towards negative x.
    const vec2 along = -foe.velocity / speed, side = vec2(-along.y, along.x) * foe.extent;
    const vec2 end = foe.centre + along * charge_length;
    Thing lane{.name = foe.name, .hull = {}};
    for (const vec2 corner : {foe.centre + side, end + side, end - side, foe.centre - side}) lane.hull.add(corner);
    lane.centre = (foe.centre + end) / 2.f;
    // The lane doesn't pass through `follow`, so centre and extent are set by hand; half the
    // length plus the foe's extent covers the corners.
    lane.extent = charge_length / 2 + foe.extent;
    dangers.push_back(lane);
}

void Sight::heed_warnings() {
    const auto warn = [&](const Component& source, physics::Hull hull, float growth) {
        hull.radius += growth;
        // With no body given, speeds come from the change of the outline between looks, so a
        // warning that moves or grows is expected to go on doing so.
        dangers.push_back(follow(source, hull, nullptr));
    };
    each<Lazer>([&](const Lazer& laser) {
        // The warning lasts while the laser has some thickness but its collider is off; once that
        // is enabled, no more is added here.
        if (!laser.LazerCollider->enabled() && laser.local_scale().y > 0.01f)
            warn(laser, laser.LazerCollider->hull(), beam_radius);
    });
    each<Sprite>([&](const Sprite& sprite) {
        if (sprite.tag() != "Telegraph" || sprite.color.a < 0.02f) return;
        physics::Hull hull;
        for (const vec2 corner : sprite.area().corners()) hull.add(sprite.to_world(corner));
        if (hull.has_size()) warn(sprite, hull, telegraph_margin);
    });
}

} // namespace playtest
