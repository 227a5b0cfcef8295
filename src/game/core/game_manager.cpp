/*
 * Keeps one object alive across scenes, which loads the saved records at creation, fits the player
 * templates and rings to them, and resets them for a new run. The records in memory are what the
 * rest of the class works on; the store changes only through the save and delete calls. Speed and
 * pause are kept as two factors and joined when they go to the engine. Scene changes all pass
 * through ChangeSceneTo, which puts up the loading cursor first.
 */
#include "game/core/game_manager.h"

#include "engine/platform/screen.h"
#include "game/core/hand_over.h"
#include "game/core/records/ring_data.h"
#include "game/core/services/pc_cursor_manager.h"

DESCRIBE(GameManager, instance, Loading, playerTemplates, tutorialKnight, tutorialArcher, normalKnight, normalArcher,
         normalMagician, normalHealer, normalGuardian, normalSummoner, awakenedKnight, awakenedArcher, powerUpMagician,
         powerUpHealer, powerUpGuardian, powerUpSummoner, finalPlayerTemplates, ringTemplates, Quennhale,
         QuennhaleSword, QuennhaleShield, coolDown, Power, Health, Money, Balance, startEquipment, gameData,
         characterSlots, optionData, currentArea, selectedLevelNumber, selectedCharacterA, selectedCharacterB,
         selectedCharacterC, gameSpeed, pauseTime, SaveGameData, SaveCharacterData, DeleteCharacterData, SaveOptionData,
         SaveAll, AdjustClasses, AdjustRings, AdjustClassUpgradeData, MigrateData, ResetNewGame, FixGameSpeed,
         ApplyGameSpeed, ChangeSceneTo, ChangeSceneBy, ReloadScene)

namespace {
constexpr int launch_frame_rate = 121;
// Nine hours, or 32400 seconds: the run timer goes no further.
constexpr int longest_run_seconds = 9 * 60 * 60;

// A pause belongs to the pause menu of its stage, which doesn't come along: no scene starts frozen.
const world::System unpause(world::Phase::SceneLoaded, [] {
    if (GameManager::instance) GameManager::instance->pauseTime = 1;
});
} // namespace

// The order matters. ListRings fills the names that AdjustRings looks up, AdjustClasses reads the
// progress that LoadGameData brought in, and LoadCharacterSlots depends on LoadGameData having
// noted whether the progress was lost.
void GameManager::on_create() {
    instance = this;
    Loading = true;
    keep_across_scenes();
    LoadOptionData();
    screen::set_vsync(false);
    screen::set_frame_cap(launch_frame_rate);
    ListRings();
    LoadGameData();
    AdjustClasses();
    LoadCharacterSlots();
    AdjustRings();
    // Migration can save every profile, and saving writes ring names from the equipped rings.
    // AdjustRings must have rebuilt those first, or the stored names would be lost.
    MigrateData();
    // Reports what the loads above found and clears their flags, so it has to follow them.
    saveNotice = SaveNotice();
    start(TickTimer());
    Loading = false;
}

void GameManager::ListRings() {
    for (const Template<RingData>& ring : ringTemplates)
        if (!ringReferences.emplace(ring->name(), ring).second)
            report_error(fmt::format("two rings are named '{}'", ring->name()));
}

void GameManager::AdjustClasses() {
    // These flags are only raised here, never lowered, so a form that is already unlocked stays
    // when the count is 0.
    if (gameData.newGameAcrobats != 0) gameData.powerUpMagician = gameData.powerUpHealer = true;
    if (gameData.newGameDemonBrothers != 0) gameData.powerUpGuardian = gameData.powerUpSummoner = true;

    using enum characterClass;
    // The class value is the index, so the list must already have a place for each of the six
    // classes.
    playerTemplates[int(Knight)] = gameData.awakenedKnightData ? awakenedKnight : normalKnight;
    playerTemplates[int(Archer)] = gameData.awakenedArcherData ? awakenedArcher : normalArcher;
    playerTemplates[int(Magician)] = gameData.powerUpMagician ? powerUpMagician : normalMagician;
    playerTemplates[int(Healer)] = gameData.powerUpHealer ? powerUpHealer : normalHealer;
    playerTemplates[int(Guardian)] = gameData.powerUpGuardian ? powerUpGuardian : normalGuardian;
    playerTemplates[int(Summoner)] = gameData.powerUpSummoner ? powerUpSummoner : normalSummoner;
}

void GameManager::AdjustRings() {
    for (Nullable<CharacterData>& slot : characterSlots) {
        if (!slot) continue;
        for (int place = 0; place < CharacterData::ring_places; ++place) {
            // A name that matches no ring leaves the place empty.
            const auto found = ringReferences.find(slot->ringDatas[place]);
            Ref<RingData> ring;
            if (found != ringReferences.end()) ring = found->second;
            // Testing the ring first keeps an empty place from matching an unset Quennhale and
            // being given a legendary form.
            slot->equippedRings[place] = ring && ring == Quennhale ? LegendaryRingFor(slot->GetClass()) : ring;
        }
    }
}

Ref<RingData> GameManager::LegendaryRingFor(characterClass Class) const {
    return is_support(Class) ? QuennhaleShield : QuennhaleSword;
}

