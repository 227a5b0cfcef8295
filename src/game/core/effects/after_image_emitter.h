#pragma once

#include "game/core/effects/after_image.h"
#include "game/prelude.h"

/// Leaves copies of some sprites behind while it is emitting.
class AfterImageEmitter : public Component {
public:
    List<Ref<Sprite>> TargetSprites;
    Template<AfterImage> AfterImageTemplate;
    bool Emitting = false;
    float Interval = 0.1f;
    /// Without this it ends for good when its object first goes off.
    bool startOnEanble = false;

private:
    void on_enable() override;
    void on_start() override;
    Routine AfterImaging();
};
