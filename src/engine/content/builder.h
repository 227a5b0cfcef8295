#pragma once

#include "engine/scene/object.h"
#include "engine/scene/reflect.h"

#include <set>
#include <unordered_map>

namespace engine::content {

/// Turns an expanded description into a stored tree of objects.
class Builder final : public Reader {
public:
    /// Makes the objects and components, so that references to them can be followed from now on.
    Builder(Object& root, Data description, Asset& asset);

    /// Reads all fields. Throws one `ContentError` with every problem of the tree.
    void fill();

    Object& find(const Data& path) const override;

private:
    void build(Object& object, const Data& description);
    void read_key(Object& object, const std::string& key, const Data& value);
    void fill(Component& component, const Data& fields);
    Object* nearest(const std::string& name, const Data& where) const;
    template <class Action> void noting_errors(Action action);

    const Data description_;
    Object& root_;
    Object* here_ = nullptr;
    std::unordered_multimap<std::string, Object*> by_name_;
    std::vector<std::pair<Component*, const Data*>> unfilled_;
    std::set<std::string> errors_;
};

} // namespace engine::content
