#pragma once

#include "engine/render/artwork.h"
#include "engine/render/bounds.h"
#include "engine/scene/reflect.h"

#include <filesystem>

namespace engine {

/// An SVG file and what its root element says about it.
class PictureFile : public Asset, public Artwork {
public:
    /// A `ContentError` when the file can't be read or an attribute makes no sense.
    explicit PictureFile(std::filesystem::path file);

    Bitmap paint() const override;
    glm::ivec2 painted_size() const override;

    glm::vec2 pixels{0};
    float pixels_per_unit = 40;
    /// In fractions of the size, from the bottom left.
    glm::vec2 pivot{0.5f};
    /// The part that stretches when the picture is sliced, in the same fractions.
    Bounds middle = Bounds::unit();

private:
    std::filesystem::path file_;
    float detail_ = 1;
};

} // namespace engine
