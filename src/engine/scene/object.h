#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace engine {

/// A named place in the scene's tree, which carries components.
class Object final : public Node {
public:
    Object();
    ~Object() override;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Where the local position counts from, in the parent's space. Widgets anchor themselves with it.
    vec2 layout_offset() const { return layout_offset_; }
    void set_layout_offset(vec2 offset);

    /// The pose to draw: between the last two physics steps for what moves on them.
    const Pose& drawn_pose() const;

private:
    friend class Node;
    friend struct Lifecycle;

    void moved();
    Pose placed_in(const Pose* parent, vec3 position, vec3 rotation) const;
    vec3 position_lag() const;

    std::string name_, tag_ = "Untagged";
    Object* parent_ = nullptr;
    std::vector<Object*> children_; ///< owned
    std::vector<std::unique_ptr<Component>> components_;
    int root_index_ = -1;
    bool active_self_ = true, active_ = false, doomed_ = false, kept_ = false;

    vec3 position_{0}, rotation_{0}, scale_{1};
    vec2 layout_offset_{0};
    mutable bool pose_stale_ = true;
    mutable Pose pose_;

    // How far the last physics step moved and turned it, and which step that was.
    vec3 step_move_{0};
    float step_turn_ = 0;
    std::int64_t moved_on_step_ = -1, turned_on_step_ = -1;
    mutable std::int64_t drawn_stamp_ = -1;
    mutable bool lags_ = false;
    mutable Pose drawn_pose_;
};

/// An object, where only its position, rotation and scale matter.
using Transform = Object;

} // namespace engine
