#pragma once

#include "game/prelude.h"

/// The on-screen stick of one skill slot: hidden, cooling down, ready or locked.
class SkillJoy : public Component {
public:
    int joystickNumber = 0;
    Ref<TouchStick> joystick;
    /// The icon as a cooldown gauge, or standing still while locked.
    Ref<engine::Image> Image;
    Ref<engine::Image> knobImage, afterImage;
    /// Another skill is being aimed.
    bool Lock = false;

private:
    void on_create() override;
    void on_frame() override;
    void Show(bool stick, bool gauge);
};
