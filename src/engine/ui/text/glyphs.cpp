/*
 * Keeps one drawable shape per character, made from the font's distance field when first asked
 * for. `prepare_letters` asks in advance for printable ASCII and for the characters in the text
 * table, once for each change of edition.
 */
#include "engine/ui/text/glyphs.h"

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/terms.h"

namespace engine {

const LetterShape& letter_shape(char32_t character) {
    static std::unordered_map<char32_t, LetterShape> shapes;
    const auto [entry, added] = shapes.try_emplace(character);
    if (!added) return entry->second;
    const font::DistanceField field = font::distance_field(character);
    // A blank keeps an empty shape, which is remembered as well. References handed out stay valid,
    // since an unordered map doesn't move its entries as it grows.
    if (!field.distances.empty())
        entry->second = {add_glyph(field.pixels.x, field.pixels.y, field.distances), {field.min, field.max}};
    return entry->second;
}

void prepare_letters() {
    static int made_for = -1;
    if (std::exchange(made_for, text::edition()) == text::edition()) return;
    for (char32_t character = '!'; character <= '~'; ++character) letter_shape(character);
    for (const auto& [key, entry] : text::table())
        for (const StyledCharacter& character : parse_rich_text(entry, 1)) letter_shape(character.code);
}

} // namespace engine
