/*
 * Lists the profile fields for reading and writing, and pulls a stored profile back into the
 * ranges that play relies on.
 */
#include "game/core/records/character_data.h"

DESCRIBE(StoredProfile, Name, Level, healthLevel, skill1Level, skill2Level, skill3Level, ringDatas, coinSpended)
DESCRIBE_DERIVED(CharacterSaveData, StoredProfile, Class)
DESCRIBE_DERIVED(CharacterData, StoredProfile, Class, equippedRings)

void CharacterSaveData::Mend() {
    // `Length` is the count, 9, and would index past the end of the class names.
    if (Class == characterClass::Length) Class = characterClass::Knight;
    Level = std::clamp(Level, 1, top_level);
    healthLevel = std::clamp(healthLevel, 1, most_health_level);
    skill1Level = std::clamp(skill1Level, 1, most_skill_levels[0]);
    skill2Level = std::clamp(skill2Level, 0, most_skill_levels[1]);
    skill3Level = std::clamp(skill3Level, 0, most_skill_levels[2]);
    coinSpended = std::max(coinSpended, 0);
    // A short list is filled up with "None" and a long one is cut to three.
    ringDatas.resize(ring_places, no_ring);
}
