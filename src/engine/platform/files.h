#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Empty when the file is missing or can't be read.
std::optional<std::string> read(const std::filesystem::path& file);

// Gives `file` the new text in one step and waits until that is on the disk: whenever the program or the machine
// stops, the file holds all of the old text or all of the new. Creates missing folders. Throws `std::system_error`.
void replace(const std::filesystem::path& file, std::string_view text);

// The first of "save.LABEL-1.json", "save.LABEL-2.json" and so on that doesn't exist, for a `file` "save.json".
std::filesystem::path unused_name(const std::filesystem::path& file, std::string_view label);

} // namespace engine::files
