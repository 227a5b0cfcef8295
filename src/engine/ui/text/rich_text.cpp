/*
 * Reads UTF-8 with nested size and colour tags into styled characters, strips such tags, and wraps
 * words in a colour tag. Both readers call `take_tags` before the first character and after each
 * one, so the loop body finds either an ordinary character or a `<` that opens no valid tag. The
 * open tags are kept as stacks, with the innermost last.
 */
#include "engine/ui/text/rich_text.h"

#include <bit>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

struct Styles {
    std::vector<float> sizes;
    std::vector<glm::vec4> colors;
};

template <class Number, class... Base> std::optional<Number> whole_number(std::string_view digits, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base...);
    // The digits must be used up entirely, so "12x" and an empty string are refused.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<glm::vec4> hex_color(std::string_view digits) {
    const auto value = whole_number<unsigned>(digits, 16);
    if (!value || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    // Six digits get full alpha: FF8000 becomes FF8000FF.
    const unsigned rgba = digits.size() == 6 ? *value << 8 | 0xff : *value;
    return glm::vec4(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.0f;
}

// A closing tag without its opening one is dropped: splitting a story into lines can part the two.
bool apply_tag(std::string_view tag, Styles& styles) {
    // True means the tag is used up and vanishes from the text; false leaves it standing as
    // ordinary characters.
    if (tag == "/size") {
        if (!styles.sizes.empty()) styles.sizes.pop_back();
        return true;
    }
    if (tag == "/color") {
        if (!styles.colors.empty()) styles.colors.pop_back();
        return true;
    }
    if (tag.starts_with("size=")) {
        const auto size = whole_number<float>(tag.substr(5));
        // Sizes are absolute, so a nested one replaces the outer one until it is closed.
        if (size) styles.sizes.push_back(*size);
        return size.has_value();
    }
    if (tag.starts_with("color=#")) {
        const auto color = hex_color(tag.substr(7));
        if (color) styles.colors.push_back(*color);
        return color.has_value();
    }
    return false;
}

void take_tags(std::string_view& text, Styles& styles) {
    while (text.starts_with('<')) {
        const size_t end = text.find('>');
        // Without a closing bracket or with an unknown tag, the text keeps its `<`, as in "a < b".
        if (end == text.npos || !apply_tag(text.substr(1, end - 1), styles)) return;
        text.remove_prefix(end + 1);
    }
}

// Needs a text that isn't empty, and takes at least one byte, so the loop that calls it moves on
// even through broken input.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);
    // The lead byte's count of leading ones is the sequence's length: for C3 A9 it is 2, the lead
    // leaves 3, and 3 << 6 | 0x29 gives E9, "é".
    char32_t code = lead & (0x7f >> ones);
    size_t length = 1;
    for (; int(length) < ones && length < text.size() && (text[length] & 0xc0) == 0x80; ++length)
        code = code << 6 | (text[length] & 0x3f);
    text.remove_prefix(length);
    // A stray continuation byte has a single leading one, and a sequence cut short has fewer bytes
    // than promised; both become a question mark.
    return ones == 0 || (ones > 1 && int(length) == ones) ? code : U'?';
}

} // namespace

std::vector<StyledCharacter> parse_rich_text(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    Styles styles;
    for (take_tags(text, styles); !text.empty(); take_tags(text, styles)) {
        StyledCharacter character{take_character(text), styles.sizes.empty() ? size : styles.sizes.back(), {}};
        // Left empty outside colour tags, so that the painter can use the text's own colour.
        if (!styles.colors.empty()) character.color = styles.colors.back();
        // Dropped so that a Windows line end counts as one break.
        if (character.code != '\r') characters.push_back(character);
    }
    return characters;
}

std::string plain_text(std::string_view text) {
    std::string plain;
    Styles styles;
    for (take_tags(text, styles); !text.empty(); take_tags(text, styles)) {
        // Copying single bytes is enough, since no byte inside a longer UTF-8 sequence equals `<`.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

std::string painted(std::string_view words, Color color) {
    // The clamp keeps each channel at two digits: 1.2 gives FF. Alpha isn't written.
    const auto byte = [](float channel) { return round_to_int(clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), words);
}

} // namespace engine
