/*
 * Turns a description into a tree of objects in two passes. The constructor builds the objects,
 * names them and attaches their components; `fill` then reads the components' fields, when the
 * whole tree exists and `find` can look objects up by path. Errors noted in both passes gather in
 * `errors_` and are thrown together at the end of `fill`.
 */
#include "engine/content/builder.h"

#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"

#include <fmt/format.h>

namespace engine::content {
namespace {

// The object must be the ancestor or lie below it, or the walk runs out of parents. A grandchild
// gives 2.
int levels_below(const Object& object, const Object& ancestor) {
    return &object == &ancestor ? 0 : 1 + levels_below(*object.parent(), ancestor);
}

} // namespace

// Only a std::runtime_error is noted, and the work goes on after it; anything else passes through
// and ends the build.
template <class Action> void Builder::noting_errors(Action action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        for (const std::string& line : split(error.what(), '\n')) errors_.insert(line);
    }
}

Builder::Builder(Object& root, Data description, Asset& asset) : description_(std::move(description)), root_(root) {
    user = &asset;
    build(root, description_);
}

void Builder::build(Object& object, const Data& description) {
    for (std::size_t index = 0; index < description.keys.size(); ++index)
        noting_errors([&] { read_key(object, description.keys[index], description.items[index]); });
    // This comes after the keys, since `name` may have renamed the object.
    by_name_.emplace(object.name(), &object);

    if (const Data* children = description.find("children"))
        for (std::size_t index = 0; index < children->keys.size(); ++index) {
            Object& child = Lifecycle::attach_child(object);
            Lifecycle::set_name(child, children->keys[index]);
            build(child, children->items[index]);
        }
}

void Builder::read_key(Object& object, const std::string& key, const Data& value) {
    // Reads over a starting value, 1 for scale and 0 for the rest, which stays wherever
    // `read_value` writes nothing.
    const auto vector = [&](vec3 start) {
        read_value(start, value, *this);
        return start;
    };
    if (key == "at") return object.set_local_position(vector(vec3(0)));
    if (key == "angle") return object.set_local_angle(value.as_float());
    if (key == "rotation") return object.set_local_rotation(vector(vec3(0)));
    if (key == "scale") return object.set_local_scale(vector(vec3(1)));
    if (key == "active") return object.set_active(value.as_bool());
    if (key == "tag") return object.set_tag(value.as_text());
    if (key == "name") return Lifecycle::set_name(object, value.as_text());
    if (key == "id") return void(by_name_.emplace(value.as_text(), &object));
    if (key == "children" || key == "with" || key == "abstract") return;

    // A second component of one type is told apart by a word after its name.
    const Type* type = find_type(key.substr(0, key.find(' ')));
    if (!type || !type->make) value.fail(fmt::format("there is no component '{}'", key));
    // The second pointer leads into `description_`, which must stay unchanged until `fill` is
    // done.
    unfilled_.emplace_back(&Lifecycle::attach_component(object, *type), &value.as_map());
}

void Builder::fill(Component& component, const Data& fields) {
    // Paths in the fields are resolved from this object.
    here_ = &component.object();
    const Type& type = component.type();
    bool all_read = true;
    for (std::size_t index = 0; index < fields.keys.size(); ++index) {
        const std::string& key = fields.keys[index];
        const Data& value = fields.items[index];
        bool read = false;
        noting_errors([&] {
            if (key == "enabled")
                component.set_enabled(value.as_bool());
            else if (const Field* field = type.field(key); field && !field->is_static())
                field->type->read(field->in(&component), value, *this);
            else
                value.fail(fmt::format("{} has no field '{}'", type.name, key));
            read = true;
        });
        all_read &= read;
    }
    // Asked only when each given field was read, so that a bad value isn't reported as a missing
    // one too. An abstract description may leave required fields open.
    if (const Field* field = type.incomplete_field(&component); field && all_read && !description_.find("abstract"))
        fields.fail(fmt::format("{}.{} of '{}' is required", type.name, field->name, component.path()));
}

void Builder::fill() {
    for (const auto& entry : unfilled_) noting_errors([&] { fill(*entry.first, *entry.second); });
    if (!errors_.empty()) throw ContentError(fmt::format("{}", fmt::join(errors_, "\n")));
}

/// The closest object of a name: below this one first, then below its parent, and so on; the shallowest wins.
Object* Builder::nearest(const std::string& name, const Data& where) const {
    const auto [first, last] = by_name_.equal_range(name);
    for (const Object* scope = here_; scope; scope = scope->parent().get()) {
        // A direct child wins at once, without a check for ties.
        if (const Ref<Object> child = scope->child(name)) return child.get();
        Object* best = nullptr;
        bool tied = false;
        for (auto entry = first; entry != last; ++entry) {
            Object* candidate = entry->second;
            if (candidate == best || !candidate->is_within(*scope)) continue;
            const int deeper = best ? levels_below(*candidate, *scope) - levels_below(*best, *scope) : -1;
            // A shallower candidate clears the tie, an equal one sets it and a deeper one changes
            // nothing: depths 3, 3, 2 give the one at 2, while 3, 2, 2 is ambiguous.
            if (deeper <= 0) tied = deeper == 0;
            if (deeper < 0) best = candidate;
        }
        if (tied) where.fail(fmt::format("'{}' is ambiguous inside '{}'; write more of its path", name, scope->path()));
        if (best) return best;
    }
    return nullptr;
}

Object& Builder::find(const Data& path) const {
    const List<std::string> names = split(path.as_text(), '/');
    Object* object = here_;
    // An empty name, as before a leading slash, means the root. Only the first name is searched
    // for, and later ones must be direct children: "arm/hand" finds the nearest arm, then the hand
    // right below it. Going above the top leaves null, which ends the loop and fails.
    for (int index = 0; index < names.size() && object; ++index) {
        const std::string& name = names[index];
        if (name.empty())
            object = &root_;
        else if (name == "..")
            object = object->parent().get();
        else if (name != ".")
            object = index == 0 ? nearest(name, path) : object->child(name).get();
    }
    if (!object) path.fail(fmt::format("there is no object '{}' near '{}'", path.text, here_->path()));
    return *object;
}

} // namespace engine::content
