#pragma once

#include "game/core/records/character_data.h"

/// A class as it is spelled in term keys: "Knight".
inline std::string ClassKey(characterClass Class) {
    static const List<std::string> keys{"Knight", "Archer",  "Warrior",  "Wizard",  "Magician",
                                        "Healer", "Paladin", "Guardian", "Summoner"};
    return keys[int(Class)];
}

/// "Classes/Knight" and so on: the term of a class's name.
inline std::string class_term(characterClass Class) {
    return "Classes/" + ClassKey(Class);
}
