#pragma once

#include "engine/render/bounds.h"
#include "engine/ui/text/terms.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

/// The smallest size, in canvas units, that is easy to read on a phone.
inline constexpr float least_readable_size = 32;

/// Outlined text that is sharp at any zoom and knows nested `<size=N>` and `<color=#RRGGBB>`.
/// It is laid out in its object's `Rect`, or round its position when it has none.
class Text : public Widget {
public:
    std::string text;
    /// Fills `text`, and again when the language changes, unless code has written something else there.
    Term term;
    /// In local units.
    float size = 40;
    Align align = Align::Center;
    VerticalAlign vertical_align = VerticalAlign::Middle;
    float line_spacing = 1;
    bool wrap = true;
    /// Shrinks a text that doesn't fit its `Rect`, but not below `least_size`.
    bool shrink = true;
    float least_size = least_readable_size;
    /// As a share of the size, up to 0.15.
    float outline = 0.09f;
    Color outline_color = Color::hex(0x140f2a);

    /// What it needs at its full size: unwrapped if `wrap` is off or it has no `Rect`.
    vec2 preferred_size() const;
    const TextLayout& layout() const;
    /// What its lines take up, in local space.
    Bounds extent() const;

    void paint(DrawList& list, Color tint) const override;
    /// Catches up with `term` and the language. The engine does so in every frame.
    void translate();

private:
    void on_create() override { translate(); }
    void on_enable() override { translate(); }
    Bounds frame() const;
    vec2 alignment() const { return vec2(int(align), int(vertical_align)) / 2.f; }
    TextStyle style() const;

    std::string translated_key_, translation_;
    int translated_edition_ = -1;

    mutable std::string laid_text_;
    mutable TextStyle laid_style_;
    mutable TextLayout layout_;
};

} // namespace engine
