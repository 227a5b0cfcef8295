/*
 * Works a description out in two passes. `derive` copies the base that `from` names and applies
 * the object's own keys on top, deriving its children on the way; `filled` then unrolls the
 * repeats and puts `with` values in place of `$` names. Files are kept in `derived_files` after
 * the first pass alone, because whoever builds on a file may still change its `with` values, and
 * that has to happen before they are used.
 */
#include "engine/content/expand.h"

#include "engine/content/library.h"

#include <fmt/core.h>

#include <map>

namespace engine::content {
namespace {

/// Files with their bases worked in. A null entry is being worked on.
std::map<std::string, Data> derived_files;

Data derive(const Data& object);

// The entry is added as null before the file is read. If a.yaml builds on b.yaml and b.yaml on
// a.yaml, the second request for a.yaml meets that null and fails instead of recursing for ever.
// The returned reference stays valid while other files are added, but not past
// `forget_expanded_files`.
const Data& derived_file(const std::string& file, const Data& named_at) {
    const auto [entry, added] = derived_files.try_emplace(file);
    if (!added && entry->second.is_null()) named_at.fail(fmt::format("{} contains itself", file));
    if (!added) return entry->second;
    try {
        if (find_file(file).empty()) named_at.fail(fmt::format("there is no {}", file));
        return entry->second = derive(read_yaml(file));
    } catch (...) {
        // Left in place, the null entry would make the next request complain of a file that
        // contains itself instead of the real error.
        derived_files.erase(entry);
        throw;
    }
}

/// Maps are merged key by key; anything else, and a map with a `from` of its own, replaces what was there.
void merge(Data& base, const std::string& key, const Data& change) {
    Data* present = base.find(key);
    // With {x: 1, y: 2} present, a change of {x: 5} gives {x: 5, y: 2}, while a list replaces the
    // whole list before it. A null met inside a map is stored as a value; removal is up to `apply`
    // and `apply_child`.
    if (present && present->is_map() && change.is_map() && !change.find("from")) {
        for (std::size_t index = 0; index < change.keys.size(); ++index)
            merge(*present, change.keys[index], change.items[index]);
    } else {
        base.set(key, change);
    }
}

void apply(Data& object, const Data& changes);

// Null removes the child, and a map without `from` alters the one present. The rest, a new name, a
// bare template name or a map with its own `from`, is derived afresh and replaces what was there.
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
    // A path that fits from the object itself wins, even if the same name also lies deeper.
    if (holders.empty()) find_holders(object, path, true, holders);
    if (holders.size() != 1)
        change.fail(fmt::format("'{}' names {} objects to override, not one", path, holders.size()));
    apply_child(*holders.front(), path.substr(path.rfind('/') + 1), change);
}

// Keys take effect in the order written, so an override can reach a child that a `children` key
// above it has added, but not one added below it.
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

// A bare text is short for a map with just `from`: `crab` and `{from: crab}` both start from a
// copy of templates/crab.yaml. `abstract` and `name` are dropped before the object's own keys are
// applied, so they aren't inherited.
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

// `$size` as the whole text becomes the value itself, which may be a list or a map. Within longer
// text the value goes in as text: `art/$kind.svg` with kind crab gives `art/crab.svg`. Unknown
// names stay as written, and `$` names after the first character of an inserted text are looked up
// in turn.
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
    // The values are filled from the outer scope first, so `with: {size: $size}` passes the outer
    // size on instead of naming itself.
    if (values) fill_parameters(*values, scope);
    const Scope inner{values ? values->as_map() : data, scope};
    for (Data& item : data.items)
        if (&item != values) fill_parameters(item, values ? &inner : scope);
}

