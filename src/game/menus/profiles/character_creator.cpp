/*
 * Keeps the profile selector's title and page, decides which classes are on offer, and writes or
 * deletes the profile in the chosen slot. A card sets GameManager::selectedCharacterA before it
 * leads here, and CreateClass and DeleteProfile rely on that. In between, SelectClass or
 * SelectRandom settles selectedClass and ShowClassInfo presents it. What is offered is held in the
 * buttons' active flags, which Init switches on and OfferedClasses reads back.
 */
#include "game/menus/profiles/character_creator.h"

#include "engine/ui/grid.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/navigation/selected_button_changer.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/core/records/profiles.h"
#include "game/core/sheets.h"
#include "game/menus/main_menu_manager.h"

DESCRIBE(CharacterCreator, PageNumber, Title, LeftRight, deleteMode, Buttons, deleteModeMenu, ClassicButtonChanger,
         CreatorPages, Grid, KnightCreate, ArcherCreate, WarriorCreate, WizardCreate, MagicianCreate, PaladinCreate,
         HealerCreate, GuardianCreate, SummonerCreate, knightName, archerName, magicianName, healerName, guardianName,
         summonerName, selectedClass, classImage, classInfo, ClickChangePage, SelectClass, SelectRandom, CreateClass,
         DeleteProfile, DeleteMode, CancelDeleteMode)

namespace {

constexpr int veteran_health_level = 30, veteran_head_start = 5;

/// Whoever follows a hero who has reached the bottom starts further on, and better dressed.
CharacterData new_profile(characterClass Class, const GameManager& game) {
    CharacterData profile;
    profile.Class = int(Class);
    // Until the main mode is unlocked, a profile has only its class set and keeps the defaults for
    // the rest.
    if (!MainMenuManager::MainModeUnlocked()) return profile;

    profile.healthLevel = veteran_health_level;
    std::ranges::fill(profile.equippedRings, game.startEquipment);
    if (game.gameData.newGameCount == 0) {
        // Each counted top-level profile adds a level to the head start: with a count of 3 the new
        // one begins at 5 + 3 = 8. The count is capped before the sum, so the result can't pass
        // top_level.
        profile.Level = veteran_head_start +
                        std::min(game.gameData.maxLevelProfileCountData, CharacterData::top_level - veteran_head_start);
        return profile;
    }
    // Once a new game has been counted, the profile begins at the top level, with the skill levels
    // that its class's sheet gives.
    const HeroSheet& hero = sheet_of<HeroSheet>(game.playerTemplates[profile.Class]);
    profile.Level = CharacterData::top_level;
    profile.skill1Level = hero.skill_levels(0);
    profile.skill2Level = hero.skill_levels(1);
    profile.skill3Level = hero.skill_levels(2);
    return profile;
}

} // namespace

void CharacterCreator::on_create() {
    CheckDeleteButton();
    SetTitleText();
}

void CharacterCreator::CheckDeleteButton() {
    Buttons->set_active(true);
    set_all_active(LeftRight, MainMenuManager::MainModeUnlocked());
}

void CharacterCreator::SetTitleText() {
    const GameManager& game = *GameManager::instance;
    // With no profile left there is nothing to page through, so the selector returns to its first
    // page and shows no page count.
    if (std::ranges::none_of(game.characterSlots, [](const auto& slot) { return slot.has_value(); })) {
        PageNumber = 0;
        Title->text = text::get("MainMenu/SelectNewProfileToCreate");
        return;
    }
    Title->text = text::get("MainMenu/Select_Profile");
    if (game.gameData.maxLevelProfileCountData != 0)
        Title->text += fmt::format(" {} / {}", PageNumber + 1, selector_pages);
}

void CharacterCreator::ClickChangePage(int changeValue) {
    // Adding selector_pages before the remainder lets a step back wrap around: from page 0 with -1
    // it is (0 - 1 + 3) % 3 = 2.
    PageNumber = (PageNumber + changeValue + selector_pages) % selector_pages;
    SetTitleText();
    MainMenuManager::instance->PlayRandomButtonSound();
}

List<Ref<Object>> CharacterCreator::ClassButtons() const {
    // OfferedClasses turns a position in this list into a class, so the order must follow the
    // enum. It differs from the order of the declarations in the header, where the Paladin comes
    // before the Healer.
    return {KnightCreate, ArcherCreate,  WarriorCreate,  WizardCreate,  MagicianCreate,
            HealerCreate, PaladinCreate, GuardianCreate, SummonerCreate};
}

