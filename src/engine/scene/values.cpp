/*
 * Converts values to and from the Data tree, with a read_value and a write_value for each plain
 * type. Input of the wrong form ends in Data::fail. Lists go through AnyListType, which knows its
 * entries only by address and hands each one to the entry type, so lists of any described type
 * share this code.
 */
#include "engine/scene/describe.h"

#include <charconv>

namespace engine {
namespace {

/// Reads a list of at least `least` numbers; a single number stands for all of them.
template <class Vector> void read_vector(Vector& vector, const Data& data, std::size_t least) {
    const std::size_t most = Vector::length();
    if (data.is_scalar()) {
        vector = Vector(data.as_float());
        return;
    }
    const std::vector<Data>& items = data.as_list();
    if (items.size() < least || items.size() > most) data.fail(fmt::format("expected a list of {} numbers", most));
    // Axes beyond the end of the list keep their old value: [1, 2] read into a vec3 leaves z
    // alone.
    for (std::size_t axis = 0; axis < items.size(); ++axis) vector[int(axis)] = items[axis].as_float();
}

Data numbers(std::initializer_list<float> values) {
    Data list = Data::list();
    for (float value : values) list.items.push_back(write_value(value));
    return list;
}

// The number must take up the whole text, so "12x" and an empty text fail. Text that doesn't begin
// with a number leaves `number` unchanged.
template <class T> bool parse_all(std::string_view text, T& number, int base) {
    const auto parsed = std::from_chars(text.begin(), text.end(), number, base);
    return parsed.ec == std::errc() && parsed.ptr == text.end();
}

} // namespace

void read_value(bool& value, const Data& data, const Reader&) {
    value = data.as_bool();
}

void read_value(int& value, const Data& data, const Reader&) {
    value = data.as_int();
}

void read_value(float& value, const Data& data, const Reader&) {
    value = data.as_float();
}

void read_value(std::string& value, const Data& data, const Reader&) {
    value = data.is_null() ? std::string() : data.as_text();
}

void read_value(vec2& value, const Data& data, const Reader&) {
    read_vector(value, data, 2);
}

void read_value(vec3& value, const Data& data, const Reader&) {
    read_vector(value, data, 2);
}

void read_value(Color& value, const Data& data, const Reader& reader) {
    if (data.is_list() && data.items.size() == 2) {
        // The first item is read as a colour of its own, then its alpha is replaced: [ff0000, 0.5]
        // is half transparent red.
        read_value(value, data.items[0], reader);
        value.a = data.items[1].as_float();
    } else if (data.is_list() && data.items.size() == 4) {
        value = {data.items[0].as_float(), data.items[1].as_float(), data.items[2].as_float(),
                 data.items[3].as_float()};
    } else {
        // The digits are taken as written, because 001122 would lose its leading zeros as a
        // number, and their count tells whether there is an alpha.
        std::string_view digits = data.text;
        if (digits.starts_with('#')) digits.remove_prefix(1);
        unsigned bits = 0;
        if ((digits.size() != 6 && digits.size() != 8) || !parse_all(digits, bits, 16))
            data.fail("expected a colour: RRGGBB, RRGGBBAA, [RRGGBB, alpha] or [r, g, b, a]");
        // Of eight digits the last two are alpha: ff000080 gives the colour ff0000 and an alpha of
        // 128 / 255, about 0.5.
        value = digits.size() == 6 ? Color::hex(bits) : Color::hex(bits >> 8, float(bits & 255) / 255);
    }
}

Data write_value(bool value) {
    return Data::plain(value ? "true" : "false");
}

Data write_value(int value) {
    return Data::plain(std::to_string(value));
}

// The shortest text that reads back as the same float.
Data write_value(float value) {
    return Data::plain(fmt::format("{}", value));
}

Data write_value(const std::string& value) {
    return Data::quoted(value);
}

Data write_value(vec2 value) {
    return numbers({value.x, value.y});
}

Data write_value(vec3 value) {
    return numbers({value.x, value.y, value.z});
}

// Written as four floats, not hex digits, so that nothing is rounded to 8 bits.
Data write_value(Color value) {
    return numbers({value.r, value.g, value.b, value.a});
}

namespace detail {

int read_enumerator(const Data& data, std::span<const std::string_view> names) {
    // An unknown name gives names.size(), which the range check below turns down.
    int value = int(std::ranges::find(names, data.as_text()) - names.begin());
    // Unquoted text may also be an index, so 2 picks the third name. A quoted "2" counts as a name
    // only.
    if (data.kind == Data::Kind::Plain) parse_all(data.text, value, 10);
    // An empty name marks a value that can't be chosen, by name or by index.
    if (value >= 0 && value < int(names.size()) && !data.text.empty() && !names[value].empty()) return value;
    std::string choices;
    for (std::string_view name : names)
        if (!name.empty()) choices += fmt::format(" {}", name);
    data.fail(fmt::format("'{}' is not one of:{}", data.text, choices));
}

// Null reads as an empty list. The list gets its full size first, and the entries are then read in
// place.
void AnyListType::read(void* value, const Data& data, const Reader& reader) const {
    const int count = data.is_null() ? 0 : int(data.as_list().size());
    refill(value, count);
    for (int index = 0; index < count; ++index) entry_type().read(entry(value, index), data.items[index], reader);
}

Data AnyListType::write(const void* value) const {
    Data list = Data::list();
    for (int index = 0; index < size(value); ++index) list.items.push_back(entry_type().write(entry(value, index)));
    return list;
}

void AnyListType::remap(void* value) const {
    for (int index = 0; index < size(value); ++index) entry_type().remap(entry(value, index));
}

bool AnyListType::incomplete(const void* value) const {
    for (int index = 0; index < size(value); ++index)
        if (entry_type().incomplete(entry(value, index))) return true;
    return false;
}

// Finds one entry by its index as text. Anything but a whole number from 0 to size - 1 gives an
// empty Place.
Place AnyListType::part(void* value, std::string_view digits) const {
    int index = 0;
    if (!parse_all(digits, index, 10) || index < 0 || index >= size(value)) return {};
    return {&entry_type(), entry(value, index)};
}

} // namespace detail
} // namespace engine
