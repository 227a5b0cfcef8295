/*
 * Keeps a registry of described types by name, and reads, writes and remaps values through their
 * fields. Descriptions are added first; the first lookup then saves the starting values of
 * statics, copies base members into derived types and lists each type's family. Later lookups use
 * that finished result.
 */
#include "engine/scene/describe.h"

#include <map>

namespace engine {
namespace {

struct Registry {
    // A map keeps its entries in place, so references and pointers to types stay valid while more
    // are added.
    std::map<std::string_view, Type> types;
    std::vector<std::pair<void*, Value>> first_statics;
    bool linked = false;
};

Registry& registry() {
    static Registry registry;
    return registry;
}

/// Finds a type's base and takes over its members, once.
void inherit(Type& type) {
    if (type.base || type.base_name.empty()) return;
    const auto found = registry().types.find(type.base_name);
    if (found == registry().types.end())
        throw std::logic_error(fmt::format("{} derives from {}, which is not described", type.name, type.base_name));
    Type& base = found->second;
    // The base is completed first, so its lists already hold what it inherits and one copy brings
    // in the whole chain.
    inherit(base);
    type.base = &base;
    type.fields.insert(type.fields.begin(), base.fields.begin(), base.fields.end());
    type.methods.insert(type.methods.begin(), base.methods.begin(), base.methods.end());
}

/// Descriptions arrive in any order before `main`, so they are tied together on first use.
std::map<std::string_view, Type>& linked_types() {
    Registry& all = registry();
    if (std::exchange(all.linked, true)) return all.types;
    for (auto& [name, type] : all.types)
        for (const Field& field : type.fields)
            if (field.is_static()) {
                // Statics are saved before base members are merged in. Afterwards, a static of a
                // base with three derived types would turn up four times.
                Value& first = all.first_statics.emplace_back(field.address, Value(*field.type)).second;
                field.type->copy(first.data(), field.address);
            }
    for (auto& [name, type] : all.types) inherit(type);
    // Each type joins its own family and that of every type above it, by way of the base pointers
    // set just before. Object, derived from Node, thus lands in both families.
    for (auto& [name, type] : all.types)
        for (const Type* base = &type; base; base = base->base) all.types.at(base->name).family.push_back(&type);
    return all.types;
}

/// From the back, so that a class's own member hides its base's.
template <class Member> const Member* named(const std::vector<Member>& members, std::string_view name) {
    ++content_work().lookups;
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

// Has to run before the first lookup: a type added later gets no base members and joins no family.
Type& detail::add_type(std::string_view name, std::string_view base_name, Component* (*make)()) {
    const auto [entry, added] =
        registry().types.emplace(name, Type{.name = name, .base_name = base_name, .make = make});
    if (!added) throw std::logic_error(fmt::format("{} is described twice", name));
    return entry->second;
}

void detail::add_field(Type& type, const char* name, const ValueType& value, std::ptrdiff_t offset, void* address) {
    type.fields.push_back({name, &value, offset, address});
}

const Type* find_type(std::string_view name) {
    const auto found = linked_types().find(name);
    return found == linked_types().end() ? nullptr : &found->second;
}

const Type& type_named(std::string_view name) {
    if (const Type* type = find_type(name)) return *type;
    throw GameError(fmt::format("{} is not described", name));
}

std::vector<const Type*> all_types() {
    std::vector<const Type*> types;
    for (const auto& [name, type] : linked_types()) types.push_back(&type);
    return types;
}

void reset_statics() {
    // Makes sure that the values have been saved. If no lookup came earlier, they are saved here
    // and the copying below changes nothing.
    linked_types();
    for (const auto& [address, first] : registry().first_statics) first.type().copy(address, first.data());
}

const Field* Type::field(std::string_view wanted) const {
    return named(fields, wanted);
}

const Method* Type::method(std::string_view wanted) const {
    return named(methods, wanted);
}

Node* Type::instance() const {
    const Field* shared = field("instance");
    const AnyRef* reference = shared && shared->is_static() ? shared->type->reference(shared->address) : nullptr;
    return reference ? reference->node() : nullptr;
}

// Fields that the map does not name keep their values. Statics are refused, since they belong to
// no single owner.
void Type::read(void* owner, const Data& data, const Reader& reader) const {
    for (const std::string& key : data.as_map().keys) {
        const Data& value = *data.find(key);
        const Field* target = field(key);
        if (!target || target->is_static()) value.fail(fmt::format("{} has no field '{}'", name, key));
        target->type->read(target->in(owner), value, reader);
    }
}

Data Type::write(const void* owner) const {
    Data data = Data::map();
    for (const Field& field : fields)
        if (!field.is_static()) data.set(std::string(field.name), field.type->write(field.in(owner)));
    return data;
}

// The list of reference fields is built on the first call and kept as pointers into `fields`, so
// that vector must not change afterwards.
void Type::remap(void* owner) const {
    if (!std::exchange(reference_fields_known, true))
        for (const Field& field : fields)
            if (!field.is_static() && field.type->holds_references()) reference_fields.push_back(&field);
    for (const Field* field : reference_fields) field->type->remap(field->in(owner));
}

const Field* Type::incomplete_field(const void* owner) const {
    for (const Field& field : fields)
        if (!field.is_static() && field.type->incomplete(field.in(owner))) return &field;
    return nullptr;
}

} // namespace engine
