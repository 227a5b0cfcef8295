#pragma once

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

class ControlOptions;
class KeyBindButton;

/// The options' panel of keys. Keys are fixed, so its binding operations change nothing.
class KeyBinder : public Component {
public:
    bool CanBindNow = false, CanApply = false;
    List<std::string> Actions;
    Maybe<ControlOptions> ControlOption;
    Maybe<Image> ApplyImage;
    Maybe<Text> ApplyText;
    List<Ref<KeyBindButton>> KeyButtons;
    Color Assigned, Assigning, Error;
    Maybe<engine::Grid> Grid;
    List<Ref<Button>> Buttons;

    void SetBindButtonsState(bool State);
    /// Runs again what the panel and its children do when they come on.
    void ResetActive();
    void ClickApply() {}
    void ClickDefault() {}
    void SetAllButtonInfos() {}
};

/// One action's row of that panel.
class KeyBindButton : public Component {
public:
    Maybe<KeyBinder> Binder;
    Maybe<Text> ActionNameText, KeyCodeText;
    bool isGamePad = false;

    void SetInfo(bool /*AssigningNow*/) {}
    void SelectButton() {}
    /// Running dots in place of the key's name. Nothing starts it.
    Routine TextBlinking();
    RoutineHandle TextEffect;
};
