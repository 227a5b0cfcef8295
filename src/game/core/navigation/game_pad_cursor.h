#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

/// A slowly spinning ornament of the menus. The focus itself is marked by the canvas.
class GamePadCursor : public Component {
public:
    Ref<Object> Images;
    Maybe<Text> Tutorial;
    Maybe<Object> PrevObject, RecentObject;
    bool CursorReseted = false;
    vec2 DefaultSize{7.5f};

private:
    void on_create() override;
};

/// The rectangle and margin by which a control would be framed.
class GamePadCursorTarget : public Component {
public:
    Maybe<Rect> Target;
    vec2 Size{7.5f};
};
