/*
 * Builds a ring's label from its grade and translated name, and turns factors into percentages.
 */
#include "game/core/records/ring_data.h"

#include "engine/ui/text/terms.h"

DESCRIBE(RingData, ItemKey, Type, Grade, Icon, Price, healthBonus, powerBonus, coolTimeDecrease)

std::string RingData::Label() const {
    return grade_prefix(Grade) + text::get((Type == RingType::ActualRing ? "Equipments/" : "Prize/") + ItemKey);
}

std::string grade_prefix(Grade grade) {
    switch (grade) {
    case Grade::Normal: return "(B) ";
    case Grade::Special: return "(A) ";
    case Grade::Unique: return "(S) ";
    case Grade::Legendary: return "(L) ";
    default: return "";
    }
}

int factor_percent(float factor) {
    // 1.25 gives 25 and 0.9 gives -10; rounding absorbs the small error of the float subtraction.
    return round_to_int((factor - 1) * 100);
}
