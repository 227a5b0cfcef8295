#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

/// Shows how many pictures are drawn a second.
class FPS : public Component {
public:
    bool Colored = false;
    float deltaTime = 0; ///< smoothed seconds between pictures
    int currentFPS = 0;
    Maybe<Text> FPSText;

    /// Takes in one game frame, during which this many pictures were drawn.
    void Measure(int pictures);

private:
    void on_enable() override;
    void on_disable() override { stop_routines(); }
    void on_frame() override;
    Routine Showing();

    std::uint64_t pictures_seen_ = 0;
    float since_picture_ = 0;
};
