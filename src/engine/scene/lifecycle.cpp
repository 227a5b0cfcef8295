/*
 * Builds, clones, activates and destroys the tree of objects, and runs the components' callbacks.
 * A change to the tree or to a flag is followed by refresh, which brings created_ and live_ up to
 * date and calls what that entails. Newly live components wait for on_start and only then join the
 * lists that run_callbacks goes through. Destruction is queued by doom and carried out in
 * destroy_doomed, so a callback can doom its own object and still finish.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/reflect.h"

#include <bit>

namespace engine {
namespace {

std::vector<Object*> root_objects;
std::vector<Ref<Component>> pending_starts;
// Indexed by the bit number of the callback: Step is 0, Frame 1 and AfterFrame 2.
std::vector<Ref<Component>> callback_lists[3];

struct Doom {
    Ref<Object> object;
    double due;
};
std::vector<Doom> timed_dooms;
std::vector<Ref<Object>> doomed_objects;

} // namespace

const std::vector<Object*>& world::roots() {
    return root_objects;
}

Object& Lifecycle::attach_child(Object& parent) {
    Object& child = *new Object;
    link(child, &parent);
    return child;
}

// The links to object and type are set after construction, so a component's constructor can't use
// them. No callback runs until a refresh.
Component& Lifecycle::attach_component(Object& object, const Type& type) {
    ++tree_changes;
    Component& component = *object.components_.emplace_back(type.make());
    component.object_ = &object;
    component.type_ = &type;
    return component;
}

void Lifecycle::link(Object& object, Object* parent) {
    ++tree_changes;
    object.parent_ = parent;
    if (!parent) object.root_index_ = int(root_objects.size());
    (parent ? parent->children_ : root_objects).push_back(&object);
    object.moved();
}

void Lifecycle::unlink(Object& object) {
    ++tree_changes;
    if (object.parent_) {
        std::erase(std::exchange(object.parent_, nullptr)->children_, &object);
    } else if (object.root_index_ >= 0) {
        // The last root takes the freed place, which spares a search but changes the order of the
        // roots. It also works when the object is itself the last one.
        root_objects.back()->root_index_ = object.root_index_;
        root_objects[object.root_index_] = root_objects.back();
        root_objects.pop_back();
        object.root_index_ = -1;
    }
}

void Lifecycle::spread_active(Object& object, bool parent_active, std::vector<Component*>& changed) {
    const bool active = parent_active && object.active_self_;
    // Stopping here relies on the subtree agreeing with this flag already. A child that is
    // switched off itself likewise stays off when its parent goes on.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->stop_routines();
        changed.push_back(component.get());
    }
    for (Object* child : object.children_) spread_active(*child, active, changed);
}

void Lifecycle::refresh(Object& object) {
    // All flags are set before the first callback, so each callback sees the whole tree in its new state.
    std::vector<Component*> changed;
    // An object with neither a parent nor a place among the roots, such as a template, counts as
    // inactive, so its components get no callbacks.
    spread_active(object, object.parent_ ? object.parent_->active_ : object.root_index_ >= 0, changed);
    for (Component* component : changed) refresh(*component);
}

void Lifecycle::refresh(Component& component) {
    // Happens once in a component's life, when its object is first active. The callback may switch
    // things, so live is worked out only afterwards.
    if (component.object_->active_ && !std::exchange(component.created_, true))
        component.guarded([&] { component.on_create(); });

    const bool live = component.object_->active_ && component.enabled_;
    // Also ends the outer call when a callback has already refreshed this component.
    if (live == component.live_) return;
    component.live_ = live;
    std::vector<Component*>& peers = component.type_->live;
    if (live) {
        // The index and lists are complete before on_enable runs, so that callback can disable the
        // component again.
        component.live_index_ = int(peers.size());
        peers.push_back(&component);
        if (component.started_)
            list_callbacks(component);
        else
            pending_starts.emplace_back(component);
        component.guarded([&] { component.on_enable(); });
    } else {
        peers.back()->live_index_ = component.live_index_;
        peers[component.live_index_] = peers.back();
        peers.pop_back();
        component.guarded([&] { component.on_disable(); });
    }
}

void Lifecycle::list_callbacks(Component& component) {
    // Takes the callbacks neither listed nor known to be unused by the type: with listed 1 and
    // unused 4, ~5 & 7 is 2, and only Frame is added.
    const unsigned wanted = ~(component.listed_ | component.type_->unused_callbacks) & 7u;
    for (unsigned index = 0; index < 3; ++index)
        if (wanted & 1u << index) callback_lists[index].emplace_back(component);
    component.listed_ |= wanted;
}

void Lifecycle::run_starts() {
    // A start may add further ones.
    for (std::size_t next = 0; next < pending_starts.size(); ++next) {
        Component* component = pending_starts[next].get();
        // A component that was switched off and on before its start is queued twice, and started_
        // lets only the first through. One that isn't live is skipped unstarted, and is queued
        // again when it next goes live.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        list_callbacks(*component);
        component->guarded([&] { component->on_start(); });
    }
    pending_starts.clear();
}

void Lifecycle::run_callbacks(Component::Callback kind, void (Component::*callback)()) {
    run_starts();
    std::vector<Ref<Component>>& list = callback_lists[std::countr_zero(unsigned(kind))];
    // Components listed during this run go behind this count and wait for the next run.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t next = 0; next < count; ++next) {
        Component* component = list[next].get();
        if (!component) continue;
        if (component->live_) component->guarded([&] { (component->*callback)(); });
        // The base version of a callback sets the unused bit, so a component that doesn't override
        // it drops out after one call.
        if (component->live_ && !(component->unused_ & kind)) {
            list[kept++] = list[next];
        } else {
            // Clearing the bit lets list_callbacks add the component again when it comes back to
            // life.
            component->listed_ &= ~kind;
            component->type_->unused_callbacks |= component->unused_;
        }
    }
    // Removes only the gap: with 3 kept of 5 and 2 added meanwhile, entries 3 and 4 go and the new
    // ones move up.
    list.erase(list.begin() + long(kept), list.begin() + long(count));
}

// Each original is left pointing to its copy. The new root isn't linked yet, so nothing in it is
// active.
Object& Lifecycle::copy_tree(Object& original) {
    Object& copy = *new Object;
    original.copy_ = &copy;
    copy.name_ = original.name_;
    copy.tag_ = original.tag_;
    copy.active_self_ = original.active_self_;
    copy.position_ = original.position_;
    copy.rotation_ = original.rotation_;
    copy.scale_ = original.scale_;
    copy.components_.reserve(original.components_.size());
    for (const auto& from : original.components_) {
        Component& to = attach_component(copy, from->type());
        from->copy_ = &to;
        to.enabled_ = from->enabled_;
        // Only described fields are copied. Statics are shared, and other members keep the values
        // their constructor gave them.
        for (const Field& field : from->type().fields)
            if (!field.is_static()) field.type->copy(field.in(&to), field.in(from.get()));
    }
    for (Object* child : original.children_) link(copy_tree(*child), &copy);
    return copy;
}

void Lifecycle::remap_tree(Object& copy) {
    // Must wait until the whole tree is copied, as a field may refer to a node that is copied
    // later.
    for (const auto& component : copy.components_) component->type().remap(component.get());
    for (Object* child : copy.children_) remap_tree(*child);
}

void Lifecycle::forget_copies(Object& original) {
    original.copy_ = nullptr;
    for (const auto& component : original.components_) component->copy_ = nullptr;
    for (Object* child : original.children_) forget_copies(*child);
}

// Copies the whole object even when given one of its components, and returns the node that
// corresponds to the one given.
Node& Lifecycle::clone(Node& original, const Placement& placement) {
    Object& copy = copy_tree(original.object());
    // Fetched now, as forget_copies clears the pointer.
    Node& counterpart = *original.copy_;
    remap_tree(copy);
    forget_copies(original.object());

    link(copy, placement.parent ? &placement.parent->object() : nullptr);
    if (placement.position) copy.set_position(*placement.position);
    if (placement.angle) copy.set_angle(*placement.angle);
    // It appears where it is placed, also when a physics step made it.
    copy.moved_on_step_ = copy.turned_on_step_ = -1;
    // Comes last, so on_create finds the copy in its place with its fields filled.
    refresh(copy);
    return counterpart;
}

void Lifecycle::doom(Object& object, float delay) {
    const Object* root = &object;
    while (root->parent_) root = root->parent_;
    // A tree whose root isn't among the roots is a template and can't be destroyed this way.
    if (root->root_index_ < 0) throw GameError("tried to destroy the template " + object.path());
    if (delay > 0)
        timed_dooms.push_back({object, timing::now() + delay});
    else if (!std::exchange(object.doomed_, true))
        doomed_objects.emplace_back(object);
}

void Lifecycle::destroy_now(Object& object) {
    // Switching off first makes on_disable come before on_destroy, which goes only to components
    // that had their on_create.
    object.set_active(false);
    for (Component* component : object.find_in_children(type_of<Component>()))
        if (component->created_) component->guarded([&] { component->on_destroy(); });
    unlink(object);
    refresh(object); // in case a callback switched it on again
    delete &object;
}

void Lifecycle::destroy_doomed() {
    std::erase_if(timed_dooms, [](const Doom& timed) {
        // Dooming sets doomed_, so the next line drops the entry at once, along with those whose
        // object is already gone.
        if (timed.object && timed.due <= timing::now()) doom(*timed.object, 0);
        return !timed.object || timed.object->doomed_;
    });
    // A destroy callback may doom further ones.
    for (std::size_t next = 0; next < doomed_objects.size(); ++next)
        if (Object* object = doomed_objects[next].get()) destroy_now(*object);
    doomed_objects.clear();
}

void Lifecycle::destroy_roots(bool kept_too) {
    // Whatever the last callbacks leave behind goes in a further round.
    do {
        destroy_doomed();
        // Dooming only queues, so the list of roots doesn't change under this loop. The next round
        // destroys them, and the rounds end when one finds nothing left to doom.
        for (Object* root : root_objects)
            if (kept_too || !root->kept_) doom(*root, 0);
    } while (!doomed_objects.empty());
}

} // namespace engine
