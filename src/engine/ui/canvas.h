#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace engine {

/// Draws the widgets below it, parents before children, in the order in which they are listed.
///
/// A screen canvas is 1080 units high and as wide as the view. It keeps its object in front of the main camera, on the
/// plane z = 0, so its widgets have the world positions of what lies behind them. A world canvas stays where it is put.
class Canvas : public Drawable {
public:
    bool in_world = false;
    /// Among screen canvases, or among the sprites of the world.
    int order = 0;
    /// Drawn round the control that has the focus.
    Picture focus_mark;

    /// The screen canvas that a node is shown on. One canvas inside another only changes the order.
    static const Canvas* screen_of(const Node& node);

    void face_camera();
    void draw(DrawList& list) const override;

private:
    /// With the scene, so that the letters are there before its pictures are loaded.
    void on_create() override;
    void on_enable() override { face_camera(); }
};

} // namespace engine
