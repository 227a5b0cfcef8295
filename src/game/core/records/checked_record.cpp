/*
 * Fills a record field by field from stored data, so that a value that doesn't fit costs only its
 * own field.
 */
#include "game/core/records/checked_record.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

/// A whole number too big for an `int` stands at its end of the range, as a sum that saturates would.
std::optional<int> saturated(const Field& field, const Data& stored) {
    if (field.type != &value_type<int>() || stored.kind != Data::Kind::Plain) return std::nullopt;
    char* end = nullptr;
    // Read as a double so that numbers beyond the range of an `int` can still be compared with its
    // ends.
    const double number = std::strtod(stored.text.c_str(), &end);
    if (stored.text.empty() || *end != '\0' || !std::isfinite(number) || number != std::floor(number))
        return std::nullopt;
    constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    // 3000000000 gives 2147483647; a number within the range gives nothing, and the field keeps
    // its value.
    return number < least ? least : number > most ? most : std::optional<int>();
}

} // namespace

bool read_fitting_fields(void* record, const Type& type, const Data& data) {
    bool all_fit = data.is_map();
    for (const Field& field : type.fields) {
        const Data* stored = data.find(field.name);
        if (!stored) continue;
        try {
            // Read into a temporary first, so that an error halfway leaves the record's field
            // untouched.
            const Value value(*field.type);
            field.type->read(value.data(), *stored, Reader());
            field.type->copy(field.in(record), value.data());
        } catch (const ContentError&) {
            all_fit = false;
            // The cast holds because `saturated` answers only for `int` fields. The record still
            // counts as not fitting.
            if (const auto end = saturated(field, *stored)) *static_cast<int*>(field.in(record)) = *end;
        }
    }
    return all_fit;
}
