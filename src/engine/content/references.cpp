// References, templates and events as field values.

#include "engine/content/library.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/lifecycle.h"

#include <map>

namespace engine {
namespace {

// After cloning, a reference to something inside the cloned tree moves to its copy, so a clone
// points at its own parts. A target without a copy lies outside the tree and is kept.
void remap_reference(AnyRef& reference) {
    if (const Node* target = reference.node())
        if (const Node* copy = Lifecycle::copy_of(*target)) reference = copy;
}

/// The object itself for an `Object`, and otherwise its component of that type.
Node& node_of_type(Object& object, std::string_view type_name, const Data& where) {
    const Type* type = find_type(type_name);
    if (!type) where.fail(fmt::format("there is no component '{}'", type_name));
    if (object.type().is_a(*type)) return object;
    if (Component* component = object.find_component(*type)) return *component;
    where.fail(fmt::format("'{}' has no {}", object.path(), type_name));
}

// One class serves references to scene objects and to stored templates; `stored_` decides where
// `read` looks. The target type is looked up by name at each read, not when the field is
// described, so types needn't be registered in a set order.
class ReferenceType final : public detail::TypeOf<AnyRef> {
public:
    ReferenceType(std::string_view target, bool stored, bool required)
        : target_(target), stored_(stored), required_(required) {}

private:
    void read(void* value, const Data& data, const Reader& reader) const override {
        if (data.is_null())
            as(value) = {};
        else
            as(value) =
                &node_of_type(stored_ ? content::read_template(data, reader) : reader.find(data), target_, data);
    }
    Data write(const void* value) const override { return as(value) ? Data::quoted(as(value).node()->path()) : Data(); }
    // A template that names itself must go on naming the template in its clones.
    bool holds_references() const override { return !stored_; }
    void remap(void* value) const override { remap_reference(as(value)); }
    bool incomplete(const void* value) const override { return required_ && !as(value); }
    const AnyRef* reference(const void* value) const override { return &as(value); }

    std::string_view target_;
    bool stored_, required_;
};

class EventType final : public detail::TypeOf<Event> {
    void read(void* value, const Data& data, const Reader& reader) const override {
        // Reading replaces the calls instead of adding to them, and null leaves the event empty.
        as(value).calls.clear();
        if (data.is_null()) return;
        for (const Data& entry : data.as_list()) {
            const std::vector<Data>& words = entry.as_list();
            if (words.empty()) entry.fail("expected [target, Component.Method, arguments...]");
            // "Component.Method" in first place has no target: it goes to the instance.
            const std::string& first = words[0].as_text();
            // A first word without a dot, or with one in front, is a target: [Door, Door.Open, 1]
            // calls `Open` on Door's component with 1. In [GameManager.Save] the dot lies further
            // in, so the word is already the member and what follows it are arguments.
            const bool targeted = first.starts_with('.') || first.find('.') == first.npos;
            if (targeted && words.size() < 2) entry.fail("expected a method after the target");
            const auto member = words.begin() + (targeted ? 1 : 0);
            as(value).calls.push_back(
                make_call(targeted ? &reader.find(words[0]) : nullptr, *member, {member + 1, words.end()}, reader));
        }
    }
    // Gives just the names of the methods and fields, without targets or arguments, so the result
    // can't be read back as an event.
    Data write(const void* value) const override {
        Data names = Data::list();
        for (const Call& call : as(value).calls)
            names.items.push_back(Data::quoted(std::string(call.method ? call.method->name : call.field->name)));
        return names;
    }
    bool holds_references() const override { return true; }
    void remap(void* value) const override {
        for (Call& call : as(value).calls) {
            remap_reference(call.target);
            // Arguments can be references too and have to follow the clone just like the target.
            for (Value& argument : call.arguments)
                if (argument.type().holds_references()) argument.type().remap(argument.data());
        }
    }
};

} // namespace

const ValueType& detail::reference_type(std::string_view target, bool stored, bool required) {
    // Made once for each combination and never destroyed, so descriptions can keep the returned
    // reference until the program ends; a map doesn't move its entries. The keys and the types
    // hold views of `target`, so its text has to last as long.
    static auto& types = *new std::map<std::tuple<std::string_view, bool, bool>, ReferenceType>;
    return types.try_emplace({target, stored, required}, target, stored, required).first->second;
}

const ValueType& detail::event_type() {
    return single<EventType>();
}

// The plain reader searches the running world; `Builder` overrides this to look in the tree it is
// building.
Object& Reader::find(const Data& path) const {
    if (const Ref<Object> object = find_object(path.as_text())) return *object;
    path.fail(fmt::format("there is no object '{}'", path.text));
}

Call make_call(Object* target, const Data& member, const std::vector<Data>& arguments, const Reader& reader) {
    const List<std::string> names = split(member.as_text(), '.');
    // `Door.Open` belongs to Door, while a bare `Open` is looked up on `Object`.
    const std::string owner = names.size() > 1 ? names[0] : "Object";
    const Type* type = find_type(owner);
    if (!type) member.fail(fmt::format("there is no component '{}'", owner));

    Call call;
    // With a target the node is settled now. Without one just the type is kept, and it must have
    // an `instance` field to get a node from.
    if (target)
        call.target = &node_of_type(*target, owner, member);
    else if (type->field("instance"))
        call.singleton = type;
    else
        member.fail(fmt::format("{} has no instance, so the call needs a target", owner));

    call.method = type->method(names.back());
    call.field = type->field(names.back());
    if (!call.field && !(call.method && call.method->invoke))
        member.fail(fmt::format("{} has no method or field '{}'", owner, names.back()));
    // A field wins over a method of the same name, and exactly one of the two is set from here on,
    // which `EventType::write` relies on.
    if (call.field) call.method = nullptr;
    // Setting a field takes one argument, its new value.
    const std::vector<const ValueType*> parameters =
        call.field ? std::vector{call.field->type} : call.method->parameters;
    if (arguments.size() != parameters.size())
        member.fail(fmt::format("{} takes {} argument(s), not {}", member.text, parameters.size(), arguments.size()));
    // The counts are known to match by now. Each argument is first made as an empty value of the
    // parameter's type and then read in place, so the parameter decides how its data is
    // understood.
    for (std::size_t index = 0; index < parameters.size(); ++index)
        parameters[index]->read(call.arguments.emplace_back(*parameters[index]).data(), arguments[index], reader);
    return call;
}

} // namespace engine
