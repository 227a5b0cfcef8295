#pragma once

#include "engine/render/graphic.h"
#include "engine/ui/button.h"
#include "game/prelude.h"

/// Gives its button its five colours, and everything on the button the normal one.
class ButtonColorTinter : public Component {
public:
    Color NormalColor, HighlightedColor, PressedColor, SelectedColor, DisabledColor;
    Maybe<Button> Target;
    List<Ref<Graphic>> ChildGraphics;

private:
    void on_start() override;
    void on_frame() override;
};

/// Passes a click on to another button, usable or not.
class ButtonEventInvoker : public Component {
public:
    Ref<Button> TargetButton;

    void OnClick() { TargetButton->on_click(); }
};

/// Opens a web page, or a page that ships with the game.
class URLHyperLink : public Component {
public:
    std::string URL;
    bool UsePlatformSpecificURL = true; ///< opens `AndroidURL` instead
    std::string AndroidURL, IOSURL, SteamURL, StoveURL;

    void OpenURL();
};
