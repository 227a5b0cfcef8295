#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// Shows, hides and tints its sprite along with another.
class ColorFollow : public Component {
public:
    Maybe<Sprite> Sr;
    Ref<Sprite> FollowTarget;

private:
    void on_create() override { Sr = get<Sprite>(); }
    void on_start() override { Follow(); }
    void on_after_frame() override { Follow(); }
    void Follow();
};
