#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class ValueType;
struct Field;
struct Method;
struct Type;

/// A value of any described type.
class Value {
public:
    explicit Value(const ValueType& type);
    Value(const Value& other);
    Value& operator=(Value other) noexcept;
    ~Value();

    const ValueType& type() const { return *type_; }
    void* data() const { return data_; }

private:
    const ValueType* type_;
    void* data_;
};

/// A method call or a field assignment with constant arguments, looked up when the content was loaded.
struct Call {
    AnyRef target;
    const Type* singleton = nullptr; ///< set when the call goes to this type's `instance` instead
    const Method* method = nullptr;
    const Field* field = nullptr;
    std::vector<Value> arguments;

    void invoke() const;
    void invoke_on(Node& node) const;
};

/// What should happen at some moment, as content wires it. Fire it by calling it.
class Event {
public:
    void operator()() const;
    /// Adds a listener from code, which lasts as long as its owner.
    void listen(Component& owner, std::function<void()> listener);
    bool empty() const { return calls.empty() && listeners_.empty(); }

    std::vector<Call> calls;

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void()> action;
    };
    std::vector<Listener> listeners_;
};

} // namespace engine
