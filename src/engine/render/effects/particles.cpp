/*
 * Simulates particles mostly from their age: emit settles the random values at birth, and speck_of
 * works out place, size and colour when they are asked for. Only the pull of fields and the wind
 * are summed from step to step. Once a frame the step system gathers the fields and then advances
 * each system, which moves clock_, pulls what lives and emits what has come due; draw later turns
 * the specks into quads. Births, bursts and deaths are all times on clock_, which play and clear
 * never set back.
 */
#include "engine/render/effects/particles.h"

#include "engine/render/draw_list.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/geometry.h"

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

/// An object that goes further than this in a frame has been put somewhere else, and leaves nothing on the way.
constexpr float longest_stride = 10;
// Beyond any time a clock reaches, yet finite, so adding it to a time simply puts that time out of
// reach.
constexpr double never = 1e30;

/// Systems are seeded in the order of their first play: the same in each run, and apart from the game's dice.
std::uint64_t systems_seeded = 0;

const world::System reseed(world::Phase::Reset, [] { systems_seeded = 0; });

/// The fields at work in this frame.
std::vector<const ParticleField*> fields;

// The fields must be listed before the systems advance, because pull reads this list.
const world::System step(world::Phase::Effects, [] {
    fields.clear();
    each<ParticleField>([](const ParticleField& field) { fields.push_back(&field); });
    each<Particles>([](Particles& system) { system.advance(); });
});

// Signs are dropped, so a mirrored object doesn't get negative sizes: a scale of (2, -4) gives 3.
float flat_scale(const Pose& pose) {
    return (std::abs(pose.scale.x) + std::abs(pose.scale.y)) / 2;
}

/// 0 to 1 over the first `length` of a lifetime.
float ramp(float share, float length) {
    // A length of 0 fails the comparison and gives 1, so it is never divided by.
    return share < length ? share / length : 1;
}

} // namespace

DESCRIBE(ParticleField, strength, radius)

DESCRIBE_DERIVED(Particles, Graphic, image, order, additive, duration, delay, loop, prewarm, remove, emitting, burst,
                 rate, rate_per_unit, limit, playback_speed, radius, on_edge, area, world_space, endless, lifetime,
                 speed, direction, spread, drag, gravity, wobble, velocity_multiplier, gust, tilt, spin, align, stretch,
                 start_size, size_spread, growth, palette, end_color, tint, fade_in, fade_out, play, clear, count,
                 finished)

void Particles::on_enable() {
    dice_ = Dice(++systems_seeded << 32);
    clear();
    play();
}

void Particles::play() {
    // The first particles wait for the end of the frame, so whoever made the object can still colour and scale it.
    playing_ = fresh_ = true;
    next_burst_ = began_ = clock_ + delay;
}

void Particles::clear() {
    particles_.clear();
    // Nothing is left to wait for, so draw returns at once and finished depends on playing_ alone.
    last_death_ = clock_;
}

int Particles::count() const {
    // Dead particles stay in the list until emit clears them out, so its size would be too high.
    return int(
        std::ranges::count_if(particles_, [&](const Particle& one) { return one.birth + one.lifetime > clock_; }));
}

bool Particles::finished() const {
    return !playing_ && clock_ >= last_death_;
}

void Particles::advance() {
    if (std::exchange(fresh_, false)) {
        // Measured from here, a move made between play and this first frame earns no particles
        // from rate_per_unit.
        last_position_ = position();
        // Births are spread over the step, so a single step as long as the longest lifetime leaves
        // particles of many ages.
        if (prewarm) run(lifetime.y);
    }
    run(timing::delta() * std::max(playback_speed, 0.0f));

    if (!remove || !finished()) return;
    const auto busy = [](const Ref<Particles>& layer) { return layer->live() && !layer->finished(); };
    if (std::ranges::none_of(get_in_children<Particles>(), busy)) destroy();
}

void Particles::pull(float seconds) {
    const Pose frame = world_space ? Pose{} : pose();
    for (Particle& particle : particles_) {
        const float age = float(clock_ - particle.birth);
        if (age < 0 || age >= particle.lifetime) continue;
        const vec2 at = vec2(speck_of(particle, age, frame).position);
        for (const ParticleField* field : fields) {
            const vec2 toward = vec2(field->position()) - at;
            const float distance = glm::length(toward);
            // Almost at the centre there is no usable direction, and the division below would blow
            // up.
            if (distance < 1e-4f || (field->radius > 0 && distance > field->radius)) continue;
            // Speed changes first and the offset follows from it: a strength of 20 over 0.05
            // seconds adds 1 unit a second, and so 0.05 units in this step.
            particle.pull_speed += toward / distance * field->strength * seconds;
        }
        particle.pulled += particle.pull_speed * seconds;
    }
}

