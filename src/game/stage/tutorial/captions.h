#pragma once

#include "engine/ui/text/terms.h"
#include "game/prelude.h"

/// Words its object's text for the device that the player used last.
/// `{[Button]}` in a text is the key or pad button behind `control`.
class DeviceCaption : public Component {
public:
    Term touch, keyboard, pad;
    std::string control;
    /// Shown for as long as the caption is.
    Maybe<Object> marker;

private:
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;
};

/// Shows a child only to those who play by touch.
class TouchOnly : public Component {
public:
    Ref<Object> shown;

private:
    void on_enable() override { on_frame(); }
    void on_frame() override;
};

/// A caption beside a control, which goes for good once the control has been used.
class SubtitleTutorial : public Component {
public:
    bool isCharacterChangeButton = false;
    /// A caption that only stands there.
    bool isSkillChangeButton = false;
    int weaponNumber = 0;
    bool ShowTutorial = false;
    int changeNumber = 0;

    /// For the on-screen change button, which is no named input.
    void CountChange();

private:
    void on_create() override;
    void on_frame() override;
    void WatchWeapon();
};

/// A prompt that is never wanted: the caption beside the change button says it all.
class PCCharacterChangeTutorial : public Component {
    void on_start() override { set_active(false); }
};

/// Moves a widget to the other side of its anchor in the left-handed layout.
void MirrorIfLeftHanded(Target widget);
/// How far a skill's stick is pushed, along the axis that it is pushed most.
float StickPush(const std::string& button);
