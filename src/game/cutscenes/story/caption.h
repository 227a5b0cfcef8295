#pragma once

#include "game/prelude.h"

/// Keeps what belongs to a story text in step with it: the marker takes its colour, and the band behind it its fade.
class Caption : public Component {
public:
    Ref<Text> line;
    Ref<Image> marker;
    Maybe<Image> band;

private:
    void on_after_frame() override;
};