void GameManager::AdjustClassUpgradeData(characterClass classesToAdjust) {
    // Only these two classes have awakened forms; for the others nothing is changed or saved.
    if (classesToAdjust != characterClass::Knight && classesToAdjust != characterClass::Archer) return;
    for (int number = 0; number < slot_count; ++number) {
        Nullable<CharacterData>& slot = characterSlots[number];
        if (!slot || slot->GetClass() != classesToAdjust) continue;
        slot->skill1Level = slot->skill2Level = slot->skill3Level = 1;
        SaveCharacterData(number);
    }
}

void GameManager::ResetNewGame(int Difficulty, int Mode) {
    ResetProgress(Difficulty, Mode);
    AdjustClasses();
    // Profiles survive a new run; only their rings are replaced, with the start equipment in every
    // place.
    for (Nullable<CharacterData>& slot : characterSlots)
        if (slot) std::ranges::fill(slot->equippedRings, startEquipment);
    // Any mode but 0 marks the stories as already shown.
    ResetStories(Mode != 0);
    selectedCharacterA = selectedCharacterB = selectedLevelNumber = 0;
    currentArea = Area::None;
    CharacterCreatorHandOver::PageNumber = ExtraModesHandOver::PageNumber = 0;
    // Saving comes last, so that the store receives the finished reset.
    SaveAll();
}

void GameManager::ResetProgress(int Difficulty, int Mode) {
    GameData& data = gameData;
    data.Difficulty = Difficulty;
    data.GameMode = Mode;
    data.newGameCount += 1;
    data.SpeedrunTime = data.coinData = 0;
    // An action run has every area open from the start.
    data.newGameClassicLevel = Mode != 0 ? 11 : 1;
    data.finalLevel = Mode != 0 ? 2 : 0;
    // Bonuses set the starting values: a newGameHealth of 3 gives 15 here, and a newGamePower of 3
    // gives 6 below.
    data.healthData = 5 * data.newGameHealth;
    data.powerData = 2 * data.newGamePower;
    // Both items start at 1 if newGameTreasure is not 0, and otherwise go back to 0.
    data.jewelTearNecklace = data.demonRaceMedal = data.newGameTreasure != 0 ? 1 : 0;
    data.coolDownData = data.seaKingsBoots = data.lastHale = 0;
    // The flags are separate fields, so the loop goes through their addresses. A new flag is reset
    // only if it is added to this list.
    for (bool* cleared : {&data.clearChallenge0, &data.clearChallenge1, &data.clearChallenge2, &data.clearChallenge3,
                          &data.clearChallenge4, &data.clearChallenge5, &data.clearChallengeEvent,
                          &data.clearChallengeSpecial, &data.clearAlternativeRoute, &data.noDamageChallenge1,
                          &data.noDamageChallenge2, &data.noDamageChallenge3, &data.noDamageChallenge4,
                          &data.noDamageChallenge5, &data.noDamageChallengeEvent, &data.noDamageChallengeSpecial})
        *cleared = false;
}

void GameManager::ResetStories(bool skipped) {
    OptionData& data = optionData;
    for (bool* showed :
         {&data.FinalSynopsisShowed, &data.GameStartMessageShowed, &data.ClassicCutscene1Showed,
          &data.ClassicCutscene2Showed, &data.ClassicCutscene3Showed, &data.ClassicCutscene4Showed,
          &data.ClassicCutscene5Showed, &data.challenge1StoryShowed, &data.challenge2StoryShowed,
          &data.challenge3StoryShowed, &data.challenge4StartStoryShowed, &data.challenge4EndStoryShowed,
          &data.challenge5StartStoryShowed, &data.challenge5EndStoryShowed, &data.finalAwakeningStoryShowed})
        *showed = skipped;
    // Cleared whatever the mode, so the new-game story counts as unseen even when the others are
    // skipped.
    data.newGameStoryShowed = data.onFinalBossFight = false;
    data.titleScreen = data.finalBossDieCount = 0;
}

Routine GameManager::TickTimer() {
    while (true) {
        // Time counts only in mode 1. Capping before adding holds the clock at its limit: 32399
        // becomes 32400, and 32400 is cut to 32399 and comes back to 32400.
        if (gameData.GameMode == 1)
            gameData.SpeedrunTime = std::min(gameData.SpeedrunTime, longest_run_seconds - 1) + 1;
        // Waits in real time, so that neither the game speed nor a pause bends the clock.
        co_await real_seconds(1);
    }
}

void GameManager::FixGameSpeed() {
    gameSpeed = normal_speed;
    // The mouse-aim flag is dropped along with the changed speed. A pause is left as it is, since
    // it lives in pauseTime.
    PCCursorManager::instance->onMouseSkillAim = false;
}

// With a speed of 1.35, a pause makes the scale 0, and ending it brings back 1.35 without the
// speed having been stored elsewhere.
void GameManager::RefreshTimeScale() {
    timing::set_scale(gameSpeed * pauseTime);
}

void GameManager::ChangeSceneTo(int Value) {
    PCCursorManager::instance->SetLoadingCursor();
    scenes::load(Value);
}

void GameManager::ChangeSceneBy(int Value) {
    // Counts from the current scene's index: 0 loads the same scene again, 1 the next.
    ChangeSceneTo(scenes::current() + Value);
}
