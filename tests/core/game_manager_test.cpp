/*
 * Launches the game on saves written by hand or by an earlier run and checks how its records are
 * loaded, mended, migrated, saved and reset, along with the time scale, scene changes, portraits,
 * rings and coins. The tests on saves share a path: a file goes into options.data_folder, boot or
 * play launches the game on it, and a script compares GameManager's fields. The launch reads the
 * save, so the file has to be placed or damaged before it. Warnings are read by capturing stderr.
 */
#include "engine/content/library.h"
#include "engine/platform/files.h"
#include "engine/platform/screen_state.h"
#include "engine/platform/store.h"
#include "game/core/records/ring_data.h"
#include "game/core/services/profile_picture_manager.h"
#include "support/game_test.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

class Records : public GameTest {
protected:
    void boot_with(const std::string& save) {
        files::replace(options.data_folder / "save.json", save);
        boot();
    }
};

// Mending works field by field: keyData 3 survives beside a coinData of the wrong kind, and Level
// 6 beside an unknown class. A number too large for an int still ends at the bound, so 99999999999
// becomes finalLevel 3. A record that is no object falls back to its defaults or, for a profile,
// to an empty slot.
TEST_F(Records, DamagedOnesAreMendedAfterTheFileIsCopied) {
    const std::string save = R"({
        "optionData": 5,
        "gameData": {"coinData": "lots", "keyData": 3, "Difficulty": 77, "finalLevel": 99999999999},
        "characterData0": {"Name": "Pip", "Class": 9, "Level": 6, "ringDatas": ["a"]},
        "characterData1": {"Class": -1, "skill1Level": 0, "ringDatas": ["None", "None", "None", "None"]},
        "characterData2": [],
        "characterData3": {"Class": 8, "ringDatas": {"a": 1}}})";
    boot_with(save);
    play(R"(
        expect GameManager.optionData.MusicVolume 1
        expect GameManager.gameData {"coinData": 0, "keyData": 3, "Difficulty": 2, "finalLevel": 3}
        expect GameManager.characterSlots.0 {"Name": "Pip", "Class": 0, "Level": 6, "equippedRings": [null, null, null]}
        expect GameManager.characterSlots.1 {"Class": 0, "skill1Level": 1, "ringDatas": ["None", "None", "None"]}
        expect GameManager.characterSlots.2 null
        expect GameManager.characterSlots.3.Class 8)");
    EXPECT_EQ(files::read(options.data_folder / "save.damaged-1.json"), save);

    boot();
    EXPECT_FALSE(exists(options.data_folder / "save.damaged-2.json")) << "the mended save is sound";
}

/// A save with progress, settings and two profiles, quit so that `save.json` and its backup are on the disk.
class DamagedSave : public Records {
protected:
    void save_and_quit() {
        play(R"(
            set GameManager.gameData {"coinData": 40, "healthData": 7, "finalLevel": 2}
            set GameManager.optionData.leftHanded true
            set GameManager.characterSlots.0 {"Name": "Pip", "Class": 1}
            set GameManager.characterSlots.3 {"Name": "Ode", "Level": 5}
            call GameManager.SaveAll)");
        quit();
    }

    /// Boots on `save.json` as it is changed, and answers what was warned.
    std::string boot_damaged(const std::function<void(nlohmann::json&)>& damage) {
        auto save = nlohmann::json::parse(files::read(options.data_folder / "save.json").value());
        damage(save);
        // Capturing starts before the boot, so that warnings given while the records are read are
        // caught, and ends after the quit.
        testing::internal::CaptureStderr();
        boot_with(save.dump());
        run_frames_and_quit();
        return testing::internal::GetCapturedStderr();
    }

    void run_frames_and_quit() {
        play("wait 0.1");
        quit();
    }

    std::filesystem::path file(const std::string& name) const { return options.data_folder / name; }
};

