/*
 * Turns the terrain into a grid of ground flags and searches it outward from the places on offer,
 * so that a cell holds the cost of the way still to go. The order of calls matters: `survey` lays
 * out the grid, `offer` gathers places on it, and `plan` uses them up and fills in the costs that
 * `way_from` and `next_from` read. As the search runs from the goals towards the hero, one plan
 * also covers the cells around the hero, so ways can be compared from points where it has yet to
 * go.
 */
#include "playtest/bot/chart.h"

#include "engine/physics/collider.h"
#include "engine/physics/tile_grid.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/objects/box.h"
#include "game/stage/objects/secret_way.h"
#include "game/stage/objects/zones.h"

#include <bit>

namespace playtest {
namespace {

/// A little under the true radius, so that a hero resting on a floor is on open ground.
constexpr float hero_radius = 0.9f;
constexpr float widest_view = 260, open_water = 24;
/// How far past the hero a plan goes on, for the dodges that lead away from the way.
constexpr float leeway = 16;
constexpr vec2 hero_speed{10, 7.5f};

constexpr std::array<glm::ivec2, 8> directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

bool stands_still(const Thing& danger) {
    const Ref<Projectile> hazard = danger.collider ? danger.collider->get<Projectile>() : nullptr;
    return hazard && hazard->Melee && danger.top_speed == 0;
}

std::size_t mark_of(const physics::Hull& hull) {
    // One tile map put in the place of another has the same outline.
    std::size_t mark = hull.count + std::bit_cast<std::uintptr_t>(hull.tiles);
    // Corners count in whole units: a shift that leaves the rounded values alone doesn't change
    // the mark, and so causes no redraw.
    for (const vec2 point : hull.outline())
        mark = (mark * 8191 + std::size_t(round_to_int(point.x))) * 8191 + std::size_t(round_to_int(point.y));
    return mark;
}

/// Calls `visit` with a convex shape itself, or with each run of filled cells in the rows of a tile map.
template <class Visit> void each_piece(const physics::Hull& hull, Visit visit) {
    if (!hull.tiles) return visit(hull);
    const glm::ivec2 size = hull.tiles->size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int first = x;
            while (hull.tiles->filled({x, y})) ++x;
            // With cells 2 to 4 filled, `first` is 2 and `x` stops at 5, so one box spans 2 to 5.
            // The inner loop has no bound of its own and needs `filled` to be false past the end
            // of a row.
            if (x == first) continue;
            visit({.count = 4,
                   .points = {hull.tile_corner({first, y}), hull.tile_corner({x, y}), hull.tile_corner({x, y + 1}),
                              hull.tile_corner({first, y + 1})}});
        }
    }
}

bool is_upright_box(const physics::Hull& shape) {
    const vec2 side = glm::abs(shape.points[1] - shape.points[0]);
    const vec2 size = shape.bounds().max - shape.bounds().min;
    return shape.count == 4 && std::min(side.x, side.y) < 0.01f && std::abs(shape.area()) > 0.99f * size.x * size.y;
}

} // namespace

int Chart::index_of(vec2 point) const {
    const glm::ivec2 cell = glm::clamp(point - vec2(origin_) + 0.5f, vec2(0), vec2(size_ - 1));
    return cell.y * size_.x + cell.x;
}

void Chart::mark(const physics::Hull& shape, float margin, Ground ground, vec2 probe_offset) {
    const physics::Bounds bounds = shape.bounds();
    const glm::ivec2 first = glm::max(glm::ceil(bounds.min - margin - probe_offset), area().min) - vec2(origin_);
    const glm::ivec2 last = glm::min(glm::floor(bounds.max + margin - probe_offset), area().max) - vec2(origin_);
    const bool fills_bounds = is_upright_box(shape);
    // `distance` measures a hull of one point from the centre, so the centre has to be set here.
    const Thing thing{.hull = shape, .centre = shape.points[0]};
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (fills_bounds || thing.distance(vec2(origin_) + vec2(x, y) + probe_offset) < margin)
                ground_[y * size_.x + x] |= ground;
}

void Chart::draw(const Collider& collider) {
    if (const auto current = collider.get<PlayerPusher>())
        return currents_.push_back({collider.hull().bounds(), {current->pushX, current->pushY}});
    const auto secret = collider.get<SecretWay>();
    each_piece(collider.hull(), [&](const physics::Hull& piece) {
        if (is_lava(collider)) {
            mark(piece, 1.6f, Lava);
            mark(piece, 4, Risky);
        } else if (collider.get<Box>()) {
            // A crate isn't a Wall: `plan` may lead a way through it at a higher cost, while
            // `blocked` still keeps the hero out.
            mark(piece, hero_radius, Crate);
        } else {
            mark(piece, hero_radius, secret && secret->canGoThrough ? Risky : Wall);
            mark(piece, hero_radius + 1, Tight);
            // The probe half a unit up and right is the middle of a square: a box from 2 to 5
            // marks the points 2, 3 and 4.
            mark(piece, 0.3f, Rock, vec2(0.5f));
        }
    });
}

void Chart::frame(const Sight& sight, vec2 hero) {
    physics::Bounds all{hero, hero};
    for (const Ref<Collider>& collider : sight.terrain) {
        const physics::Bounds bounds = collider->hull().bounds();
        all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
    }
    origin_ = glm::floor(glm::max(all.min - open_water, hero - widest_view));
    size_ = glm::ivec2(glm::ceil(glm::min(all.max + open_water, hero + widest_view))) - origin_ + 1;
    ground_.assign(std::size_t(size_.x * size_.y), 0);
    // The rim lets `plan` and `next_from` look at neighbours without checking bounds, as neither
    // sets out from a wall cell.
    for (int x = 0; x < size_.x; ++x) ground_[x] = ground_[(size_.y - 1) * size_.x + x] = Wall;
    for (int y = 0; y < size_.y; ++y) ground_[y * size_.x] = ground_[y * size_.x + size_.x - 1] = Wall;
}

