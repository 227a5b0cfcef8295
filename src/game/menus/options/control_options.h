#pragma once

#include "engine/ui/text/terms.h"
#include "game/prelude.h"

class Pages;

/// The controls page: its sub-pages, and the replay of the tutorial.
class ControlOptions : public Component {
public:
    /// The list of sub-pages.
    Ref<Object> Menus;
    /// The bindings of the keys and of the pad share one sub-page, so `GamePadOptions` may stay empty.
    Ref<Object> KeyboardMouseOptions, TutorialOptions;
    Maybe<Object> GamePadOptions;
    Ref<Pages> Option;
    /// The buttons of the sub-pages and the pad's notice, placed by the page's layout; the buttons are wired to
    /// the clicks below, so nothing here reads them.
    Maybe<Object> KeyboardMouseButton, GamePadButton, TutorialButton, GamePadImage;
    Maybe<Text> GamePadText, ChangeMenuButtonText;
    bool GamePadActived = false;

    void ClickKeyboardMouseButton() { Show(KeyboardMouseOptions); }
    void ClickTutorialButton() { Show(TutorialOptions); }
    void ClickBackButton() { Show(Menus); }
    void ClickRewatchTutorialButton() { start(TutorialWatch()); }
    /// The pad's bindings share the keys' sub-page, and the menu has one layout.
    void ClickGamePadButton() {}
    void ClickChangeMenuButton() {}

private:
    void Show(const Ref<Object>& shown);
    Routine TutorialWatch();
};

/// Writes what an input is bound to into the text on its own object.
class BindingText : public Component {
public:
    /// The input's name, such as "Jump".
    std::string Action;
    /// The pad's controls instead of the keys.
    bool isGamePad = false;

private:
    void on_create() override;
};

/// Gives the text on its own object its words, once.
class PlatformSpecificTranslation : public Component {
public:
    Term MobileTranslationKey;
    /// Every platform reads the same words, so this one stays unread.
    Term PCTranslationKey;

private:
    void on_create() override;
};
