/*
 * Makes the pixels that the atlas takes in: an SVG is rasterised with its colours multiplied by
 * alpha, then padded by repeating its edges, and then halved step by step. Padding comes before
 * halving, so the reductions too have edge colour around the picture. Failing to draw an SVG or to
 * write a PNG throws with SDL's message.
 */
#include "engine/render/backend/bitmap.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 rounds to the nearest: a channel of 1 at alpha 128 gives 255 / 255 = 1, where plain
// division would give 0. No channel ends up above alpha.
Pixel premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) { return (channel * pixel.a + 127) / 255; };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace

Bitmap rasterise_svg(const std::filesystem::path& file, glm::ivec2 size) {
    Surface surface{nullptr, SDL_FreeSurface};
    if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        surface.reset(IMG_LoadSizedSVG_RW(source, size.x, size.y));
        // The SVG reader leaves the source open, whether it succeeds or not.
        SDL_RWclose(source);
    }
    if (!surface) throw std::runtime_error(fmt::format("cannot draw {}: {}", file.string(), SDL_GetError()));

    // The reader rounds up, which would leave an empty last row or column: a seam between tiles.
    Bitmap bitmap({std::min(size.x, surface->w), std::min(size.y, surface->h)});
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The pitch is a row's length in bytes and may exceed the width, so rows are stepped by
        // it.
        const Pixel* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
        std::transform(row, row + bitmap.size.x, &bitmap.at(0, y), premultiplied);
    }
    return bitmap;
}

void save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels without copying them, and freeing it leaves them
    // alone.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                             bitmap.size.y, 32, bitmap.size.x * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

Bitmap extruded(const Bitmap& bitmap, int margin, glm::ivec2 size) {
    Bitmap result(size);
    const int width = bitmap.size.x;
    for (int y = 0; y < size.y; ++y) {
        // Rows outside the picture repeat its nearest one: with a margin of 4 and a height of 10,
        // rows 0 to 4 read row 0, and rows from 13 on read row 9. The bitmap can't be empty, and
        // `size` must have room for the margin and the picture.
        const Pixel* from = &bitmap.at(0, std::clamp(y - margin, 0, bitmap.size.y - 1));
        Pixel* to = std::fill_n(&result.at(0, y), margin, from[0]);
        to = std::copy_n(from, width, to);
        std::fill_n(to, size.x - margin - width, from[width - 1]);
    }
    return result;
}

// Expects even sides, as an odd last row or column would be dropped. Plain means are right because
// colours are premultiplied: clear texels add no colour of their own. The 2 rounds to the nearest,
// so a sum of 6 gives 2.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap result(bitmap.size / 2);
    for (int y = 0; y < result.size.y; ++y) {
        const Pixel* upper = &bitmap.at(0, 2 * y);
        const Pixel* lower = &bitmap.at(0, 2 * y + 1);
        for (int x = 0; x < result.size.x; ++x, upper += 2, lower += 2) {
            const auto mean = [&](uint8_t Pixel::*channel) {
                return (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4;
            };
            result.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return result;
}

} // namespace engine
