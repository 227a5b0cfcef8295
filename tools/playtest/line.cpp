/*
 * Cuts a script line into words once, on construction, and then hands them out from the left.
 * Words are stored as written, quotes and brackets included, because `word` and `json` decide only
 * on taking them how to read them.
 */
#include "playtest/line.h"

namespace playtest {
namespace {

constexpr std::string_view blanks = " \t\r";

// Expects text that starts with a word. In `[1, 2] x` the blank after the comma lies at depth 1,
// so the length is 6.
std::size_t word_length(std::string_view text) {
    bool quoted = false;
    int depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"')
            quoted = !quoted;
        else if (quoted)
            index += letter == '\\' ? 1 : 0;
        else if (letter == '[' || letter == '{')
            ++depth;
        else if (letter == ']' || letter == '}')
            --depth;
        else if (depth <= 0 && blanks.find(letter) != blanks.npos)
            return index;
    }
    if (quoted || depth > 0) throw Failure("a quote or bracket is not closed");
    return text.size();
}

} // namespace

Line::Line(std::string_view text) {
    while (true) {
        // At the end of the line the search gives `npos`, which `min` cuts down to what is left.
        text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
        if (text.empty() || text.starts_with('#')) return;
        text.remove_prefix(words_.emplace_back(text.substr(0, word_length(text))).size());
    }
}

bool Line::take(std::string_view word) {
    if (peek() != word) return false;
    words_.pop_front();
    return true;
}

std::string Line::word() {
    return peek().starts_with('"') ? json().text : next();
}

engine::Data Line::json() {
    return engine::Data::parse_json(next());
}

std::string Line::next() {
    if (empty()) throw Failure("an argument is missing");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

} // namespace playtest
