#include "engine/content/expand.h"

#include "engine/content/library.h"

#include <fmt/core.h>

#include <map>

namespace engine::content {
namespace {

/// Files with their bases worked in. A null entry is being worked on.
std::map<std::string, Data> derived_files;

Data derive(const Data& object);

const Data& derived_file(const std::string& file, const Data& named_at) {
    const auto [entry, added] = derived_files.try_emplace(file);
    if (!added && entry->second.is_null()) named_at.fail(fmt::format("{} contains itself", file));
    if (!added) return entry->second;
    try {
        if (find_file(file).empty()) named_at.fail(fmt::format("there is no {}", file));
        return entry->second = derive(read_yaml(file));
    } catch (...) {
        derived_files.erase(entry);
        throw;
    }
}

/// Maps are merged key by key; anything else, and a map with a `from` of its own, replaces what was there.
void merge(Data& base, const std::string& key, const Data& change) {
    Data* present = base.find(key);
    if (present && present->is_map() && change.is_map() && !change.find("from")) {
        for (std::size_t index = 0; index < change.keys.size(); ++index)
            merge(*present, change.keys[index], change.items[index]);
    } else {
        base.set(key, change);
    }
}

void apply(Data& object, const Data& changes);

void apply_child(Data& children, const std::string& name, const Data& change) {
    Data* present = children.find(name);
    if (change.is_null()) {
        if (!present) change.fail(fmt::format("there is no '{}' to remove; an empty object is written {{}}", name));
        children.erase(name);
    } else if (present && change.is_map() && !change.find("from")) {
        apply(*present, change);
    } else {
        children.set(name, derive(change));
    }
}

/// Collects the `children` maps that hold the end of `path`. Only its first name may lie at any depth.
void find_holders(Data& object, std::string_view path, bool any_depth, std::vector<Data*>& found) {
    Data* children = object.find("children");
    if (!children) return;
    const auto slash = path.find('/');
    if (Data* child = children->find(path.substr(0, slash))) {
        if (slash == path.npos)
            found.push_back(children);
        else
            find_holders(*child, path.substr(slash + 1), false, found);
    }
    if (any_depth)
        for (Data& child : children->items) find_holders(child, path, true, found);
}

void apply_override(Data& object, const std::string& path, const Data& change) {
    std::vector<Data*> holders;
    find_holders(object, path, false, holders);
    if (holders.empty()) find_holders(object, path, true, holders);
    if (holders.size() != 1)
        change.fail(fmt::format("'{}' names {} objects to override, not one", path, holders.size()));
    apply_child(*holders.front(), path.substr(path.rfind('/') + 1), change);
}

void apply(Data& object, const Data& changes) {
    for (std::size_t index = 0; index < changes.keys.size(); ++index) {
        const std::string& key = changes.keys[index];
        const Data& change = changes.items[index];
        if (key == "children") {
            if (!object.find(key)) object.set(key, Data::map());
            for (const std::string& name : change.as_map().keys)
                apply_child(*object.find(key), name, *change.find(name));
        } else if (key == "overrides") {
            for (const std::string& path : change.as_map().keys) apply_override(object, path, *change.find(path));
        } else if (change.is_null()) {
            if (!object.find(key))
                change.fail(fmt::format("there is no {0} to remove; to add one write {0}: {{}}", key));
            object.erase(key);
        } else if (key != "from") {
            merge(object, key, change);
        }
    }
}

Data derive(const Data& object) {
    Data result = Data::map();
    if (const Data* from = object.is_scalar() ? &object : object.as_map().find("from")) {
        result = derived_file("templates/" + from->as_text() + ".yaml", *from);
        result.erase("abstract");
        result.erase("name");
    }
    result.file = object.file;
    result.line = object.line;
    apply(result, object);
    return result;
}

/// The `with` maps round a value, innermost first.
struct Scope {
    const Data& values;
    const Scope* outer;
};

const Data* look_up(const Scope* scope, std::string_view name) {
    for (; scope; scope = scope->outer)
        if (const Data* value = scope->values.find(name)) return value;
    return nullptr;
}

void fill_text(Data& data, const Scope* scope) {
    for (auto at = data.text.find('$'); at != data.text.npos; at = data.text.find('$', at + 1)) {
        auto end = at + 1;
        while (end < data.text.size() &&
               (std::isalnum(static_cast<unsigned char>(data.text[end])) || data.text[end] == '_'))
            ++end;
        const Data* value = look_up(scope, std::string_view(data.text).substr(at + 1, end - at - 1));
        if (!value) continue;
        if (at == 0 && end == data.text.size()) {
            data = *value;
            return;
        }
        data.text.replace(at, end - at, value->as_text());
    }
}

void fill_parameters(Data& data, const Scope* scope) {
    if (data.is_scalar()) return fill_text(data, scope);
    Data* values = data.find("with");
    if (values) fill_parameters(*values, scope);
    const Scope inner{values ? values->as_map() : data, scope};
    for (Data& item : data.items)
        if (&item != values) fill_parameters(item, values ? &inner : scope);
}

Data filled(Data object) {
    fill_parameters(object, nullptr);
    return object;
}

} // namespace

Data expand(const Data& object) {
    return filled(derive(object));
}

Data expand_file(const std::string& file) {
    return filled(derived_file(file, {}));
}

void forget_expanded_files() {
    derived_files.clear();
}

} // namespace engine::content
