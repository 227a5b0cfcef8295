#pragma once

#include "engine/core/list.h"

#include <string>
#include <string_view>

namespace engine {

/// A count as players read it: "1,250".
std::string grouped(long long number);
std::string replace_all(std::string text, std::string_view from, std::string_view to);
List<std::string> split(std::string_view text, char separator);

} // namespace engine
