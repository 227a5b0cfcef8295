#pragma once

#include "game/core/hand_over.h"
#include "game/core/records/character_data.h"

class DynamicProfileImage;
class SelectedButtonChanger;

/// Runs the profile selector and the class picker, and creates and deletes profiles.
class CharacterCreator : public Component, public CharacterCreatorHandOver {
public:
    static constexpr int selector_pages = 3, slots_per_page = 3;
    // `PageNumber` (hand_over.h) is the selector's page.

    Ref<Text> Title;
    /// The selector's page arrows.
    List<Ref<Object>> LeftRight;
    /// The next click on a slot deletes instead of opening. `deleteModeMenu` then stands in for `Buttons`.
    bool deleteMode = false;
    Ref<Object> Buttons, deleteModeMenu;
    Ref<SelectedButtonChanger> ClassicButtonChanger;

    List<Ref<Object>> CreatorPages;
    Ref<engine::Grid> Grid;
    /// Each is named after its class.
    Ref<Object> KnightCreate, ArcherCreate, WarriorCreate, WizardCreate, MagicianCreate, PaladinCreate, HealerCreate,
        GuardianCreate, SummonerCreate;
    Ref<Text> knightName, archerName, magicianName, healerName, guardianName, summonerName;
    characterClass selectedClass = characterClass::Knight;
    Ref<DynamicProfileImage> classImage;
    Ref<Text> classInfo;

    void CheckDeleteButton();
    void SetTitleText();
    void ClickChangePage(int changeValue);

    void OpenCreatorPages() { set_all_active(CreatorPages, true); }
    /// Offers the classes that the progress has earned. Unless `initInfo` is 0, `classInfo` asks for a choice.
    void Init(int initInfo);
    void SelectClass(Ref<Object> button);
    /// Prefers a class that no profile has yet.
    void SelectRandom();
    /// Both work on the slot `GameManager::selectedCharacterA`.
    void CreateClass();
    void DeleteProfile();

    void DeleteMode();
    void CancelDeleteMode() { SetDeleteMode(false); }

private:
    void on_create() override;

    /// In the order of the classes.
    List<Ref<Object>> ClassButtons() const;
    List<characterClass> OfferedClasses() const;
    void ShowClassInfo();
    void SetDeleteMode(bool on);
};
