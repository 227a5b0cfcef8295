/*
 * Reads one font file through FreeType and gives out its measures and distance fields in ems. The
 * face is opened on first use and kept until the program ends. All functions share it and its
 * single glyph slot, so what `load` returns is good only until the next `load`.
 */
#include "engine/ui/text/font.h"

#include "engine/core/loading.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace engine::font {
namespace {

constexpr const char* font_file = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
constexpr int pixels_per_em = 96;
constexpr int reach_in_pixels = 16;
// 16 / 96 is 1/6. The spread given to FreeType and the reach that outlines are scaled by must
// agree, so changing one of these numbers means changing the others.
static_assert(float(reach_in_pixels) / pixels_per_em == field_reach);

class Face {
public:
    Face() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
        if (FT_New_Face(library, font_file, 0, &face) != 0) {
            // The destructor doesn't run when a constructor throws, so the library is closed by
            // hand.
            FT_Done_FreeType(library);
            throw std::runtime_error(std::string("cannot read ") + font_file + " (package fonts-league-spartan)");
        }
        // Sets the renderer that works from bitmaps, which is the one `distance_field` ends up in.
        FT_Property_Set(library, "bsdf", "spread", &reach_in_pixels);
        FT_Set_Pixel_Sizes(face, 0, pixels_per_em);
    }
    // Closing the library also frees the face opened from it.
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // Index 0 stands for a character that the font lacks.
    bool has(char32_t character) const { return FT_Get_Char_Index(face, character) != 0; }

    FT_GlyphSlot load(char32_t character) {
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING);
        return face->glyph;
    }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Face& face() {
    // If opening fails, the exception reaches the caller and the next call tries again.
    static Face instance;
    return instance;
}

float to_ems(FT_Pos sixty_fourths) {
    // FreeType counts in 64ths of a pixel, so 6144 is 96 pixels, or one em.
    return float(sixty_fourths) / (64 * pixels_per_em);
}

} // namespace

bool has_glyph(char32_t character) {
    return face().has(character);
}

float advance(char32_t character) {
    static std::unordered_map<char32_t, float> known;
    auto [entry, added] = known.try_emplace(character);
    if (added) entry->second = to_ems(face().load(character)->metrics.horiAdvance);
    return entry->second;
}

float cap_height() {
    static const float height = to_ems(face().load('H')->metrics.horiBearingY);
    return height;
}

DistanceField distance_field(char32_t character) {
    loading::count(loading::Work::GlyphMade);
    FT_GlyphSlot slot = face().load(character);
    // A blank such as a space has no outline and yields an empty field, as a failed rendering
    // does.
    if (slot->outline.n_points == 0) return {};
    // Going through a bitmap is many times faster than measuring the curves, and overlapping contours leave no seam.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    DistanceField field;
    field.pixels = {bitmap.width, bitmap.rows};
    for (int row = 0; row < field.pixels.y; ++row) {
        // Copied row by row, because the pitch, the bytes from one row to the next, can be more
        // than the width.
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        field.distances.insert(field.distances.end(), first, first + bitmap.width);
    }
    // `bitmap_top` is the height of the top row above the baseline: with 70 and 102 rows, the
    // bottom lies at -32 pixels, or -1/3 em.
    field.min = glm::vec2(slot->bitmap_left, slot->bitmap_top - field.pixels.y) / float(pixels_per_em);
    field.max = field.min + glm::vec2(field.pixels) / float(pixels_per_em);
    return field;
}

} // namespace engine::font