void Particles::run(float seconds) {
    const double from = std::max(clock_, began_), end = loop ? never : began_ + duration;
    clock_ += seconds;
    if (!fields.empty() && seconds > 0) pull(seconds);
    // A running total for the whole system. Each particle notes it at birth and later drifts by
    // the difference, so it feels only the wind of its own lifetime.
    blown_ += velocity_multiplier * gust * seconds;
    if (!playing_ || clock_ < began_) return;
    // The step that passes the end still gets through to emit its last part, since the old value
    // was tested above.
    playing_ = clock_ < end;

    const vec3 here = position(), before = std::exchange(last_position_, here);
    // A long step makes up every burst it passed, each with its own birth time. Without a loop, or
    // with a duration of 0, the next one moves out of reach, which also ends this loop. Bursts
    // that pass while emitting is off are lost.
    for (; next_burst_ <= clock_; next_burst_ += loop && duration > 0 ? duration : never)
        for (int made = 0; emitting && made < burst; ++made) emit(next_burst_, here);
    if (!emitting) return;

    // Only the part of the step between start and end counts. With a duration of 1, a step from
    // 0.75 to 1.25 has a span of 0.25; a rate of 10 then earns 2.5 particles, so two are made and
    // 0.5 is carried over.
    const double span = std::max(std::min(clock_, end) - from, 0.0);
    const float stride = glm::distance(before, here);
    const bool jumped = stride > longest_stride;
    owed_ += std::max(rate, 0.0f) * float(span) + (jumped ? 0 : rate_per_unit * stride);
    const int due = std::min(floor_to_int(owed_), limit);
    // The whole part goes even when `limit` cut it down, so no backlog builds up.
    owed_ -= std::floor(owed_);
    for (int made = 1; made <= due; ++made) {
        // Four particles get 0.25, 0.5, 0.75 and 1, which spaces them evenly in time and along the
        // way, the last one at the present place.
        const float share = float(made) / float(due);
        emit(from + span * share, jumped ? here : blend(before, here, share));
    }
}

void Particles::emit(double birth, vec3 source) {
    // The dead are swept out only when the list would have to grow or is at its limit, which
    // spares a scan at every birth.
    if (particles_.size() == particles_.capacity() || int(particles_.size()) >= limit)
        std::erase_if(particles_, [&](const Particle& one) { return one.birth + one.lifetime <= clock_; });
    if (int(particles_.size()) >= limit) return;

    const auto within = [&](vec2 range) { return dice_.real(range.x, range.y); };
    const auto around_zero = [&](float width) { return dice_.real(-width / 2, width / 2); };
    // A full circle flies outward; a narrower fan starts anywhere in the circle.
    const float heading = direction + around_zero(spread);
    const vec2 outward = direction_of(spread >= 360 || on_edge ? heading : around_zero(360));
    // The root spreads them evenly over the disc. Without it half of them would fall within half
    // the radius, which is just a quarter of the area.
    const float distance = radius * (on_edge ? 1 : std::sqrt(dice_.real(0, 1)));

    // The initialisers run in the order written and draw from dice_ as they go, so reordering them
    // changes what a given seed produces.
    Particle& particle = particles_.emplace_back(Particle{
        .birth = birth,
        .lifetime = within(lifetime),
        .size = start_size * (1 - dice_.real(0, size_spread)),
        .scale = 1,
        .spin = within(spin),
        .phase = dice_.real(0, 2 * pi),
        .origin = vec3(outward * distance, 0) + vec3{around_zero(area.x), around_zero(area.y), around_zero(area.z)},
        .rotation = vec3(0, 0, within(tilt)) - turned_,
        .velocity = direction_of(heading) * within(speed),
        .blown_before = blown_,
        .color = palette.empty() ? color : color * palette[dice_.whole(0, palette.size())],
    });
    // The object's pose is applied once, now, because later steps use an identity frame for these.
    // The scale is kept apart, as that frame no longer holds it.
    if (world_space) {
        particle.origin = source + pose().basis * particle.origin;
        particle.velocity = pose().basis * vec3(particle.velocity, 0);
        particle.scale = flat_scale(pose());
    }
    last_death_ = std::max(last_death_, birth + particle.lifetime);
}

