#include "game/core/controls/button_helpers.h"

#include "engine/platform/links.h"
#include "engine/ui/image.h"

DESCRIBE(ButtonColorTinter, NormalColor, HighlightedColor, PressedColor, SelectedColor, DisabledColor, Target,
         ChildGraphics)
DESCRIBE(ButtonEventInvoker, TargetButton, OnClick)
DESCRIBE(URLHyperLink, URL, UsePlatformSpecificURL, AndroidURL, IOSURL, SteamURL, StoveURL, OpenURL)

void ButtonColorTinter::on_start() {
    Target = get<Button>();
    get<Image>()->color = Color{};
    Target->normal_color = NormalColor;
    Target->highlighted_color = HighlightedColor;
    Target->pressed_color = PressedColor;
    Target->selected_color = SelectedColor;
    Target->disabled_color = DisabledColor;
    ChildGraphics = get_in_children<Graphic>();
}

void ButtonColorTinter::on_frame() {
    // The first is the button's own image, which its state tints.
    for (int index = 1; index < ChildGraphics.size(); ++index) ChildGraphics[index]->color = Target->normal_color;
}

void URLHyperLink::OpenURL() {
    // A web address goes to the browser; any other names a page that ships with the game, such as its README.
    const std::string& address = UsePlatformSpecificURL ? AndroidURL : URL;
    if (address.find("://") != std::string::npos)
        links::open(address);
    else
        links::open_page(address);
}
