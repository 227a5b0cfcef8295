#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While enabled, breaks up the picture of the camera on its object like a bad video signal.
class Glitch : public Component {
public:
    static constexpr float full_scrambling = 256;

    /// Tears the picture into shifted bands: 0 to `full_scrambling`.
    float scrambling = 0;
    /// Rolls the picture and splits its colours: 0.25 is slight, 10 is wild.
    float calibration = 0;
    /// Snow, 0 to 1.
    float noise = 0;
};

} // namespace engine
