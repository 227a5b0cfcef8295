/*
 * Holds values of a type known only at run time and fires events: first the calls that content
 * wired, then the listeners added by code.
 */
#include "engine/scene/event.h"

#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

namespace engine {

Value::Value(const ValueType& type) : type_(&type), data_(type.create()) {}

Value::Value(const Value& other) : Value(*other.type_) {
    type_->copy(data_, other.data_);
}

// The parameter is already a copy, so swapping takes over its value and type, and the old value is
// destroyed with it. Assigning a value to itself works too.
Value& Value::operator=(Value other) noexcept {
    std::swap(type_, other.type_);
    std::swap(data_, other.data_);
    return *this;
}

Value::~Value() {
    type_->destroy(data_);
}

void Call::invoke() const {
    // A listener that has been destroyed is simply no longer listening.
    if (Node* node = singleton ? singleton->instance() : target.node())
        invoke_on(*node);
    else if (singleton)
        detail::empty_reference(singleton->name);
}

void Call::invoke_on(Node& node) const {
    const auto act = [&] {
        if (method)
            method->invoke(node, arguments.data());
        else
            field->type->copy(field->in(&node), arguments.front().data());
    };
    // Only an Object is its own object(). It has no guarded(), so an error there reaches the
    // caller.
    if (&node == &node.object())
        act();
    else
        static_cast<Component&>(node).guarded(act);
}

void Event::operator()() const {
    // Copies, as a listener may rewire the event.
    for (const Call& call : std::vector(calls)) call.invoke();
    for (const Listener& listener : std::vector(listeners_))
        if (listener.owner) listener.owner->guarded(listener.action);
}

void Event::listen(Component& owner, std::function<void()> listener) {
    listeners_.push_back({owner, std::move(listener)});
}

} // namespace engine