// Depends on age rather than on earlier calls, apart from the sums of wind and pull. The sway
// takes off its value at age 0, so that a particle starts exactly at its origin.
Particles::Speck Particles::speck_of(const Particle& particle, float age, const Pose& frame) const {
    const float scale = particle.scale * flat_scale(frame), share = age / particle.lifetime;
    // Drag makes speed decay exponentially, and the way flown is its integral, which nears 1 /
    // drag: at a speed of 10 and a drag of 2 it stays below 5 units.
    const float slowed = drag > 0 ? std::exp(-drag * age) : 1, flown = drag > 0 ? (1 - slowed) / drag : age;
    // Gravity, wind and sway keep the world's directions, however the object is turned.
    const vec2 drift = gravity * (age * age / 2) + vec2(blown_ - particle.blown_before) +
                       vec2(wobble * (std::sin(particle.phase + age * 2.5f) - std::sin(particle.phase)), 0);

    Speck speck;
    speck.position =
        frame.apply(particle.origin + vec3(particle.velocity * flown, 0)) + vec3(drift * scale + particle.pulled, 0);
    // What grows does so at once, and what shrinks keeps its size for a while.
    const float grown = blend(growth.x, growth.y, eased(growth.y > growth.x ? Ease::OutCubic : Ease::InQuad, share));
    speck.size = vec2(1, image.size().y / image.size().x) * (particle.size * scale * grown);
    // emit took off the turn made before birth, so only later calls of turn_particles show.
    speck.rotation = particle.rotation + turned_ + vec3(0, 0, particle.spin * age);
    if (align && scale > 0) {
        // The flight is divided by the scale to match gravity and wind, which are unscaled here.
        // Sway and field pull don't affect the heading.
        const vec2 velocity = vec2(frame.basis * vec3(particle.velocity * slowed, 0)) / scale + gravity * age +
                              velocity_multiplier * gust;
        speck.rotation.z += angle_of(velocity);
        speck.size.x *= 1 + stretch * glm::length(velocity);
    }
    speck.color = particle.color * blend(Color{}, end_color, share) * tint;
    // With a fade_out of 0.3, a particle at 0.85 of its life has 0.15 left and half its alpha.
    speck.color.a *= ramp(share, fade_in) * ramp(1 - share, fade_out);
    return speck;
}

std::vector<Particles::Speck> Particles::specks(const Pose& pose) const {
    const Pose frame = world_space ? Pose{} : pose;
    std::vector<Speck> specks;
    specks.reserve(particles_.size());
    for (const Particle& particle : particles_)
        if (const float age = float(clock_ - particle.birth); age < particle.lifetime)
            specks.push_back(speck_of(particle, std::max(age, 0.0f), frame));
    return specks;
}

void Particles::draw(DrawList& list) const {
    if (clock_ >= last_death_) return;
    const Canvas* screen = Canvas::screen_of(*this);
    list.begin(screen ? Pass::Screen : Pass::World, screen ? get_in_parents<Canvas>()->order : order,
               drawn_transform(*this));
    // Specks are already in world coordinates, so the object's own transform must not be applied
    // again.
    list.set_transform(screen ? world_to_canvas(*screen) : glm::mat4{1});

    const Pose& drawn = screen ? pose() : object().drawn_pose();
    const vec2 period = vec2(area) * flat_scale(drawn);
    for (Speck speck : specks(drawn)) {
        // Each speck moves by whole periods to the copy nearest the camera: with a period of 20
        // and the eye at 0, one at 27 is drawn at 7.
        if (endless && period.x > 0 && period.y > 0)
            speck.position -= vec3(period * glm::round(vec2(speck.position - list.eye()) / period), 0);
        // Turns about x and y show as a flutter.
        const vec2 half = speck.size / 2.0f * glm::cos(vec2(speck.rotation.y, speck.rotation.x) * to_radians(1));
        const vec2 along = direction_of(speck.rotation.z);
        const vec3 right(along * half.x, 0), up(vec2(-along.y, along.x) * half.y, 0);
        list.quad(image,
                  {{{speck.position - right - up, {0, 0}, speck.color},
                    {speck.position + right - up, {1, 0}, speck.color},
                    {speck.position + right + up, {1, 1}, speck.color},
                    {speck.position - right + up, {0, 1}, speck.color}}},
                  additive);
    }
}

} // namespace engine
