#pragma once

#include "engine/ui/control.h"

namespace engine {

/// An on-screen control that feeds named input. Hidden or locked while held, it lets go.
class TouchControl : public Control {
public:
    virtual void report() const = 0;

protected:
    /// Where it is held, from -1 to 1 across its rectangle.
    vec2 push() const { return push_; }

private:
    void on_drag(vec2 point) override;
    void on_release(bool) override { push_ = vec2(0); }

    vec2 push_{0};
};

class TouchButton : public TouchControl {
public:
    std::string button = "Jump";

    void report() const override;
};

/// Holds `button`, and aims the axes of that name with "X" and "Y" after it.
/// The keys and pad buttons of that name work only while it is shown.
class TouchStick : public TouchControl {
public:
    std::string button = "Skill0";
    /// Shows the aim, whatever device it comes from.
    Maybe<Object> knob;
    float knob_travel = 50;

    void report() const override;

private:
    void on_after_frame() override;
};

/// A direction pad: left and right read -1 and 1, and with `reads_vertical` up reads 1.
class TouchPad : public TouchControl {
public:
    std::string horizontal_axis = "Move", vertical_axis = "Jump";
    bool reads_vertical = false;

    void report() const override;
};

/// Hands what all of them say to the input layer.
void feed_touch_controls();

} // namespace engine
