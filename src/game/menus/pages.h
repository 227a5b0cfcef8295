#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/prelude.h"

/// One page of a menu: where the camera goes for it, and the controls that work only while it is open.
class Pages : public Component {
public:
    Maybe<Transform> Center;
    Maybe<Selectable> FirstSelected;
    /// A page that lists no controls takes all that are below it.
    List<Ref<Button>> buttons;
    List<Ref<Slider>> scrollBars, sliders;
    /// What opening the page refreshes, such as a shop that reads the records.
    Event Opened;

    void OpenPage();
    void ClosePage() { SetUsable(false); }
    void EnablePage() { SetUsable(true); }
    /// Gives the focus to its first control, if it has one.
    void ChangeSelected();
    /// Takes all the controls below it afresh, for a page that has made some of its own.
    void GatherAllControls();

private:
    void on_create() override { GatherControls(); }
    void GatherControls();
    void SetUsable(bool usable);
};
