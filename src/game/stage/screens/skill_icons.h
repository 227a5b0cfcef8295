#pragma once

#include "game/prelude.h"

/// Shows the icon of each skill that the current member can still use, and that of the change while there is a partner.
class SkillIcons : public Component {
public:
    /// By skill slot.
    List<Ref<Object>> Skills;
    Ref<Object> CharacterChange;

private:
    void on_frame() override;
};

/// The parts of a skill's key hint. Its label reads "Error" until something names the key.
class SkillCooldownIcon : public Component {
public:
    bool isCharacterChangeKey = false;
    int skillNumber = 0;
    Maybe<Image> Ring, skillImage, Fill;
    Ref<Text> keyText;
    Maybe<Object> Tutorial;

private:
    void on_create() override;
};
