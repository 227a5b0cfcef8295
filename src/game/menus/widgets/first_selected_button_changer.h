#pragma once

#include "game/core/navigation/selected_button_changer.h"
#include "game/menus/pages.h"
#include "game/prelude.h"

/// Remembers which control had the focus last, so that its page or panel opens on that one again.
class FirstSelectedButtonChanger : public Component {
public:
    List<Ref<Selectable>> allowedSelectables; ///< the page's buttons are added
    Maybe<Pages> pages;
    Maybe<SelectedButtonChanger> selectedButtonChanger;

private:
    void on_start() override;
    void on_frame() override;
};
