/*
 * Plays one tween set up by a component's fields. `make` starts the tween and stores in `restore_`
 * how to put the old value back. A filled `restore_` therefore means that the tween has been made:
 * `play` then only resumes it, and `rewind` has to empty it before a new one can be made.
 */
#include "engine/tween/tweener.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

// Finds the field by its described name and exact type, so any component with a `Color` called
// "color" will do; null if there is none.
Color* color_of(Component& component) {
    const Field* field = component.type().field("color");
    return field && field->type == &value_type<Color>() ? static_cast<Color*>(field->in(&component)) : nullptr;
}

} // namespace

DESCRIBE(Tweener, kind, by, to, tint, duration, delay, ease, loops, style, real_time, physics_step, time_scale,
         auto_play, replay, on_complete, play, pause, rewind, restart, set_speed, set_physics_step, playing)

void Tweener::on_enable() {
    // An empty `restore_` marks the first time, or one after a rewind.
    if (auto_play && (replay || !restore_)) restart();
}

// The first match in component order wins. It never returns one without a colour, so `make` can
// dereference the result of `color_of`.
Component& Tweener::coloured() const {
    for (const auto& component : object().components())
        if (color_of(*component)) return *component;
    throw GameError("there is nothing with a colour to change");
}

Tween Tweener::make() {
    switch (kind) {
    case Kind::Move:
    case Kind::ShakePosition:
        restore_ = [this, from = local_position()] { set_local_position(from); };
        return kind == Kind::Move ? tween::move_local_by(*this, by, duration).ease(ease)
                                  : tween::shake_position(*this, {by}, duration);
    case Kind::Turn:
    case Kind::ShakeRotation:
        restore_ = [this, from = local_rotation()] { set_local_rotation(from); };
        return kind == Kind::Turn ? tween::turn_by(*this, to, duration).ease(ease)
                                  : tween::shake_rotation(*this, {by}, duration);
    case Kind::Scale:
        restore_ = [this, from = local_scale()] { set_local_scale(from); };
        // Relative to the scale at this moment, with z kept: (2, 2, 1) by (1.5, 0.5) goes to (3,
        // 1, 1).
        return tween::scale(*this, local_scale() * vec3(by.x, by.y, 1), duration).ease(ease);
    default:
        Color& color = *color_of(coloured());
        // Keeps the whole colour, even for a fade that changes only alpha.
        restore_ = [&color, from = color] { color = from; };
        return kind == Kind::Fade ? tween::field(*this, color.a, to, duration).ease(ease)
                                  : tween::field(*this, color, tint, duration).ease(ease);
    }
}

void Tweener::play() {
    // After the tween has ended this does nothing; playing again takes `restart`.
    if (restore_) return tween_.play();
    given_ = {time_scale, physics_step};
    tween_ =
        make().delay(delay).loops(loops, style).real_time(real_time).on_physics_step(physics_step).speed(time_scale);
    tween_.on_complete([this] { on_complete(); });
}

void Tweener::pause() {
    tween_.pause();
}

void Tweener::rewind() {
    // Killed first, so the tween can't write over the restored value. `on_complete` isn't called.
    tween_.kill();
    if (restore_) std::exchange(restore_, nullptr)();
}

void Tweener::restart() {
    rewind();
    play();
}

void Tweener::on_frame() {
    // A scene may hold hundreds of these: the tween hears of the fields only when they have changed.
    if (time_scale != given_.time_scale) set_speed(time_scale);
    if (physics_step != given_.physics_step) set_physics_step(physics_step);
}

void Tweener::set_speed(float scale) {
    // Updates the field and the record together, so `on_frame` sees no change to pass on.
    tween_.speed(given_.time_scale = time_scale = scale);
}

void Tweener::set_physics_step(bool on) {
    tween_.on_physics_step(given_.physics_step = physics_step = on);
}

} // namespace engine