TEST_F(DamagedSave, LostRecordsComeBackWholeFromTheLastGoodCopyAndTheFileIsKept) {
    using Json = nlohmann::json;
    // The damage goes from a whole lost save down to one value. The flipped bit turns the last
    // letter of "gameData" from 0x61 to 0x60, so the record is no longer found under its key. A
    // wrong kind or range also brings back the saved values: healthData is expected to be 7 again,
    // not -1 clamped to 0.
    const std::pair<std::string, std::function<void(Json&)>> damages[] = {
        {"an empty save", [](Json& save) { save = Json::object(); }},
        {"a flipped bit in a key", [](Json& save) { save["gameDat`"] = save["gameData"], save.erase("gameData"); }},
        {"settings gone", [](Json& save) { save.erase("optionData"); }},
        {"a field of the wrong kind", [](Json& save) { save["gameData"]["coinData"] = "lots"; }},
        {"counts out of range",
         [](Json& save) { save["gameData"]["healthData"] = -1, save["gameData"]["finalLevel"] = 9; }},
        {"a damaged profile", [](Json& save) { save["characterData3"]["Level"] = -4; }},
        {"a profile far too big", [](Json& save) { save["characterData0"]["Name"] = std::string(100000, 'x'); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // The kept copies are numbered, so one left from the case before would spoil the checks
        // for damaged-1 and damaged-2.
        std::filesystem::remove_all(options.data_folder);
        save_and_quit();
        const std::string damaged = files::read(file("save.json")).value();
        const std::string warned = boot_damaged(damage);
        EXPECT_THAT(warned, testing::HasSubstr("taken from the last good copy"));
        EXPECT_TRUE(exists(file("save.damaged-1.json")));
        play(R"(
            expect GameManager.gameData {"coinData": 40, "healthData": 7, "finalLevel": 2}
            expect GameManager.optionData.leftHanded true
            expect GameManager.characterSlots.0 {"Name": "Pip", "Class": 1}
            expect GameManager.characterSlots.3 {"Name": "Ode", "Level": 5})");
        quit();
        EXPECT_EQ(files::read(file("save.json")), files::read(file("save.backup.json")));
        EXPECT_FALSE(exists(file("save.damaged-2.json"))) << "the second launch finds nothing to mend";
    }
}

TEST_F(DamagedSave, ThePlayerIsToldOfADamagedSaveOnceBeforeTheMenu) {
    struct Case {
        const char* damage;
        bool without_backup;
        const char* told;
    };
    for (const Case& c :
         {Case{"a damaged profile", false, "last good copy"}, Case{"an unreadable file", false, "last good copy"},
          Case{"a damaged profile", true, "no good copy"}, Case{"an unreadable file", true, "no good copy"}}) {
        SCOPED_TRACE(testing::Message() << c.damage << (c.without_backup ? " without a backup" : ""));
        std::filesystem::remove_all(options.data_folder);
        save_and_quit();
        if (c.without_backup) std::filesystem::remove(file("save.backup.json"));
        auto save = nlohmann::json::parse(files::read(file("save.json")).value());
        save["characterData3"]["Level"] = -4;
        // Going through std::string compares the texts, not the pointers. The unreadable file is
        // JSON cut off inside its first key, and takes the place of the save with the damaged
        // profile.
        files::replace(file("save.json"), c.damage == std::string("an unreadable file") ? "{\"gameDa" : save.dump());
        boot();
        play(fmt::format("expect scene 20\nuntil text \"{}\" 10", c.told));
        for (int line = 0; line < 3; ++line) play("wait 2\nkey Space");
        play("until scene 1 10");
        quit();
        // The second launch goes straight to the menu, scene 1, and not to scene 20 with the
        // notice, since the first one has dealt with the damage.
        boot();
        play("expect scene 1");
        quit();
    }
}

// A slot may simply hold no profile, so a missing characterData3 is not taken for damage while
// gameData is there: no warning names it, no copy is kept, and "Ode" does not come back from the
// backup.
TEST_F(DamagedSave, AMissingProfileIsAnEmptySlotWhileTheProgressIsThere) {
    save_and_quit();
    const std::string warned = boot_damaged([](nlohmann::json& save) { save.erase("characterData3"); });
    EXPECT_THAT(warned, testing::Not(testing::HasSubstr("characterData3")));
    EXPECT_FALSE(exists(file("save.damaged-1.json")));
    play("expect GameManager.characterSlots.3 null \n expect GameManager.characterSlots.0.Name \"Pip\"");
}

// With no backup the two kinds of damage part ways: the lost optionData gets its defaults, so
// leftHanded is false again, while gameData keeps its sound fields and has healthData moved from
// -1 to 0.
TEST_F(DamagedSave, WithoutAGoodCopyALostRecordStartsAfreshAndADamagedOneIsMended) {
    save_and_quit();
    std::filesystem::remove(file("save.backup.json"));
    boot_damaged([](nlohmann::json& save) {
        save.erase("optionData");
        save["gameData"]["healthData"] = -1;
    });
    play(R"(
        expect GameManager.optionData {"leftHanded": false, "MusicVolume": 1}
        expect GameManager.gameData {"coinData": 40, "healthData": 0, "finalLevel": 2})");
}

TEST_F(Records, EveryStoredCountIsBroughtIntoItsRangeAndTheMendIsReportedOnce) {
    // Counts go to the nearer bound, as healthData does from 51 to 50 and from -1 to 0.
    // challenge1ClassA differs: 40 becomes -1. Numbers beyond an int don't wrap: 2147483648, one
    // above the largest, gives 2147483647, and -2147483649 gives a coinData of 0.
    const std::pair<std::string, std::string> cases[] = {
        {R"("gameData": {"healthData": -1, "powerData": -1, "coolDownData": -1})",
         R"(GameManager.gameData {"healthData": 0, "powerData": 0, "coolDownData": 0})"},
        {R"("gameData": {"healthData": 51, "powerData": 31, "coolDownData": 11})",
         R"(GameManager.gameData {"healthData": 50, "powerData": 30, "coolDownData": 10})"},
        {R"("gameData": {"newGameHealth": -2, "newGamePower": 2147483647})",
         R"(GameManager.gameData {"newGameHealth": 0, "newGamePower": 5})"},
        {R"("gameData": {"finalLevel": -1, "lastHale": 3, "knightQuest": 7})",
         R"(GameManager.gameData {"finalLevel": 0, "lastHale": 2, "knightQuest": 2})"},
        {R"("gameData": {"finalLevel": 4, "SpeedrunTime": -5, "UnlockedDifficulty": 9})",
         R"(GameManager.gameData {"finalLevel": 3, "SpeedrunTime": 0, "UnlockedDifficulty": 3})"},
        {R"("gameData": {"coinData": 2147483648, "keyData": 1e12})",
         R"(GameManager.gameData {"coinData": 2147483647, "keyData": 2147483647})"},
        {R"("gameData": {"coinData": -2147483649})", R"(GameManager.gameData.coinData 0)"},
        {R"("characterData0": {"coinSpended": -9, "Level": 40, "healthLevel": 99, "skill3Level": 8})",
         R"(GameManager.characterSlots.0 {"coinSpended": 0, "Level": 11, "healthLevel": 30, "skill3Level": 3})"},
        {R"("optionData": {"titleScreen": 9, "VSyncCount": -1, "challenge1ClassA": 40, "finalBossDieCount": -3})",
         R"(GameManager.optionData {"titleScreen": 6, "VSyncCount": 0, "challenge1ClassA": -1, "finalBossDieCount": 0})"},
    };
    for (const auto& [record, wanted] : cases) {
        SCOPED_TRACE(record);
        std::filesystem::remove_all(options.data_folder);
        testing::internal::CaptureStderr();
        boot_with("{" + record + "}");
        play("expect " + wanted);
        quit();
        // The warnings are split into lines so that Times(1) counts lines: a record with several
        // bad fields is reported once.
        EXPECT_THAT(split(testing::internal::GetCapturedStderr(), '\n'),
                    testing::Contains(testing::HasSubstr("is mended")).Times(1));
        // This launch reads the save that the last one left, so another warning would mean that
        // the mend had not been written.
        testing::internal::CaptureStderr();
        play("expect " + wanted);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("mended")));
        quit();
    }
}

