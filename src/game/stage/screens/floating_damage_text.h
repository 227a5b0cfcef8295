#pragma once

#include "game/prelude.h"

/// Words that rise from a member, fade, and remove themselves.
class FloatingDamageText : public Component {
public:
    Ref<engine::Text> DamageText;
    float MoveY = 2.5f, MoveTime = 2, FadeTime = 0.5f;

    void ShowText(const std::string& Text);

private:
    void Fade();
    void Destroy() { destroy(); }
};
