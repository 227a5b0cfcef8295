#pragma once

#include "engine/render/effects/stroke.h"

namespace engine {

/// A ribbon along the way that its object has just come. Disable the component to hide it.
class Trail : public Stroke {
public:
    Trail() { end_width = end_alpha = 0; }

    float lifetime = 0.3f;

    /// Forgets the way so far: for an object that is put somewhere else.
    void clear();

    /// The engine's call, once a frame.
    void advance();
    void draw(DrawList& list) const override;

private:
    struct Mark {
        vec3 position;
        double time;
    };

    void on_enable() override { clear(); }

    std::vector<Mark> marks_; ///< oldest first
    std::optional<vec3> latest_;
};

} // namespace engine
