#pragma once

#include "game/prelude.h"

class RingData;

/// `Length` counts the classes.
enum class characterClass { Knight, Archer, Warrior, Wizard, Magician, Healer, Paladin, Guardian, Summoner, Length };

/// Healer and Guardian: rings don't shorten their cooldowns, and their legendary ring is the shield.
constexpr bool is_support(characterClass Class) {
    return Class == characterClass::Healer || Class == characterClass::Guardian;
}

/// What a profile holds both in memory and in the store.
struct StoredProfile {
    static constexpr int ring_places = 3, top_level = 11;
    /// As far as the upgrade shop's price lists go.
    static constexpr int most_health_level = 30;
    static constexpr std::array<int, 3> most_skill_levels{5, 4, 3};
    static constexpr const char* no_ring = "None";

    std::string Name;
    int Level = 1, healthLevel = 1;
    /// A skill of level 0 is locked.
    int skill1Level = 1, skill2Level = 0, skill3Level = 0;
    List<std::string> ringDatas = List<std::string>(ring_places, no_ring);
    int coinSpended = 0;
};

/// A profile as it is stored.
struct CharacterSaveData : StoredProfile {
    characterClass Class = characterClass::Knight;

    /// Brings values that the game can't work with back into range.
    void Mend();
};

/// A profile while playing.
struct CharacterData : StoredProfile {
    int Class = 0;
    /// What counts while playing: `ringDatas` is written from these on saving, and they from it on loading.
    List<MaybeTemplate<RingData>> equippedRings = List<MaybeTemplate<RingData>>(ring_places);

    CharacterData() = default;
    explicit CharacterData(const CharacterSaveData& stored) : StoredProfile(stored), Class(int(stored.Class)) {}

    characterClass GetClass() const { return characterClass(Class); }
};
