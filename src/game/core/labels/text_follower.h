#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

/// Keeps its text the same as another's.
class TextFollower : public Component {
public:
    Maybe<Text> Original;
    Ref<Text> Target;

private:
    void on_create() override { Original = get<Text>(); }
    void on_frame() override { Original->text = Target->text; }
};
