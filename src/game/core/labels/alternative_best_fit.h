#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

/// Sizes an unwrapped text to fill its rectangle.
class AlternativeBestFit : public Component {
public:
    bool useUpdate = false;
    Maybe<Text> textToFit; ///< its own when empty
    Maybe<Rect> rectToFit;

    void BestFit();

private:
    void on_frame() override;
};
