#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Image;
class Rect;

/// A value from 0 to 1, left to right. A vertical one runs from the top, as a scroll bar does.
class Slider : public Selectable {
public:
    /// Writing it fires no event.
    float value = 0;
    /// How far a direction key moves it. Each such step is a whole drag: begin, change, end.
    float step = 0.05f;
    bool vertical = false;
    /// Slides across its parent's rectangle.
    Ref<Rect> handle;
    Maybe<Image> filling;
    /// Its calls get the value in place of every `float` argument.
    Event on_change;
    Event on_begin_drag, on_end_drag;

    bool nudge(vec2 direction) override;

private:
    void on_press(vec2 point) override;
    void on_drag(vec2 point) override;
    void on_release(bool) override { on_end_drag(); }
    void on_start() override { on_after_frame(); }
    void on_after_frame() override;
    void slide_to(float wanted);
};

} // namespace engine
