#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A widget that a finger or the mouse can hold, one at a time. Points are in its local space.
class Control : public Component {
public:
    /// A locked control still keeps presses from what lies behind it.
    bool interactable = true;

    bool held() const { return held_; }
    bool usable() const { return live() && interactable; }

    void press(vec2 point);
    void drag(vec2 point);
    /// `completed` when the pointer was lifted over it, rather than elsewhere or taken away.
    void release(bool completed);

protected:
    virtual void on_press(vec2 point) { on_drag(point); }
    virtual void on_drag(vec2) {}
    virtual void on_release(bool /*completed*/) {}
    void on_disable() override { release(false); }

private:
    bool held_ = false;
};

} // namespace engine
