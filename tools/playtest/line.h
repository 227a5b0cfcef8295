#pragma once

#include "engine/core/data.h"

#include <deque>
#include <stdexcept>

namespace playtest {

/// Why a command, or the script around it, failed.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one script line, taken from the left. Double quotes and JSON brackets keep blanks inside a word, and
/// `#` at the start of a word begins a comment. Taking a word that is missing or of the wrong kind throws.
class Line {
public:
    explicit Line(std::string_view text);

    bool empty() const { return words_.empty(); }
    /// The next word as written, without taking it; nothing at the end.
    std::string peek() const { return empty() ? "" : words_.front(); }
    /// Takes the next word if it is this one.
    bool take(std::string_view word);

    /// Without its quotes.
    std::string word();
    engine::Data json();
    float number() { return json().as_float(); }
    int whole() { return json().as_int(); }

private:
    std::string next();

    std::deque<std::string> words_;
};

} // namespace playtest
