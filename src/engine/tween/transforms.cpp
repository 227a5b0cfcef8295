/*
 * Animates the position, scale and rotation of scene objects. The public functions choose a
 * channel, a set of axes and a kind of goal, and pass them to `animate`; the shakes go through
 * `shake_channel` instead. Both return a `Tween` holding a closure that writes the channel on each
 * update. Start values are read at the closure's first call, not when the tween is made, so a
 * delayed tween starts from wherever the object has got to.
 */
#include "engine/core/dice.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine::tween {
namespace {

/// One of a transform's vectors.
struct Channel {
    // Plain function pointers, so each channel is a constant with static storage. The closures
    // keep references to channels, and `rest_of` tells channels apart by address.
    vec3 (*get)(const Node&);
    void (*set)(Node&, vec3);
};

constexpr Channel world_position{[](const Node& node) { return node.position(); },
                                 [](Node& node, vec3 value) { node.set_position(value); }};
constexpr Channel local_position{[](const Node& node) { return node.local_position(); },
                                 [](Node& node, vec3 value) { node.set_local_position(value); }};
constexpr Channel local_scale{[](const Node& node) { return node.local_scale(); },
                              [](Node& node, vec3 value) { node.set_local_scale(value); }};
constexpr Channel local_rotation{[](const Node& node) { return node.local_rotation(); },
                                 [](Node& node, vec3 value) { node.set_local_rotation(value); }};
// A single angle carried in z, so it is only of use with the `Z` axis: x and y read as zero and
// are dropped on writing.
constexpr Channel world_angle{[](const Node& node) { return vec3(0, 0, node.angle()); },
                              [](Node& node, vec3 value) { node.set_angle(value.z); }};

// Bit n stands for component n of a vector, which lets `animate` test `1 << axis`.
enum Axes { X = 1, Y = 2, Z = 4, All = 7 };
// How the given goal and the start are adjusted before blending: both as they are, the goal
// counted from the start, the start moved to within the shortest turn of the goal, or the start
// wrapped into one turn.
enum class Goal { Absolute, Added, ShortestTurn, Unwrapped };

// The closure owns its copies of `to` and `from` and adjusts them once. `first` is true only once
// in a tween's life, even after a rewind, so an added goal is never added twice.
Tween animate(Target target, const Channel& channel, int axes, Goal goal, vec3 to, float duration) {
    Object& object = target->object();
    return Tween(object, duration, [=, &object, &channel, from = vec3(0)](float progress, bool first) mutable {
        // Read afresh each time, so the axes outside the mask keep what others gave them: `move_x`
        // and `move_y` can run together on one object.
        vec3 value = channel.get(object);
        if (first) from = value;
        for (int axis = 0; axis < 3; ++axis) {
            if (!(axes & 1 << axis)) continue;
            if (first && goal == Goal::Added) to[axis] += from[axis];
            // The start moves and the goal stays, so the tween ends on the very number asked for.
            // From 350 to 10 the difference is 20, so it blends from -10 to 10 instead of going
            // back through 180.
            if (first && goal == Goal::ShortestTurn) from[axis] = to[axis] - angle_between(from[axis], to[axis]);
            // A start of -90 becomes 270, so a goal of 450 is half a turn away.
            if (first && goal == Goal::Unwrapped) from[axis] = wrap_angle(from[axis]);
            value[axis] = blend(from[axis], to[axis], progress);
        }
        channel.set(object, value);
    });
}

// An axis with no change is left out, so it stays free for other tweens: (0, 2, 0) gives `Y`
// alone.
int axes_in_use(vec3 change) {
    return (change.x != 0 ? X : 0) | (change.y != 0 ? Y : 0) | (change.z != 0 ? Z : 0);
}

/// Where a shaken transform rests. Overlapping shakes share it, or each would end where the other had thrown it.
struct Rest {
    Ref<Object> object;
    const Channel* channel;
    vec3 value;
};

// The list holds weak pointers, and the shakes' closures own the rest. It is forgotten when the
// last of them is destroyed, and the next shake reads the transform anew.
std::shared_ptr<Rest> rest_of(Object& object, const Channel& channel) {
    static std::vector<std::weak_ptr<Rest>> rests;
    // This must come before the search, which uses the result of `lock()` without a null check.
    std::erase_if(rests, [](const auto& rest) { return rest.expired(); });
    for (const auto& known : rests)
        if (const auto rest = known.lock(); rest->object.get() == &object && rest->channel == &channel) return rest;
    const auto rest = std::make_shared<Rest>(Rest{object, &channel, channel.get(object)});
    rests.push_back(rest);
    return rest;
}

/// Offsets from the resting value, the first and last of them zero.
std::vector<vec3> jolts(const Shake& shake, float duration) {
    // The number of stretches between offsets: 10 jolts a second for 0.5 seconds give 5 stretches
    // and 6 offsets. At least 2 are needed for one offset between the two zeros.
    const int count = std::max(2, int(float(shake.vibrato) * duration));
    std::vector<vec3> offsets(count + 1, vec3(0));
    float heading = dice::real(0, 360), depth = dice::sign();
    for (int index = 1; index < count; ++index) {
        // The first jolt has full strength. With a count of 5 the four jolts are scaled by 1, 0.8,
        // 0.6 and 0.4.
        const float fade = shake.fade_out ? 1 - float(index - 1) / float(count) : 1;
        offsets[index] = vec3(direction_of(heading), depth * dice::real(0.5f, 1)) * shake.strength * fade;
        // Turns about half way round, so each jolt crosses to the other side. With a randomness of
        // 90 the turn is between 90 and 270 degrees; with 0 the jolts stay on one line.
        heading += 180 + dice::real(-shake.randomness, shake.randomness);
        depth = -depth;
    }
    return offsets;
}

// The jolts are drawn when the tween is made, so every loop repeats the same ones.
Tween shake_channel(Target target, const Channel& channel, const Shake& shake, float duration) {
    Object& object = target->object();
    // `snapped` carries the strength, so that only axes that really shake are rounded.
    const auto apply = [&object, &channel, offsets = jolts(shake, duration),
                        snapped = shake.snap ? shake.strength : vec3(0),
                        rest = std::shared_ptr<Rest>()](float progress, bool first) mutable {
        if (first) rest = rest_of(object, channel);
        // With 6 offsets, a progress of 0.5 gives place 2.5: index 2, and a fraction of 0.5 that
        // eases to 0.75 of the way to offset 3.
        const float place = clamp01(progress) * float(offsets.size() - 1);
        // At progress 1 the place is the last offset, which has no successor. Staying one short
        // gives a fraction of 1 there instead of reading past the end.
        const auto index = std::min(std::size_t(place), offsets.size() - 2);
        const float fraction = eased(Ease::OutQuad, place - float(index));
        vec3 value = rest->value + blend(offsets[index], offsets[index + 1], fraction);
        // The end is where it began, whole or not.
        if (progress < 1)
            for (int axis = 0; axis < 3; ++axis)
                if (snapped[axis] != 0) value[axis] = std::round(value[axis]);
        // All three axes are written from the rest, so this replaces what an older tween wrote to
        // the same channel in this update.
        channel.set(object, value);
    };
    // Linear over the whole, so that the jolts are evenly spaced; each one is eased by itself.
    return Tween(object, duration, apply).ease(Ease::Linear);
}

} // namespace