TEST_F(Records, TheGameRunsWhereItCannotSave) {
    // A plain file stands where the path needs a folder, so the data folder can't be made.
    files::replace(scratch.path() / "file", "");
    options.data_folder = scratch.path() / "file/data";
    play("call GameManager.SaveAll \n wait 2 \n expect scene 1");
    EXPECT_FALSE(store::flush());
}

TEST_F(Records, AFolderThatTakesNoWritesKeepsTheLastGoodProgressAndSaysSo) {
    boot_with(R"({"gameData": {"coinData": 40}})");
    quit();
    // A folder in the way of the draft stops even those whom file permissions don't.
    std::filesystem::create_directory(options.data_folder / "save.json.new");
    testing::internal::CaptureStderr();
    play(R"(
        expect GameManager.gameData.coinData 40
        set GameManager.gameData.coinData 90
        call GameManager.SaveAll
        wait 2
        expect scene 1)");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("can't save"));
    // The quit comes while the draft's name is still blocked, so a save on quitting would fail
    // too. With the way clear, the next launch finds 40 and not 90.
    quit();
    std::filesystem::remove(options.data_folder / "save.json.new");
    play("expect GameManager.gameData.coinData 40");
}

TEST_F(Records, AnUnknownSceneIsNamedInAWarningAndLeadsToTheMainMenu) {
    // Launches the game first, so that warnings of the launch stay out of the capture.
    play("");
    testing::internal::CaptureStderr();
    play("call GameManager.ChangeSceneTo 500 \n wait 0.1 \n expect scene 1");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("there is no scene 500"));
}

