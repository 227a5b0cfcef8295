/*
 * Follows a dotted path through the live objects with a `Cursor`, which is made from the first
 * name and stepped once for each further one; what `get`, `set` or `call` wants is then done where
 * it ends up. A `place_` with a type means that the cursor stands on a value, otherwise it stands
 * on `node_`, or on just `type_` when the scene has no such component.
 */
#include "engine/content/field_path.h"

#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace engine::field_path {
namespace {

/// The oldest live one, or failing that the oldest that is switched off.
Node* first_of(const Type& type) {
    if (Node* instance = type.instance()) return instance;
    std::vector<Component*> found = world::find_components(type);
    if (found.empty())
        for (const Object* root : world::roots())
            std::ranges::copy(root->find_in_children(type), std::back_inserter(found));
    return found.empty() ? nullptr : std::ranges::min(found, {}, &Node::serial);
}

/// Walks along a path. It stands either on a node (or just a type, for statics) or on a value.
class Cursor {
public:
    // A type's name wins over an object's. A type without a node is no error yet, since its static
    // fields can still be reached; `node()` throws once a node is really needed.
    explicit Cursor(const std::string& start) : type_(find_type(start)) {
        if (type_)
            node_ = first_of(*type_);
        else if (!(node_ = find_object(start).get()))
            throw ContentError(fmt::format("there is no component or object '{}'", start));
    }

    void step(const std::string& name) {
        if (place_.type && !place_.type->reference(place_.value)) return step_into_value(name);
        // Calling `node()` on a bare type would throw, so `type_` is used directly. On a reference
        // `node()` moves the cursor to the target, and the name is looked up there.
        const Type& type = place_.type || node_ ? node().type() : *type_;
        if (const Field* field = type.field(name))
            place_ = {field->type, field->is_static() ? field->address : field->in(&node())};
        else if (const Method* method = type.method(name); method && method->get)
            hold(method->get(node()));
        else if (const Type* other = find_type(name); other && node().find_component(*other))
            node_ = node_->find_component(*other);
        else
            throw ContentError(fmt::format("{} has no field '{}'", type.name, name));
    }

    Node& node() {
        if (place_.type) {
            const AnyRef* reference = place_.type->reference(place_.value);
            if (!reference || !*reference) throw ContentError("the path leads through an empty reference");
            node_ = reference->node();
            place_ = {};
        }
        // `type_` can't be null here: a path that starts at an object has a node from the start.
        if (!node_) throw ContentError(fmt::format("there is no {} in this scene", type_->name));
        return *node_;
    }

    Data get() { return place_.type ? place_.type->write(place_.value) : node().type().write(&node()); }

    void set(const Data& data) {
        // A held value belongs to the cursor, so writing to it would never reach the game.
        if (held_) throw ContentError("that value can only be read");
        if (!place_.type) return node().type().read(&node(), data, Reader());
        place_.type->read(place_.value, data, Reader());
    }

private:
    void step_into_value(const std::string& name) {
        if (const Place part = place_.type->part(place_.value, name); part.type) {
            place_ = part;
            return;
        }
        // Vectors, colours and a list's size aren't stored as parts, but can be read.
        const Data data = get();
        // A name missing from one string gives npos there, so the smaller result is the index: `y`
        // gives 1 and so does `g`. If both are npos, the check against the list's size refuses it,
        // as it does `z` on a list of two.
        const auto axis = std::min(std::string_view("xyz").find(name), std::string_view("rgba").find(name));
        if (!data.is_list() || (name != "size" && (name.size() != 1 || axis >= data.items.size())))
            throw ContentError(fmt::format("there is no '{}' in {:.60}", name, data.to_json()));
        Value number(value_type<float>());
        *static_cast<float*>(number.data()) = name == "size" ? float(data.items.size()) : data.items[axis].as_float();
        hold(number);
    }

    // `place_` has to point into `held_` and not into the argument, which may be gone before the
    // next step.
    void hold(const Value& value) {
        held_ = value;
        place_ = {&held_->type(), held_->data()};
    }

    const Type* type_;
    Node* node_ = nullptr;
    Place place_;
    std::optional<Value> held_;
};

// The cursor dies on return, and any held value with it, so an action has to return something that
// outlives it, such as `Data` or a pointer to a node.
template <class Action> auto at(std::string_view path, Action action) {
    const List<std::string> names = split(path, '.');
    Cursor cursor(names[0]);
    for (int index = 1; index < names.size(); ++index) cursor.step(names[index]);
    return action(cursor);
}

} // namespace

Data get(std::string_view path) {
    return at(path, [](Cursor& cursor) { return cursor.get(); });
}

void set(std::string_view path, const Data& value) {
    at(path, [&](Cursor& cursor) { cursor.set(value); });
}

void call(std::string_view path, const Data& arguments) {
    const auto dot = path.rfind('.');
    if (dot == path.npos) throw ContentError("expected Component.Method");
    Node& node = *at(path.substr(0, dot), [](Cursor& cursor) { return &cursor.node(); });
    const Method* method = node.type().method(path.substr(dot + 1));
    if (!method) throw ContentError(fmt::format("{} has no method '{}'", node.type().name, path.substr(dot + 1)));

    std::vector<Data> each;
    // With one parameter the data is passed on whole, so [1, 2] can be a single list argument;
    // with two parameters it is split into 1 and 2.
    if (method->parameters.size() > 1)
        each = arguments.as_list();
    else if (!arguments.is_null())
        each.push_back(arguments);
    const Data member = Data::quoted(fmt::format("{}.{}", node.type().name, method->name));
    make_call(&node.object(), member, each, Reader()).invoke_on(node);
}

} // namespace engine::field_path
