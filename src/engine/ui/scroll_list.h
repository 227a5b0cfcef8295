#pragma once

#include "engine/ui/control.h"

namespace engine {

class Rect;
class Slider;

/// A window on a taller child, which is dragged, wheeled, or moved along with the focus.
class ScrollList : public Control {
public:
    /// Hangs by its top from the top of the list.
    Ref<Rect> content;
    Maybe<Slider> bar;
    /// How far it is scrolled from the top, in local units.
    float scrolled = 0;

    void scroll_by(float distance);
    /// Glides until something inside it shows whole.
    void reveal(const Node& inner);

private:
    void on_press(vec2 point) override;
    void on_drag(vec2 point) override;
    void on_after_frame() override;
    float range() const;

    float pointer_y_ = 0;
    float glide_ = 0; ///< the distance still to go
    float bar_value_ = 0;
};

} // namespace engine
