/*
 * Reads the size, scale, pivot and stretchable part of an SVG picture from the attributes of its
 * root element, so that these are known before anything is rasterised. The constructor finds the
 * root tag in the text, checks its numbers and turns SVG coordinates, which run down from the top,
 * into fractions that run up from the bottom. Painting comes later and needs only the kept path
 * and the size in pixels.
 */
#include "engine/render/picture_file.h"

#include "engine/core/loading.h"
#include "engine/render/backend/bitmap.h"

#include <fmt/format.h>
#include <fstream>
#include <glm/ext/vector_float1.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <sstream>

namespace engine {
namespace {

constexpr float longest_side = 4000;

class RootElement {
public:
    explicit RootElement(const std::filesystem::path& file) : file_(file) {
        loading::count(loading::Work::FileRead);
        std::ifstream stream(file);
        // Splitting at '>' passes over a prolog or a doctype and leaves the root tag in text_,
        // without its closing bracket. A file that can't be opened yields no pieces and ends in
        // the same error.
        while (std::getline(stream, text_, '>'))
            if (text_.find("<svg") != std::string::npos) return;
        fail("is no SVG picture");
    }

    template <int Count> std::optional<glm::vec<Count, float>> numbers(std::string_view name) const {
        const size_t start = value_start(name);
        if (start == std::string::npos) return std::nullopt;
        std::istringstream stream(text_.substr(start));
        glm::vec<Count, float> values;
        // Numbers are parted by white space. A missing attribute gives nullopt, but one with too
        // few numbers throws.
        for (int index = 0; index < Count; ++index)
            if (!(stream >> values[index])) fail(fmt::format("needs {} number(s) in {}", Count, name));
        return values;
    }

    float positive(std::string_view name, float fallback) const {
        const float value = numbers<1>(name).value_or(glm::vec<1, float>{fallback}).x;
        if (value <= 0) fail(fmt::format("needs a {} above 0", name));
        return value;
    }

    [[noreturn]] void fail(std::string_view complaint) const {
        throw ContentError(fmt::format("{} {}", file_.string(), complaint));
    }

private:
    // The name must stand alone: "stroke-width" is not "width".
    size_t value_start(std::string_view name) const {
        const std::string assignment = fmt::format("{}=", name);
        // The search starts at 1, so there is a character before each match to look at.
        for (size_t at = 0; (at = text_.find(assignment, at + 1)) != std::string::npos;)
            if (std::isspace(static_cast<unsigned char>(text_[at - 1])))
                return std::min(at + assignment.size() + 1, text_.size());
        return std::string::npos;
    }

    // Only a reference, so the path must outlive this object.
    const std::filesystem::path& file_;
    std::string text_;
};

} // namespace

PictureFile::PictureFile(std::filesystem::path file) : file_(std::move(file)) {
    const RootElement root(file_);
    // The fallback of 0 makes both attributes compulsory, as positive() refuses it.
    pixels = {root.positive("width", 0), root.positive("height", 0)};
    pixels_per_unit = root.positive("data-unit", pixels_per_unit);
    detail_ = root.positive("data-detail", detail_);
    if (std::max(pixels.x, pixels.y) * detail_ > longest_side) root.fail("is too large");

    // In a picture of 100 by 200 pixels the point (25, 50) becomes (0.25, 0.75).
    const auto fraction = [&](float x, float y) { return glm::vec2{x / pixels.x, 1 - y / pixels.y}; };
    if (const auto point = root.numbers<2>("data-pivot")) pivot = fraction(point->x, point->y);
    if (const auto border = root.numbers<4>("data-slice")) {
        // The borders are widths measured inwards from the left, top, right and bottom edges: with
        // 100 pixels across, a right border of 20 puts that edge at 80.
        const float left = border->x, top = border->y, right = pixels.x - border->z, bottom = pixels.y - border->w;
        if (left > right || top > bottom) root.fail("has data-slice borders that overlap");
        middle = {fraction(left, bottom), fraction(right, top)};
    }
}

Bitmap PictureFile::paint() const {
    return rasterise_svg(file_, painted_size());
}

glm::ivec2 PictureFile::painted_size() const {
    // A side that rounds to 0 still gets one pixel.
    return glm::max(glm::round(pixels * detail_), 1.f);
}

} // namespace engine
