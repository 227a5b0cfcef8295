/*
 * Gives each node a numbered slot with a generation, through which weak references find it or
 * learn that it is gone, and implements the tree operations that objects and components share.
 * Those go through `object_`, which in an object points at itself, so a call on a component lands
 * on its object. Linking, callbacks and destruction are left to Lifecycle.
 */
#include "engine/scene/describe.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Slot 0 stays empty: it is where an unset reference points.
detail::Slot no_slot;

struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> free;
    std::uint64_t serials = 0;
};

/// Never torn down, since templates and leftover objects outlive any order of statics.
SlotTable& table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

void collect(const Object& object, const Type& type, std::vector<Component*>& found) {
    for (const auto& component : object.components())
        if (component->type().is_a(type)) found.push_back(component.get());
    for (const Object* child : object.children()) collect(*child, type, found);
}

} // namespace

detail::Slot* detail::slots = &no_slot;

void detail::empty_reference(std::string_view type) {
    throw GameError(fmt::format("used an empty reference to {}", type));
}

DESCRIBE(Node, set_active, set_tag, destroy, destroy_after, active, name, tag, position, local_position, angle,
         local_scale, set_position, set_local_position)
DESCRIBE_DERIVED(Object, Node)
DESCRIBE_DERIVED(Component, Node, enabled, set_enabled)

Node::Node() : serial_(++table().serials) {
    SlotTable& all = table();
    // With no slot to reuse, the table grows by one. That may move the vector, so the pointer that
    // references read through is set again.
    if (all.free.empty()) {
        all.free.push_back(std::uint32_t(all.slots.size()));
        all.slots.emplace_back();
        detail::slots = all.slots.data();
    }
    self_.slot_ = all.free.back();
    all.free.pop_back();
    all.slots[self_.slot_].node = this;
    self_.generation_ = all.slots[self_.slot_].generation;
}

// References taken earlier keep the old generation: one made at generation 0 no longer matches
// once the slot is at 1, even after another node has moved in. This runs after the derived
// destructors, so references still resolve during those.
Node::~Node() {
    detail::slots[self_.slot_] = {nullptr, self_.generation_ + 1};
    table().free.push_back(self_.slot_);
}

Object::Object() {
    object_ = this;
    type_ = &type_of<Object>();
}

// Children go first, then the components as members, then the slot. Nothing here takes the object
// out of its parent's list, so it must be unlinked before it is deleted on its own.
Object::~Object() {
    for (Object* child : children_) delete child;
}

const std::string& Node::name() const {
    return object_->name_;
}

std::string Node::path() const {
    return object_->parent_ ? object_->parent_->path() + "/" + name() : name();
}

const std::string& Node::tag() const {
    return object_->tag_;
}

void Node::set_tag(const std::string& tag) {
    object_->tag_ = tag;
}

bool Node::active() const {
    return object_->active_;
}

bool Node::active_self() const {
    return object_->active_self_;
}

void Node::set_active(bool on) {
    if (std::exchange(object_->active_self_, on) != on) Lifecycle::refresh(*object_);
}

void Node::destroy() {
    Lifecycle::doom(*object_, 0);
}

void Node::destroy_after(float seconds) {
    Lifecycle::doom(*object_, seconds);
}

bool Node::doomed() const {
    return object_->doomed_ || (object_->parent_ && object_->parent_->doomed());
}

void Node::keep_across_scenes() {
    set_parent(nullptr);
    object_->kept_ = true;
}

Ref<Object> Node::parent() const {
    return object_->parent_;
}

const std::vector<Object*>& Node::children() const {
    return object_->children_;
}

// The first child with a matching name decides: if two are called "arm", "arm/hand" is looked for
// in the first alone.
Ref<Object> Node::child(std::string_view path) const {
    const auto slash = path.find('/');
    for (Object* child : children())
        if (child->name_ == path.substr(0, slash))
            return slash == path.npos ? child : child->child(path.substr(slash + 1));
    return nullptr;
}

bool Node::is_within(const Node& ancestor) const {
    return object_ == ancestor.object_ || (object_->parent_ && object_->parent_->is_within(ancestor));
}

void Node::set_parent(Node* parent, bool keep_world_pose) {
    Object* const new_parent = parent ? parent->object_ : nullptr;
    if (new_parent == object_->parent_) return;
    if (parent && parent->is_within(*this)) throw GameError("tried to put " + path() + " inside itself");

    // A copy, since pose() returns a reference to a cached pose, which changes along with the
    // parent.
    const Pose before = pose();
    Lifecycle::unlink(*object_);
    Lifecycle::link(*object_, new_parent);
    if (keep_world_pose) {
        const vec3 outer = parent ? parent->world_scale() : vec3(1);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. An axis on which the
        // parent has scale 0 keeps its local scale, since nothing can be divided by it.
        for (int axis = 0; axis < 3; ++axis)
            if (outer[axis] != 0) object_->scale_[axis] = before.scale[axis] / outer[axis];
        set_position(before.position);
        keep_world_turn(before);
    }
    object_->moved_on_step_ = object_->turned_on_step_ = -1;
    // Comes last, so that the callbacks it runs meet the new parent and pose.
    Lifecycle::refresh(*object_);
}

Component* Node::find_component(const Type& type) const {
    for (const auto& component : object_->components_)
        if (component->type().is_a(type)) return component.get();
    return nullptr;
}

Component* Node::find_in_parents(const Type& type) const {
    Component* found = find_component(type);
    return found || !object_->parent_ ? found : object_->parent_->find_in_parents(type);
}

std::vector<Component*> Node::find_in_children(const Type& type) const {
    std::vector<Component*> found;
    collect(*object_, type, found);
    return found;
}

Component& Node::add_component(const Type& type) {
    Component& component = Lifecycle::attach_component(*object_, type);
    Lifecycle::refresh(component);
    return component;
}

// Before creation only the flag is stored; after it, a real change also brings the callbacks in
// line.
void Component::set_enabled(bool on) {
    if (std::exchange(enabled_, on) != on && created_) Lifecycle::refresh(*this);
}

void Component::blame(const std::exception& error) const {
    report_error(fmt::format("{} on {}: {}", type().name, path(), error.what()));
}

} // namespace engine
