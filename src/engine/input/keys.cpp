/*
 * Translates keys and pad controls to their spelled names and back, through two tables indexed by
 * the enumerator's value. An entry's place is its meaning, so both tables must keep the exact
 * order of their enums.
 */
#include "engine/input/keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// clang-format off
constexpr std::array<std::string_view, key_count> key_names{
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit1", "Digit2", "Digit3", "Digit4",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Left", "Right", "Up", "Down",
    "Mouse0", "Mouse1", "Mouse2",
    "Other",
};

// The size comes from the enum: a surplus name does not compile, but a forgotten one does and
// leaves an empty name at the end.
constexpr std::array<std::string_view, pad_count> pad_names{
    "South", "East", "West", "North", "LeftBumper", "RightBumper", "LeftTrigger", "RightTrigger",
    "Up", "Down", "Left", "Right", "Start", "Select",
    "LeftX", "LeftY", "RightX", "RightY",
};
// clang-format on

template <class Enum, std::size_t Count>
std::optional<Enum> find(const std::array<std::string_view, Count>& names, std::string_view name) {
    // `std::tolower` is undefined for negative values, which a plain `char` may hold; hence the
    // unsigned parameters.
    const auto same_letter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (std::size_t index = 0; index < Count; ++index)
        if (std::ranges::equal(names[index], name, same_letter)) return static_cast<Enum>(index);
    return std::nullopt;
}

} // namespace

std::string_view name_of(Key key) {
    // `at` throws for a value cast from outside the enum.
    return key_names.at(static_cast<std::size_t>(key));
}
std::string_view name_of(Pad control) {
    return pad_names.at(static_cast<std::size_t>(control));
}
std::optional<Key> key_named(std::string_view name) {
    return find<Key>(key_names, name);
}
std::optional<Pad> pad_named(std::string_view name) {
    return find<Pad>(pad_names, name);
}

} // namespace engine
