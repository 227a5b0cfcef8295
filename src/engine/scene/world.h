#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <span>

namespace engine {

namespace timing {

/// Real seconds in a game frame, and in a physics step.
inline constexpr float frame_length = 1.0f / 120, step_length = 0.02f;

float scale();
/// Takes effect with the next frame.
void set_scale(float scale);
/// Game seconds in this frame, or in this physics step while one runs.
float delta();
/// Game seconds in a physics step.
float step();
/// Game and real seconds since the start of the run.
double now();
double real_now();
std::int64_t frame_count();
bool in_step();

} // namespace timing

namespace world {

/// Runs one game frame.
void frame();
/// Call before drawing a picture, with the part of a game frame (0 to 1) that has passed since the last one.
void prepare_drawing(float frame_fraction);
/// Back to the start of a run: no objects, time 0, described statics at their first values.
void reset(std::uint64_t seed = 1);

const std::vector<Object*>& roots();
/// Runs the starts that are due. The frame does so before every kind of callback.
void run_pending_starts();

/// The moments at which the engine's other areas take their turn.
enum class Phase { Input, Widgets, Solver, Animators, Effects, FrameEnd, SceneLoaded, Reset, Count };

/// Made once, at namespace scope: `const world::System solver(world::Phase::Solver, solve);`
struct System {
    System(Phase phase, void (*run)());
};

/// The live components of exactly this type, in no particular order.
std::span<Component* const> live_components(const Type& type);
/// A type and all types derived from it.
std::span<const Type* const> family_of(const Type& type);
/// The live components of a type or a derived one, oldest first.
std::vector<Component*> find_components(const Type& type);

} // namespace world

namespace scenes {

/// Changes scene at the end of the frame. An index without a scene is a warning, and leads to the main menu.
void load(int index);
/// The same for a scene outside the numbering, by its file's name. Its index reads `unnumbered`.
void load(const std::string& name);
inline constexpr int unnumbered = -1;

int current();
/// The index last asked for, whether or not it exists.
int requested();
/// How many scenes have been loaded since the program began: a reset doesn't count it back.
int loads();

/// Where the stored scenes come from: the content library, which names itself once at namespace scope. The scene
/// layer knows no files.
struct Source {
    Source(std::string (*name_of)(int index), Object& (*open)(const std::string& name));
};

} // namespace scenes

Ref<Object> make_object(std::string name, Node* parent = nullptr);

/// Where a clone appears. What is left out stays as its original has it.
struct Placement {
    std::optional<vec3> position;
    std::optional<float> angle;
    Node* parent = nullptr;
};

/// Copies an object with its children and returns the counterpart of `original` in the copy.
Node& clone_node(Node& original, const Placement& placement);

template <class T> Ref<T> clone(const Ref<T>& original) {
    return static_cast<T&>(clone_node(*original, {}));
}
template <class T> Ref<T> clone(const Ref<T>& original, Point position, std::optional<float> angle = {}) {
    return static_cast<T&>(clone_node(*original, {position, angle}));
}
/// At the position and angle of another object.
template <class T> Ref<T> clone(const Ref<T>& original, Target where) {
    return clone(original, where->position(), where->angle());
}
/// As a child, keeping the original's local pose.
template <class T> Ref<T> clone_under(const Ref<T>& original, Target parent) {
    return static_cast<T&>(clone_node(*original, {.parent = &*parent}));
}

/// Active objects with a tag, oldest first.
List<Ref<Object>> find_tagged(std::string_view tag);
/// An object of the running world by its name, or by the end of its path. Active ones come first.
Ref<Object> find_object(std::string_view path);

/// Live components, oldest first.
template <class T> List<Ref<T>> find_all() {
    return Node::refs<T>(world::find_components(type_of<T>()));
}
template <class T> Ref<T> find_first() {
    const auto found = world::find_components(type_of<T>());
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}
/// The quick way over all live components, in no particular order. `visit` must not switch any on or off.
template <class T, class Visit> void each(Visit&& visit) {
    for (const Type* type : world::family_of(type_of<T>()))
        for (Component* component : world::live_components(*type)) visit(static_cast<T&>(*component));
}

/// Switches every object of a list.
template <class R> void set_all_active(const List<R>& objects, bool on) {
    for (const R& object : objects) object->set_active(on);
}

} // namespace engine
