#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lays its active children out in rows from the top, each row centred, and sizes its own `Rect` to hold them.
/// The children keep their sizes, and their local positions count from their cells.
class Grid : public Component {
public:
    vec2 cell{200, 200};
    vec2 spacing{20, 20};
    int columns = 1;

    /// The engine does so in every frame.
    void arrange();

private:
    void on_enable() override { arrange(); }
};

} // namespace engine
