#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How much name-driven work the content layer has done since the start. Clones and events must add to none of it.
struct ContentWork {
    std::uint64_t parses = 0, lookups = 0; ///< texts parsed; fields and methods found by name
};
ContentWork& content_work();

/// A parsed YAML or JSON value that remembers where it was written.
struct Data {
    /// `Plain` is a number, a flag or a bare word; `Quoted` is always text.
    enum class Kind { Null, Plain, Quoted, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    std::vector<Data> items;       ///< of a list, or the values of a map
    std::vector<std::string> keys; ///< of a map, in written order
    const std::string* file = nullptr;
    int line = 0;

    static Data plain(std::string text) { return {.kind = Kind::Plain, .text = std::move(text)}; }
    static Data quoted(std::string text) { return {.kind = Kind::Quoted, .text = std::move(text)}; }
    static Data list(std::vector<Data> items = {}) { return {.kind = Kind::List, .items = std::move(items)}; }
    static Data map() { return {.kind = Kind::Map}; }

    /// Both throw a `ContentError` for what doesn't parse.
    static Data parse_yaml(const std::string& source, const std::string& file_name);
    static Data parse_json(std::string_view source);
    /// On one line.
    std::string to_json() const;

    bool is_null() const { return kind == Kind::Null; }
    bool is_scalar() const { return kind == Kind::Plain || kind == Kind::Quoted; }
    bool is_list() const { return kind == Kind::List; }
    bool is_map() const { return kind == Kind::Map; }

    const Data* find(std::string_view key) const;
    Data* find(std::string_view key);
    Data& set(const std::string& key, Data value);
    void erase(std::string_view key);

    /// These fail for a value of another kind.
    const std::string& as_text() const;
    float as_float() const;
    int as_int() const;
    bool as_bool() const;
    const std::vector<Data>& as_list() const;
    const Data& as_map() const;

    /// Throws a `ContentError` that names this value's file and line.
    [[noreturn]] void fail(std::string_view problem) const;
};

} // namespace engine
