#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The cloud's key-value store: here a folder, which any number of devices may share.
namespace engine::cloud {

// Without a folder, or while it can't be reached, the device is off line.
void open(const std::filesystem::path& folder);
bool online();

// These work on the device's copy, which `synchronize` exchanges with the cloud.
std::optional<std::string> get(const std::string& key);
void set(const std::string& key, std::string text);

// Sends what was set, all or nothing, and fetches the rest. Answers whether that worked. What could not be sent is
// dropped, so that it can't later replace newer texts behind the player's back.
bool synchronize();

} // namespace engine::cloud
