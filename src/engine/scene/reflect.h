#pragma once

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "engine/scene/event.h"

#include <functional>

namespace engine {

class Object;

/// Something with a name that content refers to: a template, a picture, a sound, a clip.
struct Asset {
    std::string name;
    std::vector<const Asset*> uses;

    virtual ~Asset() = default;
};

/// The surroundings in which a value is read. The plain one looks for objects in the running world.
class Reader {
public:
    virtual ~Reader() = default;

    /// The object that a reference names. Fails when there is none.
    virtual Object& find(const Data& path) const;
    /// Notes that what is being read needs an asset, so that it is made ready with the scene.
    void use(const Asset& asset) const {
        if (user) user->uses.push_back(&asset);
    }

    Asset* user = nullptr;
};

/// A value somewhere in memory, with its type.
struct Place {
    const ValueType* type = nullptr;
    void* value = nullptr;
};

/// How values of one C++ type are made, copied, read and written. See `value_type<T>()` in describe.h.
class ValueType {
public:
    virtual void* create() const = 0;
    virtual void destroy(void* value) const = 0;
    virtual void copy(void* to, const void* from) const = 0;
    virtual void read(void* value, const Data& data, const Reader& reader) const = 0;
    virtual Data write(const void* value) const = 0;

    virtual bool holds_references() const { return false; }
    /// During a clone: points references at the copies of their targets.
    virtual void remap(void*) const {}
    /// Whether it is, or holds, a required reference that is empty.
    virtual bool incomplete(const void*) const { return false; }
    /// A list's entry or a record's field; nothing when there is none.
    virtual Place part(void*, std::string_view) const { return {}; }
    /// The value as a reference, if it is one.
    virtual const AnyRef* reference(const void*) const { return nullptr; }

protected:
    ~ValueType() = default;
};

struct Field {
    std::string_view name;
    const ValueType* type;
    std::ptrdiff_t offset = 0;
    void* address = nullptr; ///< of a static

    bool is_static() const { return address != nullptr; }
    void* in(const void* owner) const {
        return address ? address : const_cast<char*>(static_cast<const char*>(owner)) + offset;
    }
};

struct Method {
    std::string_view name;
    std::vector<const ValueType*> parameters;
    /// A method that returns a routine is started as one.
    std::function<void(Node&, const Value* arguments)> invoke;
    /// Set instead for a const method without arguments, which paths can read.
    std::function<Value(const Node&)> get;
};

/// A described component or record.
struct Type {
    std::string_view name, base_name;
    const Type* base = nullptr;
    Component* (*make)() = nullptr; ///< empty for records and abstract components
    std::vector<Field> fields;      ///< the base's first
    std::vector<Method> methods;
    std::vector<const Type*> family; ///< itself and all derived types

    bool is_a(const Type& other) const { return this == &other || (base && base->is_a(other)); }
    const Field* field(std::string_view name) const;
    const Method* method(std::string_view name) const;
    /// What its static `instance` refers to, if it has one.
    Node* instance() const;

    /// Sets the fields that a map names.
    void read(void* owner, const Data& data, const Reader& reader) const;
    /// All fields but statics, as a map.
    Data write(const void* owner) const;
    void remap(void* owner) const;
    /// The first field that lacks a required reference.
    const Field* incomplete_field(const void* owner) const;

    mutable std::vector<Component*> live;
    mutable unsigned unused_callbacks = 0;
    mutable std::vector<const Field*> reference_fields;
    mutable bool reference_fields_known = false;
};

const Type* find_type(std::string_view name);
std::vector<const Type*> all_types();
/// Puts every described static back to the value that it had at the start.
void reset_statics();

/// Looks up "Component.Member" (or a method of the object itself) and reads its arguments.
/// Without a target the call goes to the component's `instance`.
Call make_call(Object* target, const Data& member, const std::vector<Data>& arguments, const Reader& reader);

// A type of your own becomes a field by a pair of overloads like these, in its namespace.
void read_value(bool& value, const Data& data, const Reader&);
void read_value(int& value, const Data& data, const Reader&);
void read_value(float& value, const Data& data, const Reader&);
void read_value(std::string& value, const Data& data, const Reader&);
void read_value(vec2& value, const Data& data, const Reader&);
void read_value(vec3& value, const Data& data, const Reader&);
void read_value(Color& value, const Data& data, const Reader&);
Data write_value(bool value);
Data write_value(int value);
Data write_value(float value);
Data write_value(const std::string& value);
Data write_value(vec2 value);
Data write_value(vec3 value);
Data write_value(Color value);

} // namespace engine
