#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>

namespace engine {

enum class Loop { Restart, BackAndForth, Incremental };

/// A handle to a running tween. Options chain on it; once the tween has ended they do nothing.
class Tween {
public:
    struct State;
    /// Writes the value for a progress, 0 at the start and 1 at the goal. `first` is the moment to read the start.
    using Apply = std::function<void(float progress, bool first)>;
    static constexpr int forever = -1;

    Tween() = default;
    Tween(Target target, float duration, Apply apply);

    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    Tween loops(int passes, Loop style = Loop::Restart) const;
    Tween real_time(bool on = true) const;
    Tween on_physics_step(bool on = true) const;
    Tween speed(float time_scale) const;
    Tween on_pass(std::function<void()> action) const;
    Tween on_complete(std::function<void()> action) const;

    bool alive() const;
    void pause() const;
    void play() const;
    /// Back to its start value, paused.
    void rewind() const;
    /// Jumps to its end, and calls the completion callback.
    void complete() const;
    void kill() const;
    /// `co_await` it to wait for its end: completed, killed, or its target gone. One that loops for ever never ends.
    Wait operator co_await() const;
    /// Its own time scale.
    float time_scale() const;

private:
    template <class Change> Tween with(Change change) const;

    std::weak_ptr<State> state_;
};

/// Each takes an object or a component, then the goal, then the duration in game seconds.
namespace tween {

Tween move(Target target, Point to, float duration);
Tween move_x(Target target, float to, float duration);
Tween move_y(Target target, float to, float duration);
Tween move_z(Target target, float to, float duration);
/// For a widget, these move its anchored position.
Tween move_local(Target target, Point to, float duration);
Tween move_local_x(Target target, float to, float duration);
Tween move_local_y(Target target, float to, float duration);
Tween move_local_z(Target target, float to, float duration);
Tween move_local_by(Target target, Point offset, float duration);

Tween scale(Target target, float to, float duration);
Tween scale(Target target, Point to, float duration);
Tween scale_x(Target target, float to, float duration);
Tween scale_y(Target target, float to, float duration);

/// The shortest way, about z.
Tween rotate(Target target, float degrees, float duration);
Tween rotate_local(Target target, float degrees, float duration);
/// The shortest way, about all three axes.
Tween rotate_local(Target target, vec3 degrees, float duration);
/// Added to its rotation, past 360 if need be.
Tween turn_by(Target target, float degrees, float duration);
Tween turn_by(Target target, vec3 degrees, float duration);
/// From its local angle in [0, 360) to this number, past 360 if need be.
Tween turn_to(Target target, float degrees, float duration);

struct Shake {
    vec3 strength{1};
    int vibrato = 10;      ///< jolts per second
    float randomness = 90; ///< degrees off the opposite direction
    bool fade_out = true;
    /// Each shaken axis stands on whole units while it shakes.
    bool snap = false;
};
Tween shake_position(Target target, const Shake& shake, float duration);
Tween shake_rotation(Target target, const Shake& shake, float duration);

/// A number, vector or colour that is a field of `owner`.
template <class T> Tween field(Target owner, T& value, std::type_identity_t<T> to, float duration) {
    return Tween(owner, duration, [&value, to, from = value](float progress, bool first) mutable {
        if (first) from = value;
        value = blend(from, to, progress);
    });
}
/// Any number, handed to a function for as long as `owner` exists.
Tween number(Target owner, float from, float to, float duration, std::function<void(float)> write);
/// Wrapped round the characters of a scramble that have not settled yet, so they are drawn faint in the accent colour.
inline constexpr std::string_view scramble_tint_open = "<color=#7FF3FF8C>", scramble_tint_close = "</color>";
/// What stands where a typed text isn't typed yet: nothing, random letters and digits (title cards), or random
/// printable characters of any kind (story lines).
enum class Scramble { None, LettersAndDigits, Printable };
/// Types a text into a field of `owner`. Tags are kept whole, and line breaks stand from the start when it scrambles.
Tween type_into(Target owner, std::string& text, std::string to, float duration, Scramble scramble);
inline Tween type_into(Target owner, std::string& text, std::string to, float duration, bool scramble = true) {
    return type_into(owner, text, std::move(to), duration, scramble ? Scramble::LettersAndDigits : Scramble::None);
}

// For any component with a field of that name.
template <class T> Tween color(const Ref<T>& graphic, Color to, float duration) {
    return field(graphic, graphic->color, to, duration);
}
template <class T> Tween fade(const Ref<T>& graphic, float alpha, float duration) {
    return field(graphic, graphic->color.a, alpha, duration);
}
template <class R> void fade(const List<R>& graphics, float alpha, float duration) {
    for (const R& graphic : graphics) fade(graphic, alpha, duration);
}
template <class T> Tween fill(const Ref<T>& image, float to, float duration) {
    return field(image, image->fill, to, duration);
}
template <class T> Tween type(const Ref<T>& label, std::string to, float duration, bool scramble = true) {
    return type_into(label, label->text, std::move(to), duration, scramble);
}
template <class T> Tween type(const Ref<T>& label, std::string to, float duration, Scramble scramble) {
    return type_into(label, label->text, std::move(to), duration, scramble);
}

/// Ends the tweens of an object and of its components where they stand.
void kill(Target target);
/// Ends only the tweens of an object's transform (moves, turns, scales, shakes); fades and other component tweens go
/// on.
void kill_transform(Target target);

} // namespace tween
} // namespace engine
