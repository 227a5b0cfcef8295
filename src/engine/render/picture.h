#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/reflect.h"

namespace engine {

class PictureFile;

/// A picture of content/art by its name, such as "enemies/crab", or none. Its measures need no display.
class Picture {
public:
    Picture() = default;
    /// A `ContentError` when there is none. Prefer a field: what content names is made ready with its scene.
    static Picture named(const std::string& name, const Reader& reader = Reader());
    static bool exists(const std::string& name);

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// No picture has an empty name, no pixels, and the size of one world unit.
    std::string name() const;
    vec2 pixels() const;
    vec2 size() const;
    /// In fractions of the size, from the bottom left.
    vec2 pivot() const;
    /// Where it lies at that size, with its pivot on the origin.
    Bounds area(vec2 size) const { return {-pivot() * size, (1.f - pivot()) * size}; }
    Bounds area() const { return area(size()); }
    bool is_sliced() const;

    const PictureFile* file() const { return file_; }

private:
    const PictureFile* file_ = nullptr;
};

/// Reads and draws every picture of the content once, and names those that can't be drawn: without this, a broken
/// one is found only when it is first shown.
std::vector<std::string> undrawable_pictures();

void read_value(Picture& value, const Data& data, const Reader& reader);
Data write_value(const Picture& value);

} // namespace engine
