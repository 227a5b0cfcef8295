/*
 * Makes a page usable or not by switching its controls together, and collects those controls from
 * its children if none were listed. Both opening and closing go through SetUsable.
 */
#include "game/menus/pages.h"

#include "engine/ui/focus.h"

DESCRIBE(Pages, Center, FirstSelected, buttons, scrollBars, sliders, Opened, OpenPage, ClosePage, EnablePage,
         ChangeSelected)

void Pages::OpenPage() {
    // Comes first so that controls made and gathered by a listener are enabled with the rest.
    Opened();
    EnablePage();
    ChangeSelected();
}

void Pages::ChangeSelected() {
    focus::set(FirstSelected);
}

void Pages::GatherControls() {
    // One filled list is enough to stop the gathering.
    if (!buttons.empty() || !scrollBars.empty() || !sliders.empty()) return;
    buttons = get_in_children<Button>();
    sliders = get_in_children<Slider>();
}

void Pages::GatherAllControls() {
    buttons.clear();
    scrollBars.clear();
    sliders.clear();
    GatherControls();
}

void Pages::SetUsable(bool usable) {
    // A page that is switched off has not been created yet.
    GatherControls();
    for (const Ref<Button>& button : buttons) button->interactable = usable;
    for (const Ref<Slider>& bar : scrollBars) bar->interactable = usable;
    for (const Ref<Slider>& slider : sliders) slider->interactable = usable;
}
