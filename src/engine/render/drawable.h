#pragma once

#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>

namespace engine {

class DrawList;

/// A component that shows something. Its source file says `DESCRIBE_DERIVED(Name, Drawable, ...)`.
class Drawable : public Component {
public:
    /// Called for every live one, oldest first, once per drawn picture. Runs without a display never call it.
    virtual void draw(DrawList& list) const = 0;
};

/// From an object's local space to the world, where it is drawn: between physics steps if it moves on them.
glm::mat4 drawn_transform(const Node& node);

} // namespace engine
