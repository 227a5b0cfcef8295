#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {

class Component;
class Object;
struct Type;

/// The described type of that name. An unknown name is a `GameError`.
const Type& type_named(std::string_view name);
template <class T> const Type& type_of() {
    static const Type& type = type_named(type_name<T>());
    return type;
}

/// Where an object is in the world.
struct Pose {
    mat3 basis{1}; ///< rotation and scale
    vec3 position{0};
    vec3 scale{1};
    float angle = 0; ///< degrees about z

    vec3 apply(vec3 local) const { return position + basis * local; }
};

/// What objects and components have in common. Called on a component, all of it acts on that component's object.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Object& object() const { return *object_; }
    const Type& type() const { return *type_; }
    /// Rises in order of making: a stable order for whatever needs one.
    std::uint64_t serial() const { return serial_; }

    const std::string& name() const;
    /// The names from its root down, joined by slashes.
    std::string path() const;
    const std::string& tag() const;
    void set_tag(const std::string& tag);

    /// Whether it and all its parents are switched on.
    bool active() const;
    bool active_self() const;
    void set_active(bool on);
    /// Destroys the object and its children at the end of the frame.
    void destroy();
    void destroy_after(float seconds);
    /// Whether it goes at the end of this frame.
    bool doomed() const;
    void keep_across_scenes();

    Ref<Object> parent() const;
    const std::vector<Object*>& children() const;
    /// A descendant by its path of names, or empty.
    Ref<Object> child(std::string_view path) const;
    /// Whether it is that object or one of its descendants.
    bool is_within(const Node& ancestor) const;
    /// Null makes it a root. It stays where it is in the world unless told otherwise.
    void set_parent(Node* parent, bool keep_world_pose = true);

    /// The object's first component of a type, or empty. Switched-off objects and components count.
    template <class T> Ref<T> get() const { return static_cast<T*>(find_component(type_of<T>())); }
    template <class T> Ref<T> get_in_parents() const { return static_cast<T*>(find_in_parents(type_of<T>())); }
    template <class T> List<Ref<T>> get_in_children() const { return refs<T>(find_in_children(type_of<T>())); }
    template <class T> T& add() { return static_cast<T&>(add_component(type_of<T>())); }
    Component* find_component(const Type& type) const;
    Component* find_in_parents(const Type& type) const;
    std::vector<Component*> find_in_children(const Type& type) const;
    Component& add_component(const Type& type);

    vec3 position() const;
    void set_position(Point position);
    void set_x(float x);
    void set_y(float y);
    /// Goes to the leader's position plus an offset, and is drawn in step with a leader that moves on physics steps.
    void move_with(Target leader, Point offset = {0, 0});
    /// For a widget this is its anchored position.
    vec3 local_position() const;
    void set_local_position(Point position);
    void set_local_x(float x);
    void set_local_y(float y);

    /// Degrees about z, in [0, 360).
    float angle() const;
    void set_angle(float degrees);
    float local_angle() const;
    void set_local_angle(float degrees);
    void turn(float degrees);
    /// Degrees about x, y and z as they were set; z turns first, then x, then y.
    vec3 local_rotation() const;
    void set_local_rotation(vec3 degrees);
    vec2 right() const { return direction_of(angle()); }
    vec2 up() const { return direction_of(angle() + 90); }

    vec3 local_scale() const;
    void set_local_scale(vec3 scale);
    void set_scale(float all) { set_local_scale(vec3(all)); }
    void set_scale(float x, float y);
    vec3 world_scale() const { return pose().scale; }

    const Pose& pose() const;
    vec3 to_world(Point local) const { return pose().apply(local); }
    /// An axis of scale 0 reads 0.
    vec3 to_local(Point world) const;

    template <class T> static List<Ref<T>> refs(const std::vector<Component*>& components) {
        List<Ref<T>> list;
        for (Component* component : components) list.emplace_back(static_cast<T*>(component));
        return list;
    }

protected:
    Node();

    Object* object_ = nullptr;
    const Type* type_ = nullptr;

private:
    friend class AnyRef;
    friend struct Lifecycle;

    /// After a change of parent: turns it so that it faces in the world as it did in `before`.
    void keep_world_turn(const Pose& before);

    AnyRef self_;
    std::uint64_t serial_;
    Node* copy_ = nullptr; ///< its counterpart while it is being cloned
};

inline AnyRef::AnyRef(const Node* node) {
    if (node) *this = node->self_;
}

} // namespace engine
