#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A slip in game code or wiring. It ends the callback or routine that it happens in, and the game goes on.
struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Content or stored data that can't be used. The message has one "file:line: problem" a line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void log_warning(std::string_view message);

/// Logs an error, once for each wording, and keeps it for `take_errors`.
void report_error(const std::string& message);

/// The errors reported since the last call. Tests and scripts fail on them.
std::vector<std::string> take_errors();

} // namespace engine
