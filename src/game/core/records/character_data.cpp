#include "game/core/records/character_data.h"

DESCRIBE(StoredProfile, Name, Level, healthLevel, skill1Level, skill2Level, skill3Level, ringDatas, coinSpended)
DESCRIBE_DERIVED(CharacterSaveData, StoredProfile, Class)
DESCRIBE_DERIVED(CharacterData, StoredProfile, Class, equippedRings)

void CharacterSaveData::Mend() {
    if (Class == characterClass::Length) Class = characterClass::Knight;
    for (int* level : {&Level, &healthLevel, &skill1Level}) *level = std::max(*level, 1);
    for (int* level : {&skill2Level, &skill3Level}) *level = std::max(*level, 0);
    ringDatas.resize(ring_places, no_ring);
}
