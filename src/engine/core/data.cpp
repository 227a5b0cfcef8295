/*
 * Turns YAML and JSON text into one tree of Data values and reads that tree back through checked
 * accessors. from_yaml and from_json build the tree by recursion, and both public parsers count
 * themselves in content_work. YAML values carry a file and line, so a later as_int or as_map that
 * refuses a value can name its place; JSON values carry neither. A map is two parallel vectors,
 * keys and items, which parsing, set and erase must keep equal in length and order.
 */
#include "engine/core/data.h"

#include "engine/core/errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <set>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Data from_yaml(const YAML::Node& node, const std::string* file) {
    // yaml-cpp counts lines from 0. A null node matches no branch below and keeps Kind::Null.
    Data data{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        // yaml-cpp tags an untagged quoted scalar "!" and a bare one "?", so "5" in quotes stays
        // text while a bare 5 can be read as a number.
        data.kind = node.Tag() == "!" ? Data::Kind::Quoted : Data::Kind::Plain;
        data.text = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const YAML::Node& item : node) data.items.push_back(from_yaml(item, file));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Map;
        for (const auto& entry : node) {
            const Data key = from_yaml(entry.first, file);
            // as_text refuses a key that is a list, a map or null, and a repeated key fails at its
            // second place.
            if (data.find(key.as_text())) key.fail(fmt::format("'{}' is written twice", key.text));
            data.keys.push_back(key.text);
            data.items.push_back(from_yaml(entry.second, file));
            // A nested value starts below its key, so errors about it point to the key's line
            // instead.
            data.items.back().line = key.line;
        }
    }
    return data;
}

Data from_json(const Json& json, int depth) {
    // Bounds the recursion: the root is depth 0, a value at depth 64 passes and one at 65 throws.
    if (depth > 64) throw ContentError("the JSON is nested too deeply");
    if (json.is_null()) return {};
    if (json.is_string()) return Data::quoted(json.get<std::string>());
    if (json.is_primitive()) return Data::plain(json.dump());
    Data data = json.is_array() ? Data::list() : Data::map();
    for (const auto& entry : json.items()) {
        // For an array, items() hands out indices as keys, which must not land in keys.
        if (data.is_map()) data.keys.push_back(entry.key());
        data.items.push_back(from_json(entry.value(), depth + 1));
    }
    return data;
}

std::string json_text(const std::string& text) {
    // Invalid UTF-8 is replaced rather than thrown on, since parse_json quotes arbitrary input in
    // its error.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

[[noreturn]] void expected(const Data& data, std::string_view what) {
    data.fail(fmt::format("expected {}, not {:.60}", what, data.to_json()));
}

// The whole text must be one finite number. As an int, "3.5" stops at the point and "12px" at the
// p, so both fail, as do overflow, empty text, "inf" and quoted digits.
template <class T> T as_number(const Data& data, std::string_view what) {
    T number{};
    const char* end = data.text.data() + data.text.size();
    const auto parsed = std::from_chars(data.text.data(), end, number);
    if (data.kind != Data::Kind::Plain || parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number))
        expected(data, what);
    return number;
}

} // namespace

ContentWork& content_work() {
    static ContentWork work;
    return work;
}

Data Data::parse_yaml(const std::string& source, const std::string& file_name) {
    ++content_work().parses;
    // Every Data keeps a bare pointer to its file name. Set nodes don't move and are never erased
    // here, so those pointers outlive any parse.
    static std::set<std::string> file_names;
    const std::string* file = &*file_names.insert(file_name).first;
    try {
        return from_yaml(YAML::Load(source), file);
    } catch (const YAML::Exception& error) {
        // A bare Data lends its fail so that syntax errors read like all other content errors. A
        // ContentError from from_yaml passes through untouched.
        Data{.file = file, .line = error.mark.line + 1}.fail(error.msg);
    }
}

Data Data::parse_json(std::string_view source) {
    ++content_work().parses;
    // With exceptions off, bad input comes back as a discarded value.
    const Json json = Json::parse(source, nullptr, false);
    if (json.is_discarded()) throw ContentError(fmt::format("not valid JSON: {:.60}", json_text(std::string(source))));
    return from_json(json, 0);
}

std::string Data::to_json() const {
    if (is_null()) return "null";
    // Plain text goes out bare only if it is valid JSON by itself: 12 and true do, while red
    // becomes "red".
    if (is_scalar()) return kind == Kind::Plain && Json::accept(text) ? text : json_text(text);
    std::string json(1, is_map() ? '{' : '[');
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) json += ',';
        if (is_map()) json += json_text(keys[index]) + ':';
        json += items[index].to_json();
    }
    return json + (is_map() ? '}' : ']');
}

// Gives null for a missing key and for anything without keys. The pointer lasts only until items
// next changes.
const Data* Data::find(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Data* Data::find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).find(key));
}

// Turns a null value into a map. A present key keeps its position and gets the new value; the
// returned reference lasts until another key is added or erased.
Data& Data::set(const std::string& key, Data value) {
    kind = Kind::Map;
    if (Data* present = find(key)) return *present = std::move(value);
    keys.push_back(key);
    return items.emplace_back(std::move(value));
}

void Data::erase(std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    // Items go first, because erasing from keys invalidates found.
    items.erase(items.begin() + (found - keys.begin()));
    keys.erase(found);
}

const std::string& Data::as_text() const {
    if (!is_scalar()) expected(*this, "a text");
    return text;
}

float Data::as_float() const {
    return as_number<float>(*this, "a number");
}

int Data::as_int() const {
    return as_number<int>(*this, "a whole number");
}

bool Data::as_bool() const {
    if (kind != Kind::Plain || (text != "true" && text != "false")) expected(*this, "true or false");
    return text == "true";
}

const std::vector<Data>& Data::as_list() const {
    if (!is_list()) expected(*this, "a list");
    return items;
}

const Data& Data::as_map() const {
    if (!is_map()) expected(*this, "a map");
    return *this;
}

void Data::fail(std::string_view problem) const {
    throw ContentError(file ? fmt::format("{}:{}: {}", *file, line, problem) : std::string(problem));
}

} // namespace engine
