#pragma once

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A group of controls that takes the focus when it is switched on, and may answer the back key.
class Panel : public Component {
public:
    Maybe<Selectable> first_focus;
    /// Fired by the back key while the focus is inside it or nowhere, unless something in front of it answers.
    Event on_back;

private:
    void on_enable() override;
};

} // namespace engine
