#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

/// The base of what can be hit: its sprites jump to another size on a hit and swell back to their own.
/// A derived component that overrides `on_start` or `on_frame` calls this one's too.
class HitSquash : public Component {
public:
    List<Maybe<Sprite>> sr;
    List<vec2> srScale;
    float prevScale = 1, actualScale = 1;
    float changeScaleWhenHit = 0.25f;

protected:
    void Squash() { actualScale = changeScaleWhenHit; }
    /// What a hit makes larger is allowed to stay larger than its own size.
    virtual float LargestScale() const { return changeScaleWhenHit > 1 ? 2 : 1; }

    void on_start() override;
    void on_frame() override;
};
