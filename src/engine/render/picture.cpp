/*
 * Finds pictures by name in the art folder and shares one PictureFile among all that use the same
 * path. A Picture only points to that entry, and an empty one answers with defaults.
 */
#include "engine/render/picture.h"

#include "engine/content/library.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/picture_file.h"

#include <fmt/core.h>

namespace engine {
namespace {

std::string path_of(const std::string& name) {
    return content::find_file(fmt::format("art/{}.svg", name));
}

} // namespace

Picture Picture::named(const std::string& name, const Reader& reader) {
    static std::map<std::string, PictureFile> files;
    const std::string path = path_of(name);
    if (path.empty()) throw ContentError(fmt::format("there is no picture '{}'", name));
    // Built only on the first request for a path. Map entries don't move when others are added, so
    // file_ stays valid.
    PictureFile& file = files.try_emplace(path, path).first->second;
    file.name = name;
    reader.use(file);
    Picture picture;
    picture.file_ = &file;
    return picture;
}

std::vector<std::string> undrawable_pictures() {
    std::vector<std::string> errors;
    for (const std::string& name : content::list_files("art", ".svg")) {
        try {
            // Painted from a fresh PictureFile, outside the shared map, and a failure is noted so
            // that the rest still get their turn.
            PictureFile(path_of(name)).paint();
        } catch (const std::exception& error) {
            errors.emplace_back(error.what());
        }
    }
    return errors;
}

bool Picture::exists(const std::string& name) {
    return !path_of(name).empty();
}
std::string Picture::name() const {
    return file_ ? file_->name : "";
}
vec2 Picture::pixels() const {
    return file_ ? file_->pixels : vec2(0);
}
vec2 Picture::size() const {
    // A picture of 200 by 100 pixels at 100 pixels per unit is 2 by 1. The default of 1 lets
    // callers divide by it.
    return file_ ? file_->pixels / file_->pixels_per_unit : vec2(1);
}
vec2 Picture::pivot() const {
    return file_ ? file_->pivot : vec2(0.5f);
}
bool Picture::is_sliced() const {
    return file_ && file_->middle != Bounds::unit();
}

// Null and empty text both give the empty picture, which write_value turns back into null.
void read_value(Picture& value, const Data& data, const Reader& reader) {
    const std::string name = data.is_null() ? "" : data.as_text();
    try {
        value = name.empty() ? Picture() : Picture::named(name, reader);
    } catch (const ContentError& error) {
        data.fail(error.what());
    }
}

Data write_value(const Picture& value) {
    return value ? Data::quoted(value.name()) : Data();
}

} // namespace engine
