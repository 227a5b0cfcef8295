#pragma once

#include "engine/scene/object.h"
#include "engine/scene/reflect.h"

/// The content folder, and the scenes and templates loaded from it. Each file is parsed once.
/// Whatever can't be loaded is a `ContentError`.
namespace engine::content {

/// Where content is looked for; of two files with one name the earlier folder's is used.
/// Changing them forgets all loaded scenes and templates, so reset the world first.
void set_folders(std::vector<std::string> folders);
const std::vector<std::string>& folders();
/// The content folder and the rendered sounds that belong to this build, found from the program's own place.
std::string default_folder();
std::string audio_folder();

/// The full path of a file such as "art/enemies/crab.svg", or nothing when there is none.
std::string find_file(const std::string& relative);
std::string read_file(const std::string& relative);
Data read_yaml(const std::string& relative);
/// The sorted names below a subfolder, without their ending: ("art", ".svg") gives "enemies/crab".
std::vector<std::string> list_files(const std::string& subfolder, std::string_view ending);

/// A template by its name. From then until the next scene opens it counts as the running scene's: named before the
/// scene's first picture, its pictures and sounds come in with the scene's own.
Object& load_template(const std::string& name);
template <class T = Object> Template<T> template_named(const std::string& name) {
    if constexpr (std::is_same_v<T, Object>)
        return load_template(name);
    else
        return load_template(name).get<T>();
}
/// A template as a field names it: by its name, or written in place as a map.
Object& read_template(const Data& data, const Reader& reader);
/// A template from YAML text, for tests and benchmarks.
Template<Object> parse_template(const std::string& yaml);

/// The name of the scene file that starts with this number, or nothing.
std::string scene_name(int index);
/// The stored form of a scene, which from now on counts as the running one.
Object& open_scene(const std::string& name);
/// The assets that the running scene can come to need, those of the templates it has asked for by name, and those of
/// the templates that the first scene names, from which what outlives it is made.
std::vector<const Asset*> assets_in_use();
/// The same for any scene.
std::vector<const Asset*> assets_of_scene(const std::string& name);
/// The stored tree of an asset that is a scene or a template.
Object* tree_of(const Asset& asset);

/// Loads every scene and template, and returns every error.
std::vector<std::string> verify();

} // namespace engine::content
