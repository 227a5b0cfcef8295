/*
 * Prints warnings and errors to stderr, and throws the GameErrors behind the checked access of
 * List and Nullable.
 */
#include "engine/core/errors.h"

#include "engine/core/list.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::vector<std::string> reported;
}

void log_warning(std::string_view message) {
    fmt::print(stderr, "warning: {}\n", message);
}

void report_error(const std::string& message) {
    // The kept errors double as the memory of what was printed, so a wording can be printed again
    // after take_errors.
    if (std::ranges::find(reported, message) != reported.end()) return;
    reported.push_back(message);
    fmt::print(stderr, "error: {}\n", message);
}

std::vector<std::string> take_errors() {
    return std::exchange(reported, {});
}

void detail::out_of_range(int index, int size) {
    throw GameError(fmt::format("index {} is outside a list of {}", index, size));
}

void detail::empty_record() {
    throw GameError("used an empty record");
}

} // namespace engine
