#include "engine/core/dice.h"
#include "engine/tween/tween.h"

namespace engine::tween {
namespace {

bool is_tag(std::string_view piece) {
    return piece.size() > 1 && piece.front() == '<';
}

/// A text cut into whole tags and whole UTF-8 characters.
std::vector<std::string> pieces_of(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        std::size_t length = 1;
        if (const auto close = text.find('>'); text.front() == '<' && close != text.npos) length = close + 1;
        while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
        pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return pieces;
}

/// The characters that a scramble draws from. The printable ones leave out the brackets, lest two make a tag.
std::string_view noise_of(Scramble scramble) {
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static const std::string printable = [] {
        std::string characters;
        for (char character = '!'; character <= '~'; ++character)
            if (character != '<' && character != '>') characters += character;
        return characters;
    }();
    return scramble == Scramble::Printable ? printable : letters;
}

} // namespace

Tween number(Target owner, float from, float to, float duration, std::function<void(float)> write) {
    return Tween(owner, duration, [=](float progress, bool) { write(blend(from, to, progress)); });
}

Tween type_into(Target owner, std::string& text, std::string to, float duration, Scramble scramble) {
    const std::string_view noise = noise_of(scramble);
    const bool scrambles = scramble != Scramble::None;
    const std::vector<std::string> pieces = pieces_of(to);
    const auto length = std::ranges::count_if(pieces, std::not_fn(is_tag));
    return Tween(owner, duration, [=, &text, dice = Dice(to.size())](float progress, bool) mutable {
        int typed = round_to_int(clamp01(progress) * float(length));
        text.clear();
        // What has not settled yet is drawn faint and in the accent colour, so that it reads as an effect and not as
        // a broken font.
        bool faint = false;
        const auto tint = [&](bool on) {
            if (std::exchange(faint, on) != on) text += on ? scramble_tint_open : scramble_tint_close;
        };
        for (const std::string& piece : pieces) {
            if (is_tag(piece) || typed-- > 0 || (scrambles && piece == "\n")) {
                tint(false);
                text += piece;
            } else if (scrambles) {
                tint(true);
                text += noise[dice.whole(0, noise.size())];
            }
        }
        tint(false);
    });
}

} // namespace engine::tween