List<characterClass> CharacterCreator::OfferedClasses() const {
    const List<Ref<Object>> buttons = ClassButtons();
    List<characterClass> offered;
    // The button's own flag decides. This also covers the Knight and the Archer, whose buttons
    // Init doesn't touch.
    for (int Class = 0; Class < buttons.size(); ++Class)
        if (buttons[Class]->active_self()) offered.push_back(characterClass(Class));
    return offered;
}

void CharacterCreator::Init(int initInfo) {
    knightName->text = ClassName(characterClass::Knight);
    archerName->text = ClassName(characterClass::Archer);
    magicianName->text = ClassName(characterClass::Magician);
    healerName->text = ClassName(characterClass::Healer);
    guardianName->text = ClassName(characterClass::Guardian);
    summonerName->text = ClassName(characterClass::Summoner);

    const GameData& progress = GameManager::instance->gameData;
    // Only switches buttons on, so a class that is already shown stays shown. A counted new game
    // earns all of these at once, whatever the number of top-level profiles.
    const auto offer = [&](int heroes_needed, const List<Ref<Object>>& buttons) {
        if (progress.maxLevelProfileCountData >= heroes_needed || progress.newGameCount != 0)
            set_all_active(buttons, true);
    };
    offer(0, {WarriorCreate, WizardCreate, PaladinCreate});
    offer(1, {MagicianCreate});
    offer(2, {HealerCreate, GuardianCreate, SummonerCreate});
    // Up to six classes fit in one row. Nine are laid out as rows of five and four.
    Grid->columns = OfferedClasses().size() <= 6 ? 6 : 5;

    if (initInfo != 0) classInfo->text = text::get("MainMenu/Select_Class");
}

void CharacterCreator::SelectClass(Ref<Object> button) {
    // The button is matched by its object name, so renaming it breaks the choice. If no class
    // matches, the earlier selection stays.
    for (int Class = 0; Class < int(characterClass::Length); ++Class)
        if (button->name() == ClassKey(characterClass(Class))) selectedClass = characterClass(Class);
    ShowClassInfo();
}

void CharacterCreator::SelectRandom() {
    List<characterClass> candidates = OfferedClasses();
    // The two starting classes are left out of the first draw unless they have a stronger form.
    for (const characterClass starter : {characterClass::Knight, characterClass::Archer})
        if (!HasStrongerForm(starter)) std::erase(candidates, starter);
    for (const Nullable<CharacterData>& slot : GameManager::instance->characterSlots) {
        // When the profiles have used up the candidates, the list is refilled with everything on
        // offer, starters included, and the remaining slots go on striking from it.
        if (candidates.empty()) candidates = OfferedClasses();
        if (slot) std::erase(candidates, slot->GetClass());
    }
    // Drops the class now shown, so that pressing again gives another one. If that leaves nothing,
    // the selection stays as it is.
    std::erase(candidates, selectedClass);
    if (!candidates.empty()) selectedClass = dice::pick(candidates);
    ShowClassInfo();
}

void CharacterCreator::ShowClassInfo() {
    classImage->Class = selectedClass;
    classInfo->text = text::get("Classes/ClassInfo" + ClassKey(selectedClass));
    // The 0 matters: any other value would replace the class description just written with the
    // request to choose.
    Init(0);
    MainMenuManager::instance->ChangePageNumber(menu_page::class_info);
}

void CharacterCreator::CreateClass() {
    GameManager& game = *GameManager::instance;
    // Replaces whatever the slot held, and the next line saves it at once.
    game.characterSlots[game.selectedCharacterA] = new_profile(selectedClass, game);
    game.SaveCharacterData(game.selectedCharacterA);
    Buttons->set_active(true);
    SetTitleText();
    MainMenuManager::instance->ChangePageNumber(menu_page::selection);
}

void CharacterCreator::DeleteMode() {
    SetDeleteMode(true);
    MainMenuManager::instance->PlayRandomButtonSound();
}

void CharacterCreator::SetDeleteMode(bool on) {
    deleteMode = on;
    deleteModeMenu->set_active(on);
    Buttons->set_active(!on);
}

void CharacterCreator::DeleteProfile() {
    GameManager::instance->DeleteCharacterData(GameManager::instance->selectedCharacterA);
    CheckDeleteButton();
    // Follows the deletion, because losing the last profile changes the title and sends the
    // selector back to its first page.
    SetTitleText();
    MainMenuManager::instance->ChangePageNumber(menu_page::selection);
}
