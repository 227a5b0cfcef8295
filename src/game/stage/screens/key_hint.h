#pragma once

#include "game/prelude.h"

/// Names the key or pad button behind an on-screen control, for whichever the player used last. Touch needs none.
class KeyHint : public Component {
public:
    /// An input name, such as "Skill0".
    std::string control;
    Ref<Object> cap;
    Ref<Text> label;

    /// The key or pad button behind an input, on the device used last.
    static std::string NameOf(const std::string& control);

private:
    void on_enable() override { on_frame(); }
    void on_frame() override;
};
