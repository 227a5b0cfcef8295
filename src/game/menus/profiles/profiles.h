#pragma once

#include "game/core/records/character_data.h"

/// The profile in a slot; none if the slot is empty or the number is -1.
CharacterData* ProfileIn(int slot);
bool HasTopLevelProfile(int slot);

/// A class as it is spelled in term keys: "Knight".
std::string ClassKey(characterClass Class);
/// Whether the class has been awakened or powered up.
bool HasStrongerForm(characterClass Class);
/// The name of its present form, as players read it.
std::string ClassName(characterClass Class);