/// `base` with `step` added `times` times: numbers are added, lists and maps entry by entry.
Data stepped(const Data& base, const Data& step, int times) {
    if (step.is_list()) {
        // A base that isn't a list counts as empty. Base [1, 2] with step [0.5] and times 3 gives
        // [2.5, 2]; entries that the step has beyond the base start from 0.
        Data result = base.is_list() ? base : Data::list();
        for (std::size_t index = 0; index < step.items.size(); ++index) {
            if (index == result.items.size()) result.items.push_back(Data::plain("0"));
            result.items[index] = stepped(result.items[index], step.items[index], times);
        }
        return result;
    }
    if (step.is_map()) {
        Data result = base.is_map() ? base : Data::map();
        for (std::size_t index = 0; index < step.keys.size(); ++index) {
            const Data* present = result.find(step.keys[index]);
            result.set(step.keys[index], stepped(present ? *present : Data(), step.items[index], times));
        }
        return result;
    }
    Data result =
        Data::plain(fmt::format("{}", (base.is_null() ? 0.f : base.as_float()) + float(times) * step.as_float()));
    result.file = base.is_null() ? step.file : base.file;
    result.line = base.is_null() ? step.line : base.line;
    return result;
}

int repeat_count(const Data& repeat) {
    const int count = repeat.as_int();
    if (count < 1 || count > 1000) repeat.fail(fmt::format("repeat {} times? Write 1 to 1000", count));
    return count;
}

/// Works in the counts: a child written `Name: {repeat: N, step: {...}, ...}` becomes `Name 1` to `Name N`, each
/// with the step added once more than the one before; a list entry `{repeat: N, each: X}` becomes N copies of X, and
/// `{repeat: N, named: Name}` the names `Name 1` to `Name N`.
void unroll(Data& data) {
    if (data.is_list()) {
        std::vector<Data> items;
        for (Data& item : data.items) {
            const Data* repeat = item.is_map() ? item.find("repeat") : nullptr;
            const Data* each = item.is_map() ? item.find("each") : nullptr;
            const Data* named = item.is_map() ? item.find("named") : nullptr;
            if (!repeat || (!each && !named)) {
                items.push_back(std::move(item));
                continue;
            }
            if (item.keys.size() != 2) item.fail("a repeated entry has repeat and one of each or named, and no more");
            const int count = repeat_count(*repeat);
            for (int number = 1; number <= count; ++number) {
                Data copy = each ? *each : Data::plain(fmt::format("{} {}", named->as_text(), number));
                if (named) copy.file = named->file, copy.line = named->line;
                items.push_back(std::move(copy));
            }
        }
        data.items = std::move(items);
    }
    if (Data* children = data.is_map() ? data.find("children") : nullptr; children && children->is_map()) {
        Data unrolled = Data::map();
        unrolled.file = children->file;
        unrolled.line = children->line;
        for (std::size_t index = 0; index < children->keys.size(); ++index) {
            const std::string& name = children->keys[index];
            const Data& child = children->items[index];
            const Data* repeat = child.is_map() ? child.find("repeat") : nullptr;
            if (!repeat) {
                unrolled.set(name, child);
                continue;
            }
            const int count = repeat_count(*repeat);
            Data base = child;
            base.erase("repeat");
            const Data* step = child.find("step");
            base.erase("step");
            for (int number = 1; number <= count; ++number) {
                const std::string copy = fmt::format("{} {}", name, number);
                // Looks among the children as written: with `Crab: {repeat: 3}` beside a `Crab 2`,
                // one would otherwise replace the other.
                if (children->find(copy)) child.fail(fmt::format("'{}' is also written by hand", copy));
                // The first copy has the step added 0 times: x: 1 with a step of x: 2 and repeat 3
                // gives 1, 3 and 5.
                unrolled.set(copy, step ? stepped(base, *step, number - 1) : base);
            }
        }
        *children = std::move(unrolled);
    }
    for (Data& item : data.items) unroll(item);
}

// Repeats come first, so that a step can change a copy's `with` values before they are filled in.
// In return a `$parameter` isn't replaced yet when counts and stepped numbers are read, so these
// have to be written as numbers.
Data filled(Data object) {
    unroll(object);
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
