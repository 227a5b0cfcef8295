#include "engine/ui/text/glyphs.h"

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/terms.h"

namespace engine {
namespace {

const LetterShape& make_once(char32_t character) {
    static std::unordered_map<char32_t, LetterShape> shapes;
    const auto [entry, added] = shapes.try_emplace(character);
    if (!added) return entry->second;
    const font::DistanceField field = font::distance_field(character);
    if (!field.distances.empty())
        entry->second = {add_glyph(field.pixels.x, field.pixels.y, field.distances), {field.min, field.max}};
    return entry->second;
}

void make_alphabet() {
    for (char32_t character = '!'; character <= '~'; ++character) make_once(character);
    for (const auto& [key, entry] : text::table())
        for (const StyledCharacter& character : parse_rich_text(entry, 1)) make_once(character.code);
}

} // namespace

const LetterShape& letter_shape(char32_t character) {
    static int made_for = -1;
    if (std::exchange(made_for, text::edition()) != text::edition()) make_alphabet();
    return make_once(character);
}

} // namespace engine
