#pragma once

#include "engine/core/list.h"
#include "engine/scene/reflect.h"

#include <map>
#include <optional>

namespace engine {

/// The texts of the game by term key, in the player's language. A language is a table in content/text;
/// what it lacks comes from the English one.
namespace text {

/// The value of `{[name]}` in a text.
struct Placeholder {
    Placeholder(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    Placeholder(std::string_view name, long long number) : name(name), value(std::to_string(number)) {}

    std::string_view name;
    std::string value;
};
using Placeholders = std::initializer_list<Placeholder>;

/// `text::get("Tip/Squid1", {{"Amount", 5}})`. An unknown key is reported as an error, and reads as itself.
/// `{[Year]}`, unless given, is the year of the device's local date.
std::string get(std::string_view key, Placeholders placeholders = {});
/// The same, split at its line breaks.
List<std::string> lines(std::string_view key, Placeholders placeholders = {});
bool has(std::string_view key);
inline constexpr std::string_view year_placeholder = "{[Year]}";
/// Puts `{[Year]}` at a year of one's choice, or back at the calendar's. A reset puts it back too.
void set_year(std::optional<int> year);

/// By their own names, which each table gives under the key `Language`.
List<std::string> languages();
std::string language();
/// Remembered between runs. An unknown name is a `GameError`.
void set_language(const std::string& name);

using Table = std::map<std::string, std::string, std::less<>>;
const Table& table();
/// Changes whenever the table does.
int edition();

} // namespace text

/// A term key as a field: content that names an unknown one fails to load. It may be empty, and then reads as "".
struct Term {
    std::string key;

    Term() = default;
    Term(std::string key) : key(std::move(key)) {}
    Term(const char* key) : key(key) {}

    std::string text(text::Placeholders placeholders = {}) const {
        return key.empty() ? std::string() : text::get(key, placeholders);
    }
    explicit operator bool() const { return !key.empty(); }
    operator std::string_view() const { return key; }
};

void read_value(Term& value, const Data& data, const Reader&);
Data write_value(const Term& value);

} // namespace engine
