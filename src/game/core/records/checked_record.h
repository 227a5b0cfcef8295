#pragma once

#include "game/prelude.h"

/// Reads the fields that fit. One that is missing or doesn't fit keeps its value; answers false if one didn't fit.
bool read_fitting_fields(void* record, const Type& type, const Data& data);

/// A record from outside the game, made fit for use.
template <class Record> struct Checked {
    Record record;
    bool damaged = false;

    explicit Checked(const Data& data) {
        damaged = !read_fitting_fields(&record, type_of<Record>(), data);
        const std::string as_read = to_data(record).to_json();
        record.Mend();
        damaged |= to_data(record).to_json() != as_read;
    }
};
