#pragma once

#include "engine/render/graphic.h"
#include "game/prelude.h"

/// Changes the colour of its tile map, or of whatever else its object shows, in small steps.
class TilemapColorTween : public Component {
public:
    Maybe<engine::Graphic> Graphic;
    Color colorToChange;
    bool TweenOnStart = true;
    float Time = 0, Delay = 0;
    Event OnEndTween;

    void Fade() { start(Fading()); }

private:
    void on_create() override;
    Routine Fading();
};
