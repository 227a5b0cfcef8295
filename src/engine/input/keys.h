#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys by their place on the keyboard, and the mouse's buttons. `Other` stands for every key without a name.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4,
    Space, Enter, Escape, Tab, Backspace, Left, Right, Up, Down,
    Mouse0, Mouse1, Mouse2,
    Other,
};

// Buttons and triggers read 0 to 1; the sticks read -1 to 1, y up.
enum class Pad {
    South, East, West, North, LeftBumper, RightBumper, LeftTrigger, RightTrigger,
    Up, Down, Left, Right, Start, Select,
    LeftX, LeftY, RightX, RightY,
};
// clang-format on

inline constexpr int key_count = static_cast<int>(Key::Other) + 1;
inline constexpr int pad_count = static_cast<int>(Pad::RightY) + 1;

constexpr bool is_stick(Pad control) {
    return control >= Pad::LeftX;
}

// Names are spelled as the enumerators; looking one up ignores case.
std::string_view name_of(Key key);
std::string_view name_of(Pad control);
std::optional<Key> key_named(std::string_view name);
std::optional<Pad> pad_named(std::string_view name);

} // namespace engine
