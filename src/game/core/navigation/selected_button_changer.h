#pragma once

#include "engine/ui/selectable.h"
#include "game/prelude.h"

/// Hands the focus to a control when it comes on, goes off, or is told to.
class SelectedButtonChanger : public Component {
public:
    bool ChangeOnEnable = true, ChangeOnDisable = false;
    Maybe<Selectable> FirstSelected;

    void ChangeSelected();

private:
    void on_enable() override;
    void on_disable() override;
};
