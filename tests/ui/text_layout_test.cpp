/*
 * Checks the parsing of rich text, its layout in lines and the font's distance fields, without a
 * world or a screen. Expected widths are measured with the layout itself, so the tests hold for
 * other glyph widths too.
 */
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Without a wrap width the text stays on one line, so this is its full length.
float width_of(std::string_view text, float size = 40) {
    return lay_out_text(text, {.size = size}).size.x;
}

TEST(RichText, TagsNestAndEndWhereTheyAreClosed) {
    const auto text = parse_rich_text("a<size=80>b<color=#FF0000><size=20>c</size>d</color></size>é", 40);
    // Code, size and whether a colour is set. After the inner size closes, `d` goes back to 80,
    // the enclosing size, and not to 40.
    const std::vector<std::tuple<char32_t, float, bool>> expected{
        {'a', 40, false}, {'b', 80, false}, {'c', 20, true}, {'d', 80, true}, {U'é', 40, false}};
    ASSERT_EQ(text.size(), expected.size());
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(std::tuple(text[i].code, text[i].size, text[i].color.has_value()), expected[i]) << i;
    EXPECT_EQ(text[2].color, glm::vec4(1, 0, 0, 1));
}

TEST(RichText, WhatIsNoTagIsShown) {
    for (const char* text : {"1 < 2 > 0", "<size=big>", "<color=#12>", "<size=4", "<"})
        EXPECT_EQ(plain_text(text), text);
    // A closing tag with nothing to close vanishes, and a `<` just before a real tag is shown.
    // Below, a UTF-8 sequence cut off after two of its three bytes becomes a question mark.
    EXPECT_EQ(plain_text("</color>late <<size=9>3"), "late <3");
    EXPECT_EQ(parse_rich_text("\xe2\x80", 40).at(0).code, U'?');
}

TEST(TextLayout, WrapsAtBlanksAndSplitsOnlyWordsWiderThanTheLine) {
    const float width = width_of("deep blue");
    // A line that fits exactly must not wrap.
    EXPECT_EQ(lay_out_text("deep blue", {.wrap_width = width}).lines, 1);
    const TextLayout wrapped = lay_out_text("deep blue sea\n\nsquid", {.wrap_width = width + 30});
    // "deep blue", "sea", the empty line and "squid" make four. The blank at the wrap doesn't add
    // to the width.
    EXPECT_EQ(wrapped.lines, 4);
    EXPECT_FLOAT_EQ(wrapped.size.x, width);
    // No two letters fit into a width of 1, so each of the five gets its own line.
    EXPECT_EQ(lay_out_text("squid", {.wrap_width = 1}).lines, 5);
}

TEST(TextLayout, AlignmentPutsTheBlockBesideTheOrigin) {
    const TextLayout top_left = lay_out_text("AB\n<size=80>C</size>", {.alignment = {0, 1}});
    const TextLayout bottom_right = lay_out_text("AB\n<size=80>C</size>", {.alignment = {1, 0}});
    // Index 2 is the C, as the line break leaves no character behind.
    EXPECT_EQ(top_left.characters[2].pen.x, 0);
    EXPECT_FLOAT_EQ(bottom_right.characters[2].pen.x, -width_of("C", 80));
    // The top of the large C must stay below the first line's baseline.
    EXPECT_LT(top_left.characters[2].pen.y + 80 * font::cap_height(), top_left.characters[0].pen.y);
    EXPECT_FLOAT_EQ(bottom_right.characters[0].pen.y - top_left.characters[0].pen.y, top_left.size.y);
}

TEST(TextLayout, ShrinksToFitRatherThanSplitAWordButNotBelowTheLeastSize) {
    const glm::vec2 box{width_of("Poseidon") * 0.7f, 500};
    const TextLayout shrunk = lay_out_text("Poseidon", {.wrap_width = box.x, .fit = box, .least_size = 10});
    EXPECT_EQ(shrunk.lines, 1);
    // The box is 0.7 of the width at size 40, so the largest size that fits is about 28. With a
    // least size of 32 the word keeps 32 and sticks out.
    EXPECT_NEAR(shrunk.characters[0].size, 27.5f, 0.6f);
    EXPECT_FLOAT_EQ(lay_out_text("Poseidon", {.fit = box, .least_size = 32}).characters[0].size, 32);
}

TEST(Font, AFieldIsInsideOnTheStemAndFadesOutAtItsRim) {
    const font::DistanceField field = font::distance_field('I');
    const auto row = field.distances.begin() + field.pixels.y / 2 * field.pixels.x;
    EXPECT_GT(row[field.pixels.x / 2], 150);
    EXPECT_LT(row[0], 16);
    EXPECT_NEAR(field.max.y, font::cap_height() + font::field_reach, 0.02f);
}

} // namespace
