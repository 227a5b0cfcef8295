#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event on_click;
    /// The back key clicks it.
    bool answers_back = false;

    /// As a player would: nothing happens while it is locked or hidden.
    void click();
    void submit() override { click(); }

private:
    void on_drag(vec2) override { dip(); }
    void on_release(bool completed) override;
};

} // namespace engine
