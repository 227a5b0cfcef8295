#pragma once

#include "game/core/records/character_data.h"

class DynamicProfileImage;

/// Picks two top-level profiles for a challenge or an episode, remembers them for it, and starts it.
class PartyEditor : public Component {
public:
    /// What comes back when the editor closes.
    Ref<Object> LinkedUI;
    /// The message lines of the party view and of the member chooser. Each has its view below it.
    Ref<Text> Editor, MemberSelector;
    Ref<Transform> SlotA, SlotB;
    /// The chooser's portraits, by slot.
    List<Ref<DynamicProfileImage>> Characters;
    /// The member being chosen: 0 for A, 1 for B.
    int SelectedSlotNumber = 0;
    int NumberOfSlots = 2;
    List<characterClass> BannedClasses;

    void SetParty(int SlotNumber, const List<characterClass>& BanClass);
    void ClickPartyEditorMemberSlot(int Number);
    /// Takes a slot, or -1 for nobody.
    void ClickMemberSelectorSlot(int Number);
    /// Leaves the chooser with the party as it was.
    void ClickMemberSelectorBack();
    void ClickPartySelectPlay();
    void ClickBack();

private:
    bool IsBanned(int slot) const;
    void DimBannedProfiles();
    void RestoreParty();
    void SaveSelectedCharacterData();
    void ShowParty();
    /// The term that says why the party can't start, or nothing.
    const char* Objection() const;
};
