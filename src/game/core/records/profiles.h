#pragma once

#include "game/core/records/class_names.h"

/// The profile in a slot; none if the slot is empty or the number is -1.
CharacterData* ProfileIn(int slot);
bool HasTopLevelProfile(int slot);

/// Whether the class has been awakened or powered up.
bool HasStrongerForm(characterClass Class);
/// The name of its present form, as players read it.
std::string ClassName(characterClass Class);
