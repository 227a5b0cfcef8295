/*
 * Keeps a party of two profile slots in the GameManager and copies it to and from the option data
 * of the chosen level. SetParty comes first, with the area and level already set, because it
 * stores the bans, restores the remembered party and shows the party view. Control then alternates
 * between that view and the member chooser, and each accepted choice is saved at once. Play goes
 * on to the game only when Objection returns null.
 */
#include "game/menus/lobby/party_editor.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/core/records/profiles.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"

DESCRIBE(PartyEditor, LinkedUI, Editor, MemberSelector, SlotA, SlotB, Characters, SelectedSlotNumber, NumberOfSlots,
         BannedClasses, ClickPartyEditorMemberSlot, ClickMemberSelectorSlot, ClickMemberSelectorBack,
         ClickPartySelectPlay, ClickBack)

namespace {

constexpr int nobody = -1;

// The pointers lead into the GameManager's option data, so writing through them changes the
// settings in memory; SaveOptionData is still called to keep them.
struct RememberedParty {
    int *a, *b;
};

/// Where the settings keep the party of the chosen level, if they do.
std::optional<RememberedParty> remembered_party(GameManager& game) {
    OptionData& kept = game.optionData;
    // The level number is the index, so the order of these pairs must follow the numbering of the
    // levels.
    const List<RememberedParty> challenges{{&kept.challenge0ClassA, &kept.challenge0ClassB},
                                           {&kept.challenge1ClassA, &kept.challenge1ClassB},
                                           {&kept.challenge2ClassA, &kept.challenge2ClassB},
                                           {&kept.challenge3ClassA, &kept.challenge3ClassB},
                                           {&kept.challenge4ClassA, &kept.challenge4ClassB},
                                           {&kept.challenge5ClassA, &kept.challenge5ClassB},
                                           {&kept.challengeEventClassA, &kept.challengeEventClassB},
                                           {&kept.challengeSpecialClassA, &kept.challengeSpecialClassB}};
    const List<RememberedParty> episodes{{&kept.finalEpisode1ClassA, &kept.finalEpisode1ClassB},
                                         {&kept.finalEpisode2ClassA, &kept.finalEpisode2ClassB},
                                         {&kept.finalEpisode3ClassA, &kept.finalEpisode3ClassB}};
    const int level = game.selectedLevelNumber;
    if (game.currentArea == Area::Extra && challenges.has_index(level)) return challenges[level];
    // Episodes count from 1: level 2 takes the second pair, and level 4 is past the end and finds
    // none.
    if (game.currentArea == Area::Final && episodes.has_index(level - 1)) return episodes[level - 1];
    return std::nullopt;
}

bool any_party_goes() {
    // Lifts two rules at once: the banned classes in IsBanned and the ban on equal classes in
    // Objection.
    return GameManager::instance->gameData.newGameFreeParty != 0;
}

} // namespace

void PartyEditor::SetParty(int SlotNumber, const List<characterClass>& BanClass) {
    BannedClasses = BanClass;
    NumberOfSlots = SlotNumber;
    // The bans must be stored by now, since both this and RestoreParty judge profiles by them.
    DimBannedProfiles();
    // Two slots stand 175 to either side of the middle; a single one stands at 0.
    const float apart = NumberOfSlots == 2 ? 175 : 0;
    SlotA->set_local_position(vec2(-apart, -285));
    SlotB->set_local_position(vec2(apart, -285));
    SlotB->set_active(NumberOfSlots == 2);
    RestoreParty();
    ShowParty();
    // Writes the checked party back, so a member that RestoreParty has dropped is forgotten in the
    // settings too.
    SaveSelectedCharacterData();
    MainMenuManager::instance->PlayRandomButtonSound();
}

bool PartyEditor::IsBanned(int slot) const {
    // A slot without a profile counts as not banned, which leaves the choice of nobody open.
    const CharacterData* profile = ProfileIn(slot);
    return profile && !any_party_goes() && BannedClasses.contains(profile->GetClass());
}

