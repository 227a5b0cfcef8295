#pragma once

#include "engine/render/picture.h"
#include "engine/ui/control.h"

namespace engine {

/// A control that can have the focus. Its state tints the image on its own object.
class Selectable : public Control {
public:
    /// Off for what is on screen during play, where the keys and the pad belong to the hero.
    bool focusable = true;
    /// In place of its canvas's.
    Picture focus_mark;
    Color normal_color;
    Color highlighted_color;
    Color pressed_color{0.8f, 0.8f, 0.86f, 1};
    Color selected_color;
    Color disabled_color{0.55f, 0.55f, 0.68f, 1};

    /// Gives it the focus.
    void select();
    bool selected() const;

    Color tint() const { return tint_; }
    /// How much larger than its rectangle it is drawn at the moment.
    float swell() const { return swell_; }
    Picture mark() const;

    /// The submit key, while it has the focus.
    virtual void submit() {}
    /// A direction key, while it has the focus. False lets the focus move on.
    virtual bool nudge(vec2 /*direction*/) { return false; }
    /// Moves its look toward its state. The engine does so in every frame.
    void animate(bool focused, bool hovered);

protected:
    void on_enable() override;
    /// Dips like a key, and springs back.
    void dip();

private:
    Color tint_;
    float swell_ = 1;
};

} // namespace engine
