#pragma once

#include "engine/input/keys.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

/// Lights an image while a key is held, and lets it die down afterwards.
class TypingEffect : public Component {
public:
    Key AssignedKey = Key::None;
    Ref<Image> Effect;
    float AlphaSpeed = 0.1f, Alpha = 0;

private:
    void on_frame() override;
};
