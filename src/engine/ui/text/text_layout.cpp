/*
 * Turns rich text into characters placed on lines, and shrinks it until it fits its box.
 * lay_out_text parses once and then calls place for each size it tries; place cuts off one line
 * after another with line_length and hands it to add_line, which adds to the layout's height and
 * widest width. Lines grow downward from zero, and only when all of them stand does place lift the
 * block to its vertical alignment.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float line_height = 1.1f;
// Outlines of neighbouring letters would otherwise eat the gaps between them.
constexpr float tracking = 0.015f;
constexpr float shrink_step = 0.96f;
// A box made exactly as wide as the preferred width must hold the line in spite of rounding.
constexpr float slack = 0.01f;

using Characters = std::span<const StyledCharacter>;

bool is_blank(const StyledCharacter& character) {
    return character.code == ' ' || character.code == '\n';
}

float width_of(const StyledCharacter& character) {
    return (font::advance(character.code) + tracking) * character.size;
}

// How many characters go on the next line, with the blanks or the line break that end it.
size_t line_length(Characters rest, float wrap_width) {
    float width = 0;
    size_t after_blank = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        // The line break belongs to the line it ends, so the next line starts behind it.
        if (rest[i].code == '\n') return i + 1;
        width += width_of(rest[i]);
        // A blank never overflows a line; only a visible character does. The line then ends behind
        // its last blank, or before this character if it has none. Since i > 0, a line takes at
        // least one character however narrow the box is, and without that place would loop
        // forever.
        if (is_blank(rest[i]))
            after_blank = i + 1;
        else if (width > wrap_width + slack && i > 0)
            return after_blank > 0 ? after_blank : i;
    }
    return rest.size();
}

void add_line(TextLayout& layout, Characters line, const TextStyle& style) {
    // Measured before the blanks go, so that a line holding just a line break still has a height.
    // The line must not be empty, which line_length sees to.
    const float tallest = std::ranges::max(line, {}, &StyledCharacter::size).size;
    while (!line.empty() && is_blank(line.back())) line = line.first(line.size() - 1);
    float width = 0;
    for (const StyledCharacter& character : line) width += width_of(character);

    // Extra spacing goes between lines, not above the first. At size 40 and a spacing of 1.5 it
    // adds 40 * 1.1 * 0.5 = 22.
    if (layout.lines++ > 0) layout.size.y += tallest * line_height * (style.line_spacing - 1);
    // Capitals sit in the middle of their line, so a centred label looks centred.
    glm::vec2 pen{-width * style.alignment.x, -layout.size.y - tallest * (line_height + font::cap_height()) / 2};
    // Blanks aren't stored, but they still move the pen.
    for (const StyledCharacter& character : line) {
        if (!is_blank(character)) layout.characters.push_back({character, pen});
        pen.x += width_of(character);
    }
    layout.size = {std::max(layout.size.x, width), layout.size.y + tallest * line_height};
}

struct Attempt {
    TextLayout layout;
    bool split_a_word = false;
};

Attempt place(Characters rest, const TextStyle& style) {
    Attempt attempt;
    while (!rest.empty()) {
        const Characters line = rest.first(line_length(rest, style.wrap_width));
        rest = rest.subspan(line.size());
        // A line that stops at neither a blank nor a line break, with text left over, was cut
        // inside a word.
        attempt.split_a_word |= !rest.empty() && !is_blank(line.back());
        add_line(attempt.layout, line, style);
    }
    // With alignment 0.5 a block 88 high moves up by 44, and so reaches from -44 to 44.
    const float top = attempt.layout.size.y * (1 - style.alignment.y);
    for (PlacedCharacter& character : attempt.layout.characters) character.pen.y += top;
    return attempt;
}

bool fits(const Attempt& attempt, glm::vec2 box) {
    // A smaller size may let the whole word fit, so a split counts as a failure wherever the width
    // is limited.
    if (attempt.split_a_word && box.x != no_limit) return false;
    return attempt.layout.size.x <= box.x + slack && attempt.layout.size.y <= box.y + slack;
}

} // namespace

TextLayout lay_out_text(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters = parse_rich_text(text, style.size);
    // The floor of 1 makes sure that the shrinking ends even if the style names no least size.
    const float least_size = std::max(style.least_size, 1.0f);
    for (float size = style.size;;) {
        Attempt attempt = place(characters, style);
        // At the least size the text is returned even if it is still too large.
        if (fits(attempt, style.fit) || size <= least_size) return std::move(attempt.layout);
        const float smaller = std::max(size * shrink_step, least_size);
        // Scaling by the ratio keeps tagged sizes in proportion: when 40 becomes 38.4, a character
        // of 80 becomes 76.8. Lines are then broken afresh, as more may fit on each.
        for (StyledCharacter& character : characters) character.size *= smaller / size;
        size = smaller;
    }
}

} // namespace engine