void PartyEditor::DimBannedProfiles() {
    for (int slot = 0; slot < Characters.size(); ++slot) {
        const DynamicProfileImage& card = *Characters[slot];
        // The full value is written as well, so a card dimmed for one level is bright again for
        // the next.
        const float alpha = IsBanned(slot) ? 0.25f : 1;
        card.get<Image>()->color.a = card.ProfileImage->color.a = card.ProfileName->color.a = alpha;
        for (const Ref<Image>& ring : card.equipmentImages) ring->color.a = alpha;
    }
}

void PartyEditor::RestoreParty() {
    GameManager& game = *GameManager::instance;
    // A level without a remembered pair keeps the current selection, which still goes through the
    // check below.
    if (const auto party = remembered_party(game)) {
        game.selectedCharacterA = *party->a;
        game.selectedCharacterB = *party->b;
    }
    // The slot may have been given to another profile since.
    for (int* member : {&game.selectedCharacterA, &game.selectedCharacterB})
        if (!HasTopLevelProfile(*member) || IsBanned(*member)) *member = nobody;
}

void PartyEditor::SaveSelectedCharacterData() {
    GameManager& game = *GameManager::instance;
    if (const auto party = remembered_party(game)) {
        *party->a = game.selectedCharacterA;
        *party->b = game.selectedCharacterB;
    }
    game.SaveOptionData();
}

void PartyEditor::ShowParty() {
    MemberSelector->set_active(false);
    Editor->text = text::get("PartyEditor/SelectParty");
    Editor->set_active(true);
}

void PartyEditor::ClickPartyEditorMemberSlot(int Number) {
    // ClickMemberSelectorSlot reads this later: 0 fills A, any other number fills B.
    SelectedSlotNumber = Number;
    Editor->set_active(false);
    MemberSelector->text = text::get("PartyEditor/SelectMember");
    MemberSelector->set_active(true);
    MainMenuManager::instance->PlayRandomButtonSound();
}

void PartyEditor::ClickMemberSelectorSlot(int Number) {
    GameManager& game = *GameManager::instance;
    // A slot below the top level is ignored without a sound, while nobody passes and empties the
    // member.
    if (Number != nobody && !HasTopLevelProfile(Number)) return;
    if (IsBanned(Number)) {
        // The chooser stays open with the reason in its message line; level 3 shows the term
        // PartyEditor/Restrict3.
        MemberSelector->text = text::get(fmt::format("PartyEditor/Restrict{}", game.selectedLevelNumber));
        return MainMenuManager::instance->PlayWarningSound();
    }
    int& chosen = SelectedSlotNumber == 0 ? game.selectedCharacterA : game.selectedCharacterB;
    int& other = SelectedSlotNumber == 0 ? game.selectedCharacterB : game.selectedCharacterA;
    // Picking the other member swaps the two: with A 2 and B 5, choosing 5 for A first moves 2 to
    // B, then sets A to 5. It must happen before the old value is overwritten.
    if (Number != nobody && Number == other) other = chosen;
    chosen = Number;
    SaveSelectedCharacterData();
    ShowParty();
    MainMenuManager::instance->PlayApplySound();
}

void PartyEditor::ClickMemberSelectorBack() {
    ShowParty();
    MainMenuManager::instance->PlayRandomButtonSound();
}

const char* PartyEditor::Objection() const {
    const int a = GameManager::instance->selectedCharacterA, b = GameManager::instance->selectedCharacterB;
    if (ProfileIn(a) && ProfileIn(b) && ProfileIn(a)->Class == ProfileIn(b)->Class && !any_party_goes())
        return "PartyEditor/NoSameClass";
    // A free party skips the class test above, so the comparison of a and b is what still refuses
    // the same profile twice.
    const bool complete = a != b && HasTopLevelProfile(a) && (NumberOfSlots != 2 || HasTopLevelProfile(b));
    return complete ? nullptr : "PartyEditor/CantStart";
}

void PartyEditor::ClickPartySelectPlay() {
    MainMenuManager& menu = *MainMenuManager::instance;
    if (const char* objection = Objection()) {
        // The objection stays in the message line until ShowParty puts the usual words back.
        Editor->text = text::get(objection);
        return menu.PlayWarningSound();
    }
    menu.AllPages[menu_page::lobby]->set_active(false);
    menu.GameStart();
}

void PartyEditor::ClickBack() {
    LinkedUI->set_active(true);
    MainMenuManager::instance->PlayRandomButtonSound();
    set_active(false);
}
