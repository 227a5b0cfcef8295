/*
 * Answers questions about profiles and class forms from the `GameManager`'s current state, so its
 * instance must exist before any call.
 */
#include "game/core/records/profiles.h"

#include "engine/ui/text/terms.h"
#include "game/core/game_manager.h"

CharacterData* ProfileIn(int slot) {
    List<Nullable<CharacterData>>& slots = GameManager::instance->characterSlots;
    // The index is checked before the slot is read. The pointer leads into the manager's own list,
    // so changes through it reach the live profile, and it shouldn't outlive a change of the
    // slots.
    return slots.has_index(slot) && slots[slot] ? &*slots[slot] : nullptr;
}

bool HasTopLevelProfile(int slot) {
    const CharacterData* profile = ProfileIn(slot);
    return profile && profile->Level >= CharacterData::top_level;
}

bool HasStrongerForm(characterClass Class) {
    const GameData& progress = GameManager::instance->gameData;
    switch (Class) {
    case characterClass::Knight: return progress.awakenedKnightData;
    case characterClass::Archer: return progress.awakenedArcherData;
    case characterClass::Magician: return progress.powerUpMagician;
    case characterClass::Healer: return progress.powerUpHealer;
    case characterClass::Guardian: return progress.powerUpGuardian;
    case characterClass::Summoner: return progress.powerUpSummoner;
    // Warrior, Wizard and Paladin end here.
    default: return false;
    }
}

std::string ClassName(characterClass Class) {
    if (!HasStrongerForm(Class)) return text::get(class_term(Class));
    const bool awakens = Class == characterClass::Knight || Class == characterClass::Archer;
    // An awakened Knight uses the term "Classes/AwakenedKnight"; a stronger Healer gets its
    // ordinary name with a "+".
    return awakens ? text::get("Classes/Awakened" + ClassKey(Class)) : text::get(class_term(Class)) + "+";
}
