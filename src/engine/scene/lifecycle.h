#pragma once

#include "engine/scene/world.h"

namespace engine {

/// The engine's own access to objects and components: building them, and walking them through their life.
struct Lifecycle {
    /// Goes up whenever an object is linked into a tree or out of it, or is given a component: what was found by
    /// walking up the parents holds while it stands.
    static inline std::uint64_t tree_changes = 1;

    static void set_name(Object& object, std::string name) { object.name_ = std::move(name); }
    /// Adds a child, or a component, to a tree that is not in the world.
    static Object& attach_child(Object& parent);
    static Component& attach_component(Object& object, const Type& type);

    /// Puts a tree under a parent, or among the world's roots, without any callback.
    static void link(Object& object, Object* parent);
    static void unlink(Object& object);
    /// Brings a tree's callbacks in line with its active flags.
    static void refresh(Object& object);
    static void refresh(Component& component);

    static Node& clone(Node& original, const Placement& placement);
    /// During a clone: the node's counterpart, if it has one.
    static Node* copy_of(const Node& node) { return node.copy_; }

    static void doom(Object& object, float delay);
    static void destroy_doomed();
    static void destroy_roots(bool kept_too);

    static void run_starts();
    static void run_steps() { run_callbacks(Component::Step, &Component::on_step); }
    static void run_frames() { run_callbacks(Component::Frame, &Component::on_frame); }
    static void run_after_frames() { run_callbacks(Component::AfterFrame, &Component::on_after_frame); }

private:
    static void run_callbacks(Component::Callback kind, void (Component::*callback)());
    static void list_callbacks(Component& component);
    static void spread_active(Object& object, bool parent_active, std::vector<Component*>& changed);
    static void destroy_now(Object& object);
    static Object& copy_tree(Object& original);
    static void remap_tree(Object& copy);
    static void forget_copies(Object& original);
};

namespace detail {
void resume_routines();
void resume_end_of_frame_routines();
void drop_routines();
void update_tweens(bool on_step);
void drop_tweens();

/// The number of the latest physics step, and how far drawing lags behind it (0 to 1 of a step).
inline std::int64_t step_count = 0, drawing_stamp = 0;
inline float drawing_lag = 0;
} // namespace detail

} // namespace engine
