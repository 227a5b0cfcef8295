/*
 * Turns a class's list of members into a runtime description, through which values can be made,
 * copied, read, written and called without knowing their C++ type. value_type picks a ValueType
 * object for a C++ type by overload, and those of lists, nullables and records pass the work on to
 * the types inside them. The macros at the end expand to one add_member call per name, whose
 * overloads sort fields, statics, methods and getters. All this runs during static initialisation,
 * which is why the type objects are made on first use.
 */
#pragma once

// DESCRIBE(Sentry, body, Muzzle, Shots, Alert) in a class's source file names the public fields, statics and methods
// that content, clones, events, clips, saves and scripts can reach. It serves components and plain records alike.

#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

#include <fmt/core.h>

#include <array>
#include <span>

namespace engine {

template <class T> const ValueType& value_type();

namespace detail {

// Supplies what is the same for any T. The untyped pointers must point to a T, as nothing checks
// them, and what create() returns has to go back to destroy() of the same type.
template <class T> class TypeOf : public ValueType {
public:
    void* create() const override { return new T(); }
    void destroy(void* value) const override { delete &as(value); }
    void copy(void* to, const void* from) const override { as(to) = as(from); }

protected:
    static T& as(void* value) { return *static_cast<T*>(value); }
    static const T& as(const void* value) { return *static_cast<const T*>(value); }
};

// For types that bring their own read_value and write_value.
template <class T> class PlainType final : public TypeOf<T> {
    void read(void* value, const Data& data, const Reader& reader) const override {
        read_value(this->as(value), data, reader);
    }
    Data write(const void* value) const override { return write_value(this->as(value)); }
};

int read_enumerator(const Data& data, std::span<const std::string_view> names);

template <class T> class EnumType final : public TypeOf<T> {
    template <int... Values> static constexpr auto names(std::integer_sequence<int, Values...>) {
        return std::array{enumerator_name<T(Values)>()...};
    }
    void read(void* value, const Data& data, const Reader&) const override {
        // Tries the values 0 to 39, so an enumerator beyond that range has no name in this table.
        static constexpr auto known = names(std::make_integer_sequence<int, 40>());
        this->as(value) = T(read_enumerator(data, known));
    }
    // Written as its number, not as its name.
    Data write(const void* value) const override { return write_value(int(this->as(value))); }
};

// For a class described by its own DESCRIBE: the work goes to its Type, which walks the fields.
template <class T> class RecordType final : public TypeOf<T> {
    void read(void* value, const Data& data, const Reader& reader) const override {
        type_of<T>().read(value, data, reader);
    }
    Data write(const void* value) const override { return type_of<T>().write(value); }
    // Answered for the whole kind, without a look at the fields.
    bool holds_references() const override { return true; }
    void remap(void* value) const override { type_of<T>().remap(value); }
    bool incomplete(const void* value) const override { return type_of<T>().incomplete_field(value); }
    Place part(void* value, std::string_view name) const override {
        const Field* field = type_of<T>().field(name);
        // An unknown name gives an empty Place rather than an error.
        return field ? Place{field->type, field->in(value)} : Place{};
    }
};

template <class T> class NullableType final : public TypeOf<Nullable<T>> {
    void read(void* value, const Data& data, const Reader& reader) const override {
        // Reset first, so nothing of the old value survives: null leaves it empty, and other data
        // is read into a newly made value.
        this->as(value).reset();
        if (!data.is_null()) value_type<T>().read(&this->as(value).emplace(), data, reader);
    }
    Data write(const void* value) const override {
        return this->as(value) ? value_type<T>().write(&*this->as(value)) : Data();
    }
    Place part(void* value, std::string_view name) const override {
        // An empty nullable has no parts, and asking for one doesn't fill it.
        return this->as(value) ? value_type<T>().part(&*this->as(value), name) : Place{};
    }
};

/// All that lists share, over a few accessors, so that each kind of list compiles to little.
class AnyListType : public ValueType {
public:
    void read(void* value, const Data& data, const Reader& reader) const override;
    Data write(const void* value) const override;
    bool holds_references() const override { return entry_type().holds_references(); }
    void remap(void* value) const override;
    bool incomplete(const void* value) const override;
    Place part(void* value, std::string_view index) const override;

protected:
    virtual const ValueType& entry_type() const = 0;
    virtual int size(const void* list) const = 0;
    virtual void* entry(const void* list, int index) const = 0;
    // Replaces the whole content by this many newly made entries, so pointers got from entry()
    // before it no longer hold.
    virtual void refill(void* list, int size) const = 0;
};

template <class T> class ListType final : public AnyListType {
    // Casts const away so that one accessor serves reading and writing. Callers that were given a
    // const list must not write through it.
    static List<T>& as(const void* list) { return *static_cast<List<T>*>(const_cast<void*>(list)); }
    void* create() const override { return new List<T>(); }
    void destroy(void* list) const override { delete &as(list); }
    void copy(void* to, const void* from) const override { as(to) = as(from); }
    const ValueType& entry_type() const override { return value_type<T>(); }
    int size(const void* list) const override { return as(list).size(); }
    void* entry(const void* list, int index) const override { return &as(list)[index]; }
    void refill(void* list, int size) const override { as(list) = List<T>(std::size_t(size)); }
};

const ValueType& reference_type(std::string_view target, bool stored, bool required);
const ValueType& event_type();

// One object per kind, made at the first call. Descriptions are registered during static
// initialisation, where the order between source files isn't fixed, so a plain global might be
// used before it is built.
template <class T> const ValueType& single() {
    static const T type;
    return type;
}

// Chosen by overload, on a null pointer to the field's type.
template <class T> const ValueType& pick(T*) {
    // The order matters: an enum is handled as an enum even if it has a read_value, and only what
    // has none is taken for a record.
    if constexpr (std::is_enum_v<T>)
        return single<EnumType<T>>();
    else if constexpr (requires(T & value, const Data& data, const Reader& reader) { read_value(value, data, reader); })
        return single<PlainType<T>>();
    else {
        static_assert(std::is_class_v<T> && !std::is_base_of_v<Node, T>, "this type can't be a field or an argument");
        return single<RecordType<T>>();
    }
}
// More specialised than the plain T* overload, so it wins for lists. Lists of lists work too, as
// the entry type is looked up through value_type again.
template <class T> const ValueType& pick(List<T>*) {
    return single<ListType<T>>();
}
template <class T> const ValueType& pick(Nullable<T>*) {
    return single<NullableType<T>>();
}
// This and the next three overloads are the four pairings of the stored and required flags. The
// target is passed by name.
template <class T> const ValueType& pick(Ref<T>*) {
    return reference_type(type_name<T>(), false, true);
}
template <class T> const ValueType& pick(Maybe<T>*) {
    return reference_type(type_name<T>(), false, false);
}
template <class T> const ValueType& pick(Template<T>*) {
    return reference_type(type_name<T>(), true, true);
}
template <class T> const ValueType& pick(MaybeTemplate<T>*) {
    return reference_type(type_name<T>(), true, false);
}
inline const ValueType& pick(Event*) {
    return event_type();
}

// The type in which an argument is kept: `const std::string&` is held as std::string, and a Point
// as a vec3 that is converted when the call is made.
template <class T> using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, Point>, vec3, std::decay_t<T>>;

Type& add_type(std::string_view name, std::string_view base_name, Component* (*make)());
void add_field(Type& type, const char* name, const ValueType& value, std::ptrdiff_t offset, void* address);

template <class T> Type& add_type(std::string_view base_name) {
    // Only a component that can be built without arguments gets a factory. Records and abstract
    // components are registered with a null one.
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>)
        return add_type(type_name<T>(), base_name, []() -> Component* { return new T(); });
    else
        return add_type(type_name<T>(), base_name, nullptr);
}

template <class T> constexpr std::string_view usual_base = std::is_base_of_v<Component, T> ? "Component" : "";

// Wraps a method so that it can be called with an array of values. The array must hold one value
// per parameter, of exactly the listed types, since the casts go unchecked.
template <class Result, class... Arguments, std::size_t... Index>
void add_method(Type& type, const char* name, Result (Node::*method)(Arguments...), std::index_sequence<Index...>) {
    const auto invoke = [method](Node& node, [[maybe_unused]] const Value* values) {
        const auto call = [&] { return (node.*method)(*static_cast<Stored<Arguments>*>(values[Index].data())...); };
        // A routine does nothing until it is started, so it is started here on the component it
        // was called on. Any other result is dropped.
        if constexpr (std::is_same_v<Result, Routine>)
            static_cast<Component&>(node).start(call());
        else
            call();
    };
    type.methods.push_back({name, {&value_type<Stored<Arguments>>()...}, invoke, {}});
}

// A const method without arguments is for reading: it fills the last slot of the entry and leaves
// the one for calls empty.
template <class Result> void add_getter(Type& type, const char* name, Result (Node::*method)() const) {
    const auto get = [method](const Node& node) {
        Value value(value_type<Stored<Result>>());
        *static_cast<Stored<Result>*>(value.data()) = (node.*method)();
        return value;
    };
    type.methods.push_back({name, {}, {}, get});
}

template <class Owner, class T>
requires(!std::is_function_v<T>) void add_member(Type& type, const char* name, T Owner::*field) {
    // A pointer to a data member is its offset.
    add_field(type, name, value_type<T>(), __builtin_bit_cast(std::ptrdiff_t, field), nullptr);
}
// `&Class::member` of a static is an ordinary pointer, so it lands here and is registered by its
// address instead of an offset.
template <class T> void add_member(Type& type, const char* name, T* shared) {
    add_field(type, name, value_type<T>(), 0, shared);
}
template <class Owner, class Result, class... Arguments>
void add_member(Type& type, const char* name, Result (Owner::*method)(Arguments...)) {
    // Casting to a method of Node lets classes share one add_method per signature. It is valid
    // only while the node really is an Owner, and it keeps classes that don't derive from Node
    // from describing methods.
    add_method(type, name, static_cast<Result (Node::*)(Arguments...)>(method),
               std::index_sequence_for<Arguments...>());
}
// Takes const methods without parameters only. A const method with parameters matches no overload
// and doesn't compile.
template <class Owner, class Result> void add_member(Type& type, const char* name, Result (Owner::*method)() const) {
    add_getter(type, name, static_cast<Result (Node::*)() const>(method));
}

} // namespace detail

