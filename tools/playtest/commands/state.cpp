// Commands that read and write the game's fields.

#include "engine/content/field_path.h"
#include "playtest/driver.h"

#include <cstdlib>

namespace playtest {
namespace {

using namespace engine;

std::optional<double> number_in(const Data& data) {
    char* end = nullptr;
    const double number = std::strtod(data.text.c_str(), &end);
    return data.kind == Data::Kind::Plain && *end == '\0' ? std::optional(number) : std::nullopt;
}

/// Fractions need only be close, and of a record only the fields that are named count.
bool matches(const Data& actual, const Data& wanted) {
    if (actual.kind != wanted.kind) return false;
    if (wanted.is_list()) return std::ranges::equal(actual.items, wanted.items, matches);
    if (wanted.is_map())
        return std::ranges::all_of(wanted.keys, [&](const std::string& key) {
            return actual.find(key) && matches(*actual.find(key), *wanted.find(key));
        });
    const auto a = number_in(actual), b = number_in(wanted);
    return a && b ? std::abs(*a - *b) < 0.001 : actual.text == wanted.text;
}

/// "PATH JSON", or with one of != < <= > >= between the two.
class Condition {
public:
    explicit Condition(Line& line) : path_(line.word()) {
        for (const char* relation : {"!=", "<", "<=", ">", ">="})
            if (relation_.empty() && line.take(relation)) relation_ = relation;
        wanted_ = line.json();
    }

    bool holds() const {
        const Data actual = field_path::get(path_);
        if (relation_.empty()) return matches(actual, wanted_);
        if (relation_ == "!=") return !matches(actual, wanted_);
        const auto a = number_in(actual), b = number_in(wanted_);
        if (!a || !b) return false;
        if (*a == *b) return relation_.ends_with('=');
        return relation_.starts_with('<') == (*a < *b);
    }

    void require() const {
        if (!holds()) throw Failure(fmt::format("{} is {}", path_, field_path::get(path_).to_json()));
    }

private:
    std::string path_, relation_;
    Data wanted_;
};

const Command get("get", [](Driver& driver, Line& line) { driver.print(field_path::get(line.word()).to_json()); });

/// Of a record that is there, only the fields named are written, and so on down; anything else is written whole.
void write_named(const std::string& path, const Data& value) {
    if (!value.is_map() || !field_path::get(path).is_map()) return field_path::set(path, value);
    for (const std::string& key : value.keys) write_named(path + "." + key, *value.find(key));
}

const Command set("set", [](Driver&, Line& line) {
    const std::string path = line.word();
    write_named(path, line.json());
});

const Command call("call", [](Driver&, Line& line) {
    const std::string path = line.word();
    field_path::call(path, line.empty() ? Data() : line.json());
});

const Command expect("expect", [](Driver&, Line& line) { Condition(line).require(); });

const Command until("until", [](Driver& driver, Line& line) {
    const Condition condition(line);
    const auto holds_yet = [&] {
        try {
            return condition.holds();
        } catch (const ContentError&) {
            // What the path leads to may be still to come.
            return false;
        }
    };
    driver.run_until(holds_yet, line.empty() ? Driver::usual_patience : line.number());
    condition.require();
});

} // namespace
} // namespace playtest