// The saved values are loaded into optionData but not applied at the launch: the record says 30
// frames and sync on, while the screen has a cap of 121 and sync off.
TEST_F(Records, TheSavedFrameRateAndVerticalSyncWaitForTheOptions) {
    boot_with(R"({"optionData": {"targetFrameRate": 30, "VSyncCount": 1}})");
    EXPECT_EQ(game().optionData.targetFrameRate, 30);
    EXPECT_FALSE(screen::state().vsync);
    EXPECT_EQ(screen::state().frame_cap, 121);
}

TEST_F(Records, AnOldSaveIsMigratedOnce) {
    // Music false turns into MusicVolume 0 with Music back on, gameSpeed 2 into 0, and
    // jewelTearNecklace 3 into 1. characterData8 stays, while characterData9 goes from the store
    // as well as from the slots.
    boot_with(R"({"Shader": 3, "optionData": {"Music": false, "gameSpeed": 2},
                  "gameData": {"jewelTearNecklace": 3}, "characterData8": {}, "characterData9": {}})");
    play(R"(
        expect GameManager.optionData {"Music": true, "MusicVolume": 0, "SoundVolume": 0.5, "gameSpeed": 0}
        expect GameManager.gameData {"jewelTearNecklace": 1, "demonRaceMedal": 0}
        expect GameManager.characterSlots.9 null)");
    EXPECT_EQ(store::get_int("Shader"), 0);
    EXPECT_TRUE(store::has("characterData8"));
    EXPECT_FALSE(store::has("characterData9"));

    // The migration left a 1 here, so a 2 that outlasts another boot shows that the old rules were
    // not applied again.
    game().gameData.jewelTearNecklace = 2;
    game().SaveGameData();
    boot();
    EXPECT_EQ(game().gameData.jewelTearNecklace, 2);
}

// "Lost" matches no ring and leaves "None" in its place, so the rings beside it keep their
// fingers. "Quennhale" takes the form of its wearer: the sword for class 0, the shield for class
// 5.
TEST_F(Records, RingsComeBackByNameAndTheLegendaryOneInItsWearersForm) {
    play(R"(
        set GameManager.characterSlots.0 {"Class": 0, "ringDatas": ["Quennhale", "Lost", "Pebble"]}
        set GameManager.characterSlots.1 {"Class": 5, "ringDatas": ["None", "Quennhale", "None"]}
        call GameManager.AdjustRings
        call GameManager.SaveAll)");
    EXPECT_EQ(store::get("characterData0").find("ringDatas")->to_json(), R"(["QuennhaleSword","None","Pebble"])");
    EXPECT_EQ(store::get("characterData1").find("ringDatas")->to_json(), R"(["None","QuennhaleShield","None"])");
}

TEST_F(Records, RingsAddUpButDoNotSpeedUpSupportClasses) {
    const auto ring = content::parse_template("RingData: {healthBonus: 40, powerBonus: 1.05, coolTimeDecrease: 0.5}")
                          ->get<RingData>();
    const List<Ref<RingData>> worn{ring, nullptr, ring};
    // Health adds up, 40 + 40 = 80, while the factors multiply: 1.05 * 1.05 = 1.1025 reads as 10
    // percent, and 0.5 * 0.5 = 0.25 as -75. The null between the two rings counts for nothing.
    const RingTotals totals(worn, characterClass::Knight);
    EXPECT_EQ(totals.health, 80);
    EXPECT_EQ(factor_percent(totals.power), 10);
    EXPECT_EQ(factor_percent(totals.cooldown), -75);
    EXPECT_EQ(RingTotals(worn, characterClass::Guardian).cooldown, 1);
    // Halves are not rounded away from zero: 12.5 gives 12, and -12.5 gives -12.
    EXPECT_EQ(factor_percent(1.125f), 12);
    EXPECT_EQ(factor_percent(0.875f), -12);
}