template <class T> const ValueType& value_type() {
    // The null pointer is never followed; its type alone selects the overload.
    return detail::pick(static_cast<T*>(nullptr));
}

/// Any describable value as data, and back. Reading throws a `ContentError` for data that doesn't fit.
template <class T> Data to_data(const T& value) {
    return value_type<T>().write(&value);
}
template <class T> void from_data(T& value, const Data& data, const Reader& reader = Reader()) {
    value_type<T>().read(&value, data, reader);
}

} // namespace engine

// __COUNTER__ gives each use its own variable name, so one source file can describe several
// classes.
#define DESCRIBE(Class, ...) DESCRIBE_WITH(Class, ::engine::detail::usual_base<Class>, __COUNTER__, __VA_ARGS__)
/// For a component that derives from another described one, and has that one's members too.
#define DESCRIBE_DERIVED(Class, Base, ...) DESCRIBE_WITH(Class, ::engine::type_name<Base>(), __COUNTER__, __VA_ARGS__)

// The variable exists to run the lambda before main. It belongs in a source file: in a header,
// each file that includes it would register the class again.
#define DESCRIBE_WITH(Class, base, number, ...)                                                                        \
    [[maybe_unused]] static const bool DESCRIBE_JOIN(described_, number) = [] {                                        \
        using Described = Class;                                                                                       \
        [[maybe_unused]] ::engine::Type& type = ::engine::detail::add_type<Described>(base);                           \
        __VA_OPT__(DESCRIBE_SCAN(DESCRIBE_MEMBER(__VA_ARGS__)))                                                        \
        return true;                                                                                                   \
    }();
