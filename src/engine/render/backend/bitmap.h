#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

using Pixel = glm::u8vec4;

/// RGBA pixels with premultiplied alpha, top row first.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 extent, Pixel fill = Pixel{0})
        : size(extent), pixels(static_cast<size_t>(extent.x) * extent.y, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
};

/// Both throw std::runtime_error with the file's name. Several threads may rasterise at once.
Bitmap rasterise_svg(const std::filesystem::path& file, glm::ivec2 size);
void save_png(const Bitmap& bitmap, const std::filesystem::path& file);

/// The bitmap moved in by `margin` on a larger one, with its edge pixels repeated out to the border.
Bitmap extruded(const Bitmap& bitmap, int margin, glm::ivec2 size);
Bitmap halved(const Bitmap& bitmap);

} // namespace engine
