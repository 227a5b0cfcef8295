/*
 * Fills a text from its term, lays it out within its rectangle and paints its letters. Translation
 * is checked on creation, on enabling and at each frame's end, and does its work only when the
 * term or the language edition has changed. The layout is cached with the text and style it was
 * made from, so `extent` and `paint` can ask for it repeatedly.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyphs.h"

namespace engine {
namespace {

const world::System translator(world::Phase::FrameEnd, [] { each<Text>([](Text& text) { text.translate(); }); });

} // namespace

DESCRIBE_DERIVED(Text, Widget, text, term, size, align, vertical_align, line_spacing, wrap, shrink, least_size, outline,
                 outline_color, preferred_size)

void Text::translate() {
    const bool same_term = term.key == translated_key_;
    if (!term || (same_term && translated_edition_ == text::edition())) return;
    const bool first = translated_key_.empty();
    // Text that differs from the last translation is kept, also across a change of language. A new
    // term replaces it, except on the first run, where text set beforehand stays.
    const bool written_by_code = text != translation_ && (first || same_term);
    translated_key_ = term.key;
    translated_edition_ = text::edition();
    translation_ = term.text();
    if (!written_by_code) text = translation_;
}

Bounds Text::frame() const {
    const Ref<Rect> rect = get<Rect>();
    return rect ? rect->area() : Bounds{};
}

TextStyle Text::style() const {
    TextStyle style{.size = size, .line_spacing = line_spacing, .alignment = alignment(), .least_size = least_size};
    // Without a rectangle the box is empty, so the text neither wraps nor shrinks.
    if (const Bounds box = frame(); !box.empty()) {
        if (wrap) style.wrap_width = box.size().x;
        if (shrink) style.fit = box.size();
    }
    return style;
}

vec2 Text::preferred_size() const {
    TextStyle unshrunk = style();
    // Lifts the limit for shrinking only; the wrap width stays.
    unshrunk.fit = vec2(no_limit);
    return lay_out_text(text, unshrunk).size;
}

const TextLayout& Text::layout() const {
    // Compared by value, so callers may change the public fields without telling anyone. The
    // returned reference shows the new layout after the next change.
    if (const TextStyle wanted = style(); wanted != laid_style_ || text != laid_text_) {
        laid_text_ = text;
        laid_style_ = wanted;
        layout_ = lay_out_text(text, wanted);
    }
    return layout_;
}

Bounds Text::extent() const {
    // The same share of the frame and of the text meet: a text 80 wide, right-aligned in a frame
    // from 0 to 200, starts at 200 - 80 = 120.
    const vec2 corner = frame().at(alignment()) - layout().size * alignment();
    return {corner, corner + layout().size};
}

void Text::paint(DrawList& list, Color tint) const {
    const Color base = color * tint;
    if (base.a <= 0) return;
    const vec2 origin = frame().at(alignment());
    const auto paint_letters = [&](float outline_width) {
        for (const PlacedCharacter& character : layout().characters) {
            const LetterShape& shape = letter_shape(character.code);
            const vec2 pen = origin + character.pen;
            // A letter's own colour replaces the tinted one, but its alpha is still multiplied by
            // the base's, so tagged letters fade with the rest.
            const glm::vec4 own = character.color.value_or(glm::vec4(base.r, base.g, base.b, 1));
            const float alpha = own.a * base.a;
            // The outline is a share of the size and the glyph wants a share of the field's reach:
            // 0.09 / (1/6) = 0.54.
            list.glyph(shape.glyph, {pen + shape.area.min * character.size, pen + shape.area.max * character.size},
                       {own.r, own.g, own.b, alpha},
                       {outline_color.with_alpha(outline_color.a * alpha), outline_width / font::field_reach});
        }
    };
    paint_letters(outline);
    // An outline can nick the letter before it. Faint text isn't painted over, which would double its strength.
    if (outline > 0 && base.a > 0.9f) paint_letters(0);
}

} // namespace engine