// Registers one member and, if more follow, leaves `DESCRIBE_NEXT () (rest)` behind. A macro can't
// expand inside itself, so the name and its parentheses are kept apart and meet only in the next
// scan.
#define DESCRIBE_MEMBER(member, ...)                                                                                   \
    ::engine::detail::add_member(type, #member, &Described::member);                                                   \
    __VA_OPT__(DESCRIBE_NEXT DESCRIBE_PARENTHESES(__VA_ARGS__))
#define DESCRIBE_NEXT() DESCRIBE_MEMBER
#define DESCRIBE_PARENTHESES ()
// Operands of ## aren't expanded, so __COUNTER__ must already have become a number on its way
// through DESCRIBE_WITH.
#define DESCRIBE_JOIN(a, b) a##b
// Each scan of the text takes one more member.
#define DESCRIBE_SCAN(...) DESCRIBE_SCAN3(DESCRIBE_SCAN3(DESCRIBE_SCAN3(__VA_ARGS__)))
// Together the levels nest 3 x 4 x 4 x 4 = 192 uses of the innermost macro. A list too long for
// the scans leaves an unexpanded DESCRIBE_NEXT behind and fails to compile.
#define DESCRIBE_SCAN3(...) DESCRIBE_SCAN2(DESCRIBE_SCAN2(DESCRIBE_SCAN2(DESCRIBE_SCAN2(__VA_ARGS__))))
#define DESCRIBE_SCAN2(...) DESCRIBE_SCAN1(DESCRIBE_SCAN1(DESCRIBE_SCAN1(DESCRIBE_SCAN1(__VA_ARGS__))))
#define DESCRIBE_SCAN1(...) DESCRIBE_SCAN0(DESCRIBE_SCAN0(DESCRIBE_SCAN0(DESCRIBE_SCAN0(__VA_ARGS__))))
#define DESCRIBE_SCAN0(...) __VA_ARGS__