// Two resets in a row show what carries over and what follows the arguments: newGameCount goes on
// from 1 to 2, whereas finalLevel and newGameClassicLevel are 2 and 11 after [1, 1], then 0 and 1
// after [0, 0]. The restart makes the checks after it read the save and not what was left in
// memory. The profile keeps its Level 11 but has its rings replaced.
TEST_F(Records, ANewGameKeepsProfilesAndPerksAndResetsTheRest) {
    play(R"(
        set GameManager.gameData {"coinData": 9, "keyData": 4, "newGameHealth": 2, "newGameTreasure": 1}
        set GameManager.gameData {"newGameAcrobats": 1, "seaKingsBoots": 2, "clearChallenge5": true}
        set GameManager.characterSlots.3 {"Level": 11}
        call GameManager.ResetNewGame [1, 1]
        expect GameManager.characterSlots.3 {"Level": 11, "ringDatas": ["Driftwood", "Driftwood", "Driftwood"]}
        restart
        until scene 1
        expect GameManager.gameData {"newGameCount": 1, "coinData": 0, "keyData": 4, "healthData": 10, "Difficulty": 1}
        expect GameManager.gameData {"demonRaceMedal": 1, "seaKingsBoots": 0, "clearChallenge5": false}
        expect GameManager.gameData {"powerUpHealer": true, "finalLevel": 2, "newGameClassicLevel": 11}
        expect GameManager.optionData.ClassicCutscene3Showed true
        call GameManager.ResetNewGame [0, 0]
        expect GameManager.gameData {"newGameCount": 2, "finalLevel": 0, "newGameClassicLevel": 1}
        expect GameManager.optionData.ClassicCutscene3Showed false)");
}

// The timer stands still until GameMode is 1, then counts even at pauseTime 0, so it can't depend
// on scaled time. It stops at 32400: three seconds on from 32399 would otherwise give 32402.
TEST_F(Records, TheRunTimerCountsRealSecondsOfActionRunsEvenWhilePaused) {
    play(R"(
        scene empty
        wait 3
        expect GameManager.gameData.SpeedrunTime 0
        set GameManager.gameData.GameMode 1
        set GameManager.pauseTime 0
        wait 3
        expect GameManager.gameData.SpeedrunTime 3
        set GameManager.gameData.SpeedrunTime 32399
        wait 3
        expect GameManager.gameData.SpeedrunTime 32400)");
    EXPECT_EQ(timing::scale(), 0);
}

TEST_F(Records, GameSpeedAndPauseMakeTheTimeScaleAndTheSpeedIsFixedWithTheAimCleared) {
    play("set GameManager.gameSpeed 0.2 \n wait 0.1");
    EXPECT_NEAR(timing::scale() * timing::step_length, 0.004f, 1e-6f);
    play("set GameManager.pauseTime 0 \n wait 0.1");
    EXPECT_EQ(timing::scale(), 0);
    play(R"(
        set GameManager.pauseTime 1
        set PCCursorManager.onMouseSkillAim true
        call GameManager.FixGameSpeed
        expect GameManager.gameSpeed 1.35
        expect PCCursorManager.onMouseSkillAim false)");
}

// The text of the new scene has to come within 5 although time was stopped before the change, so
// the change of scene must lift the pause.
TEST_F(Records, APauseStaysInItsSceneSoTheNextOneComesToLife) {
    play(R"(
        set GameManager.pauseTime 0
        scene 37
        until text "Key Quests" 5)");
}

// currentArea is set to 1 while scene 2 runs, so an offset of -1 taken from it would lead to 0.
// Arriving at scene 1 shows that the running scene is the base.
TEST_F(Records, ScenesChangeByAnOffsetFromTheRunningOne) {
    play(R"(
        set GameManager.currentArea 1
        scene 2
        call GameManager.ChangeSceneBy -1
        until scene 1 1
        set GameManager.currentArea 1
        call GameManager.ChangeSceneBy 1
        until scene 2 1)");
    // The scene's number is 2 before and after a reload, so the count of loads is what proves that
    // it happened.
    const auto loads = scenes::loads();
    play("call GameManager.ReloadScene \n wait 0.1 \n expect scene 2");
    EXPECT_EQ(scenes::loads(), loads + 1);
}

TEST_F(Records, APortraitIsChosenByItsPlaceInTheListOfClasses) {
    // Now the entry at place 8 has class 0 as well. GetSprite(8, 0) still gives the summoner, so
    // its first number is a place in the list and is not matched against Class.
    play("set ProfilePictureManager.Profiles.8.Class 0");
    const ProfilePictureManager& portraits = *ProfilePictureManager::instance;
    EXPECT_EQ(portraits.GetSprite(8, 0).name(), "heroes/portraits/summoner_novice");
    EXPECT_EQ(portraits.GetSprite(0, 3).name(), "heroes/portraits/knight_ultimate");
}

TEST(Coins, NeverWrapRound) {
    EXPECT_EQ(add_coins(5, 7), 12);
    EXPECT_EQ(add_coins(INT_MAX - 1, 5), INT_MAX);
    // 1 + LLONG_MAX does not fit a long long either, so the limit has to hold without forming that
    // sum.
    EXPECT_EQ(add_coins(1, LLONG_MAX), INT_MAX);
    EXPECT_EQ(add_coins(5, -7), 0);
}

} // namespace
