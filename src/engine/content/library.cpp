/*
 * Keeps the loaded scenes and templates in one `Library` and tracks which of them the game is
 * using. `load` finds or builds a document by its file name: the description is expanded, a
 * `Builder` makes the objects, and `fill` reads their fields, which can load further templates on
 * the way. The lists of assets are made by following `uses` from the documents that count as in
 * use.
 */
#include "engine/content/library.h"

#include "engine/content/builder.h"
#include "engine/content/expand.h"
#include "engine/core/strings.h"
#include "engine/scene/lifecycle.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <map>

namespace engine::content {
namespace {

/// A scene or a template: a tree of objects outside the world, which is only ever cloned.
struct Document : Asset {
    Object root;
    std::string errors;
};

struct Library {
    std::vector<std::string> folders{default_folder()};
    // Roots and pointers to documents are handed out and kept, so documents must not move; a map
    // and a list leave their entries in place as they grow.
    std::map<std::string, Document> files;
    std::list<Document> written_in_place;
    std::map<int, std::string> scene_names;
    const Document *first_scene = nullptr, *running_scene = nullptr;
    /// The templates that the running scene has asked for by name.
    std::vector<const Asset*> named_in_scene;
};

Library& library() {
    static Library library;
    return library;
}

std::string last_name(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

Document& load(const std::string& subfolder, const std::string& name) {
    const std::string file = fmt::format("{}/{}.yaml", subfolder, name);
    // Entered before it is filled, since templates may name one another in a ring.
    const auto [entry, added] = library().files.try_emplace(file);
    Document& document = entry->second;
    if (added) {
        document.name = file;
        Lifecycle::set_name(document.root, last_name(name));
        try {
            Builder(document.root, expand_file(file), document).fill();
        } catch (const ContentError& error) {
            // The document stays in the map with its errors, so later loads throw the same text
            // again without another attempt to build it.
            document.errors = error.what();
        }
    }
    if (!document.errors.empty()) throw ContentError(document.errors);
    return document;
}

// Each call makes a new document, even for equal descriptions, and it lives until `set_folders`
// replaces the library. Errors go straight to the caller.
Document& build_in_place(const Data& description) {
    Document& document = library().written_in_place.emplace_back();
    const Data* from = description.find("from");
    document.name = from ? last_name(from->as_text()) : "Unnamed";
    Lifecycle::set_name(document.root, document.name);
    Builder(document.root, expand(description), document).fill();
    return document;
}

std::vector<const Asset*> reachable_from(std::vector<const Asset*> open) {
    std::set<const Asset*> seen{nullptr};
    std::vector<const Asset*> assets;
    // The list grows while it is walked, hence an index and not an iterator. `seen` ends rings of
    // templates that use one another, and as it starts with null, a running scene that isn't set
    // is passed over.
    for (std::size_t next = 0; next < open.size(); ++next) {
        const Asset* asset = open[next];
        if (!seen.insert(asset).second) continue;
        assets.push_back(asset);
        open.insert(open.end(), asset->uses.begin(), asset->uses.end());
    }
    return assets;
}

} // namespace

void set_folders(std::vector<std::string> folders) {
    if (folders == library().folders) return;
    // This destroys the stored trees, so references to their objects end here. The expanded files
    // must go too, or the new folders would be given content from the old ones.
    library() = {.folders = std::move(folders)};
    forget_expanded_files();
}

const std::vector<std::string>& folders() {
    return library().folders;
}

Object& load_template(const std::string& name) {
    Document& document = load("templates", name);
    if (!std::ranges::count(library().named_in_scene, &document)) library().named_in_scene.push_back(&document);
    return document.root;
}

Object& read_template(const Data& data, const Reader& reader) {
    const std::string file = fmt::format("templates/{}.yaml", data.text);
    // Checked before `load`, so that the error points at the field that names the template. A file
    // already entered needs no look at the disk.
    if (!data.is_map() && !library().files.contains(file) && find_file(file).empty())
        data.fail(fmt::format("there is no template '{}'", data.as_text()));
    Document& document = data.is_map() ? build_in_place(data) : load("templates", data.text);
    reader.use(document);
    return document.root;
}

Template<Object> parse_template(const std::string& yaml) {
    return build_in_place(Data::parse_yaml(yaml, "text")).root;
}

std::string scene_name(int index) {
    std::map<int, std::string>& names = library().scene_names;
    // Made on first need from the names that start with a digit: `3 Cave` is entered under 3. Of
    // two names with one number the first in sorted order stays, since `emplace` doesn't replace.
    if (names.empty())
        for (const std::string& name : list_files("scenes", ".yaml"))
            if (std::isdigit(static_cast<unsigned char>(name[0]))) names.emplace(std::atoi(name.c_str()), name);
    const auto found = names.find(index);
    return found == names.end() ? std::string() : found->second;
}

Object& open_scene(const std::string& name) {
    // Loaded first: if this throws, the running scene and its named templates stay as they were.
    Document& scene = load("scenes", name);
    library().running_scene = &scene;
    library().named_in_scene.clear();
    if (!library().first_scene) library().first_scene = &scene;
    return scene.root;
}

const scenes::Source scenes_from_files(scene_name, open_scene);

std::vector<const Asset*> assets_in_use() {
    std::vector<const Asset*> open{library().running_scene};
    open.insert(open.end(), library().named_in_scene.begin(), library().named_in_scene.end());
    // What outlives the first scene is cloned from the templates it names; its own pictures and sounds end with it.
    if (const Document* first = library().first_scene)
        for (const Asset* asset : first->uses)
            if (dynamic_cast<const Document*>(asset)) open.push_back(asset);
    return reachable_from(std::move(open));
}

std::vector<const Asset*> assets_of_scene(const std::string& name) {
    return reachable_from({&load("scenes", name)});
}

Object* tree_of(const Asset& asset) {
    const auto* document = dynamic_cast<const Document*>(&asset);
    return document ? &document->root.object() : nullptr;
}

std::vector<std::string> verify() {
    std::set<std::string> errors;
    for (const char* subfolder : {"templates", "scenes"})
        for (const std::string& name : list_files(subfolder, ".yaml")) {
            try {
                load(subfolder, name);
            } catch (const ContentError& error) {
                // Split into lines so that a problem that reaches several files through a shared
                // template is listed once.
                for (const std::string& line : split(error.what(), '\n')) errors.insert(line);
            }
        }
    return {errors.begin(), errors.end()};
}

} // namespace engine::content
