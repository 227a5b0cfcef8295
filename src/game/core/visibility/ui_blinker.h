#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

/// Blinks prompts and markers whenever it comes on.
class UIBlinker : public Component {
public:
    bool startEnable = true;
    float Time = 0;
    int Loop = Tween::forever; ///< how many flips
    List<Ref<Object>> objectToBlink;
    List<Ref<Image>> imageToBlink;
    List<Ref<Text>> textToBlink;
    List<Ref<Sprite>> spriteToBlink;

private:
    void on_enable() override { start(Blinking()); }
    void on_disable() override { stop_routines(); }
    Routine Blinking();
    /// Shows or hides each target as `next` says, given whether it is shown now.
    template <class Rule> void ShowAll(Rule next);
};