Tween move(Target target, Point to, float duration) {
    return animate(target, world_position, All, Goal::Absolute, to, duration);
}

// `vec3(to)` fills all three components, and the mask picks the one that counts. The other
// single-axis functions do the same.
Tween move_x(Target target, float to, float duration) {
    return animate(target, world_position, X, Goal::Absolute, vec3(to), duration);
}

Tween move_y(Target target, float to, float duration) {
    return animate(target, world_position, Y, Goal::Absolute, vec3(to), duration);
}

Tween move_z(Target target, float to, float duration) {
    return animate(target, world_position, Z, Goal::Absolute, vec3(to), duration);
}

Tween move_local(Target target, Point to, float duration) {
    return animate(target, local_position, All, Goal::Absolute, to, duration);
}

Tween move_local_x(Target target, float to, float duration) {
    return animate(target, local_position, X, Goal::Absolute, vec3(to), duration);
}

Tween move_local_y(Target target, float to, float duration) {
    return animate(target, local_position, Y, Goal::Absolute, vec3(to), duration);
}

Tween move_local_z(Target target, float to, float duration) {
    return animate(target, local_position, Z, Goal::Absolute, vec3(to), duration);
}

Tween move_local_by(Target target, Point offset, float duration) {
    return animate(target, local_position, axes_in_use(offset), Goal::Added, offset, duration);
}

Tween scale(Target target, float to, float duration) {
    return animate(target, local_scale, All, Goal::Absolute, vec3(to), duration);
}

Tween scale(Target target, Point to, float duration) {
    return animate(target, local_scale, All, Goal::Absolute, to, duration);
}

Tween scale_x(Target target, float to, float duration) {
    return animate(target, local_scale, X, Goal::Absolute, vec3(to), duration);
}

Tween scale_y(Target target, float to, float duration) {
    return animate(target, local_scale, Y, Goal::Absolute, vec3(to), duration);
}

Tween rotate(Target target, float degrees, float duration) {
    return animate(target, world_angle, Z, Goal::ShortestTurn, vec3(degrees), duration);
}

Tween rotate_local(Target target, float degrees, float duration) {
    return animate(target, local_rotation, Z, Goal::ShortestTurn, vec3(degrees), duration);
}

Tween rotate_local(Target target, vec3 degrees, float duration) {
    return animate(target, local_rotation, All, Goal::ShortestTurn, degrees, duration);
}

// No wrapping here: 720 makes two full turns.
Tween turn_by(Target target, float degrees, float duration) {
    return animate(target, local_rotation, Z, Goal::Added, vec3(degrees), duration);
}

Tween turn_by(Target target, vec3 degrees, float duration) {
    return animate(target, local_rotation, axes_in_use(degrees), Goal::Added, degrees, duration);
}

Tween turn_to(Target target, float degrees, float duration) {
    return animate(target, local_rotation, Z, Goal::Unwrapped, vec3(degrees), duration);
}

Tween shake_position(Target target, const Shake& shake, float duration) {
    return shake_channel(target, local_position, shake, duration);
}

// The strength is in degrees. The x and y parts follow the random heading, while z flips its sign
// at each jolt.
Tween shake_rotation(Target target, const Shake& shake, float duration) {
    return shake_channel(target, local_rotation, shake, duration);
}

} // namespace engine::tween
