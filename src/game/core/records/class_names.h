#pragma once

#include "game/core/records/character_data.h"

/// "Classes/Knight" and so on: the term of a class's name.
inline std::string class_term(characterClass Class) {
    static const List<const char*> names{"Knight", "Archer",  "Warrior",  "Wizard",  "Magician",
                                         "Healer", "Paladin", "Guardian", "Summoner"};
    return fmt::format("Classes/{}", names[int(Class)]);
}
