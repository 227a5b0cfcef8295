#pragma once

#include "engine/core/data.h"

/// Reaches into the running game by a path such as "GameManager.characterSlots.0.Level".
///
/// A path starts at a component type (its `instance`, else the first in the scene) or at an object's name, and follows
/// fields, list indices, described getters and the other components of an object. "size" counts a list.
/// A path that leads nowhere is a `ContentError`.
namespace engine::field_path {

Data get(std::string_view path);
void set(std::string_view path, const Data& value);
/// Calls the method that the path ends in. Several arguments come as one list; null stands for none.
void call(std::string_view path, const Data& arguments = {});

} // namespace engine::field_path
