/*
 * Small text helpers that return new strings and leave the caller's text alone.
 */
#include "engine/core/strings.h"

namespace engine {

std::string grouped(long long number) {
    std::string text = std::to_string(number);
    const int first_digit = number < 0 ? 1 : 0;
    // "1250" gets a comma at 1; "-125" gets none, as 1 is only past the sign.
    for (int at = int(text.size()) - 3; at > first_digit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Searching on after the inserted text lets "a" become "aa" without looping forever.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

List<std::string> split(std::string_view text, char separator) {
    List<std::string> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Empty text gives one empty part, and "a,,b" gives three.
    parts.emplace_back(text);
    return parts;
}

} // namespace engine
