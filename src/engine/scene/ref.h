#pragma once

#include "engine/core/type_name.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

class Node;

namespace detail {
struct Slot {
    Node* node = nullptr;
    std::uint32_t generation = 0;
};
extern Slot* slots;
[[noreturn]] void empty_reference(std::string_view type);
} // namespace detail

/// A weak reference to an object or a component: it reads as empty once that is destroyed.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Node* node);

    Node* node() const {
        const detail::Slot& slot = detail::slots[slot_];
        return slot.generation == generation_ ? slot.node : nullptr;
    }
    explicit operator bool() const { return node() != nullptr; }
    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.node() == b.node(); }

private:
    friend class Node;
    std::uint32_t slot_ = 0, generation_ = 0;
};

/// Using an empty one is a `GameError`. As a described field, content must fill it.
template <class T> class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : AnyRef(target) {}
    Ref(const T& target) : AnyRef(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : AnyRef(other) {}

    T* get() const { return static_cast<T*>(node()); }
    T* operator->() const {
        T* target = get();
        if (!target) detail::empty_reference(type_name<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }
};

/// A reference that content may leave empty.
template <class T> class Maybe : public Ref<T> {
public:
    using Ref<T>::Ref;
    Maybe(const Ref<T>& other) : Ref<T>(other) {}
};

/// A stored object to `clone`. Its values can be read through it as they are. Content must fill it.
template <class T> class Template : public Ref<T> {
public:
    using Ref<T>::Ref;
    Template(const Ref<T>& other) : Ref<T>(other) {}
};

/// A template that content may leave empty.
template <class T> class MaybeTemplate : public Ref<T> {
public:
    using Ref<T>::Ref;
    MaybeTemplate(const Ref<T>& other) : Ref<T>(other) {}
};

/// An argument that takes an object or a component, by reference, pointer or `Ref`. It is never empty.
class Target {
public:
    Target(Node& node) : node_(&node) {}
    Target(Node* node) : node_(node) {
        if (!node) detail::empty_reference("Object");
    }
    template <class T> Target(const Ref<T>& ref) : node_(ref.node()) {
        if (!node_) detail::empty_reference(type_name<T>());
    }

    Node* operator->() const { return node_; }
    Node& operator*() const { return *node_; }

private:
    Node* node_;
};

} // namespace engine
