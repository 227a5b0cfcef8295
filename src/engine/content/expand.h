#pragma once

#include "engine/core/data.h"

namespace engine::content {

/// An object's description with every `from` and `overrides` worked in and every `$parameter` filled.
Data expand(const Data& object);
/// The same for a whole file.
Data expand_file(const std::string& file);
void forget_expanded_files();

} // namespace engine::content
