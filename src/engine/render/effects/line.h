#pragma once

#include "engine/render/effects/stroke.h"

namespace engine {

/// A line through points. Disable the component to hide it.
class Line : public Stroke {
public:
    List<vec3> points;
    /// For a line that code lays out: it is created with at least this many points.
    int point_count = 0;
    bool world_space = false;

    void draw(DrawList& list) const override;

private:
    void on_create() override { points.resize(std::max(points.size(), point_count), vec3(0)); }
};

} // namespace engine
