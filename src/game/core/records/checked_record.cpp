#include "game/core/records/checked_record.h"

bool read_fitting_fields(void* record, const Type& type, const Data& data) {
    bool all_fit = data.is_map();
    for (const Field& field : type.fields) {
        const Data* stored = data.find(field.name);
        if (!stored) continue;
        try {
            const Value value(*field.type);
            field.type->read(value.data(), *stored, Reader());
            field.type->copy(field.in(record), value.data());
        } catch (const ContentError&) {
            all_fit = false;
        }
    }
    return all_fit;
}