void Chart::survey(const Sight& sight, vec2 hero) {
    // Starting at 1 differs from the initial `terrain_mark_` of 0, so the first survey draws even
    // without terrain.
    std::size_t mark_now = 1;
    for (const Ref<Collider>& collider : sight.terrain) mark_now += mark_of(collider->hull());
    for (const Thing& danger : sight.dangers)
        if (stands_still(danger)) mark_now += mark_of(danger.hull);
    const bool in_view = area().meets({hero + open_water / 2, hero - open_water / 2});
    if (std::exchange(terrain_mark_, mark_now) == mark_now && in_view) return;

    frame(sight, hero);
    currents_.clear();
    for (const Ref<Collider>& collider : sight.terrain) draw(*collider);
    for (const Thing& danger : sight.dangers)
        if (stands_still(danger)) mark(danger.hull, 1.8f, Risky);
}

vec2 Chart::current_at(vec2 point) const {
    vec2 push{0};
    for (const Current& current : currents_)
        if (current.area.meets({point - hero_radius, point + hero_radius})) push += current.push;
    return push;
}

void Chart::offer(vec2 place, float reluctance, std::uint64_t aim) {
    const int index = index_of(place);
    // Points off the chart land on the rim and are dropped here too. If no offer is left, `plan`
    // answers 0.
    if (ground_[index] & (Wall | Lava)) return;
    offers_.push_back({reluctance + (ground_[index] & Risky ? 6.f : 0.f), index, aim});
}

float Chart::effort(int from, glm::ivec2 direction) const {
    const std::uint8_t ground = ground_[from];
    float effort = direction.x != 0 && direction.y != 0 ? 1.4f : 1;
    if (ground & Tight) effort += 0.6f;
    if (ground & Risky) effort += 4;
    if (ground & Crate) effort += 8;
    if (ground & Lava) effort += 200;
    if (currents_.empty()) return effort;
    // A push of 5 against a sideways step leaves 5 of 10, so the step costs double; a push too
    // strong to beat makes it cost fifty times as much.
    const vec2 headway = hero_speed + current_at(point_of(from)) * vec2(direction);
    const float slowest = std::min(headway.x / hero_speed.x, headway.y / hero_speed.y);
    return effort / std::max(slowest, 0.02f);
}

// A hero hugging a wall may round to a wall cell, from which no way starts, so the eight cells
// around it are tried. If those are walls too, the way stays `far`.
int Chart::nearest_open(vec2 point) const {
    if (!(ground_at(point) & Wall)) return index_of(point);
    for (const glm::ivec2 direction : directions)
        if (!(ground_at(point + vec2(direction)) & Wall)) return index_of(point + vec2(direction));
    return index_of(point);
}

// Dijkstra's search from many sources: each offer starts with its reluctance as its way, and a
// step carries the aim of the offer that it came from.
std::uint64_t Chart::plan(vec2 hero) {
    way_.assign(ground_.size(), far);
    std::vector<Step> open = std::exchange(offers_, {});
    for (const Step& offer : open) way_[offer.index] = std::min(way_[offer.index], offer.way);
    std::make_heap(open.begin(), open.end());

    const int start = nearest_open(hero);
    std::uint64_t aim = 0;
    horizon_ = far;
    // Once the hero's cell is reached at a way of 40, say, the horizon drops from `far` to 56 and
    // the search ends there.
    while (!open.empty() && open.front().way < horizon_) {
        std::pop_heap(open.begin(), open.end());
        const Step step = open.back();
        open.pop_back();
        if (step.way > way_[step.index]) continue;
        if (step.index == start && aim == 0) {
            aim = step.aim;
            horizon_ = step.way + leeway;
        }
        for (const glm::ivec2 direction : directions) {
            // The step is taken backwards: `from` is where a hero would set out in `direction` to
            // arrive here. The two cells at the corner must be open too, or a diagonal would cut
            // through a wall.
            const int beside = step.index - direction.x, from = beside - direction.y * size_.x;
            if ((ground_[from] | ground_[beside] | ground_[from + direction.x]) & Wall) continue;
            if (way_[from] <= step.way + 1) continue;
            const float way = step.way + effort(from, direction);
            if (way >= way_[from]) continue;
            way_[from] = way;
            open.push_back({way, from, step.aim});
            std::push_heap(open.begin(), open.end());
        }
    }
    return aim;
}

// Once a plan has reached the hero, the cap makes straying count for at most 16 units more than
// the hero's cell did then.
float Chart::way_from(vec2 point) const {
    return std::min(way_[nearest_open(point)], horizon_);
}

vec2 Chart::next_from(vec2 point) const {
    int at = nearest_open(point);
    if (ground_[at] & Wall) return point;
    for (int steps = 0; steps < 2; ++steps) {
        int best = at;
        for (const glm::ivec2 direction : directions) {
            const int beside = at + direction.x, to = beside + direction.y * size_.x;
            if (way_[to] < way_[best] && !((ground_[beside] | ground_[to - direction.x]) & Wall)) best = to;
        }
        at = best;
    }
    return point_of(at);
}

} // namespace playtest
