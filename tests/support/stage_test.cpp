/*
 * Writes two profiles and a stage choice into the running game and saves them, then loads a scene
 * with a script that waits until the pause button can be pressed.
 */
#include "support/stage_test.h"

void StageTest::choose(Area area, int level, int profile_level) {
    for (int slot : {0, 1}) {
        CharacterData& profile = game().characterSlots[slot].emplace();
        profile.Name = "Tester";
        profile.Level = profile_level;
    }
    game().currentArea = area;
    game().selectedLevelNumber = level;
    game().selectedCharacterA = 0;
    game().selectedCharacterB = 1;
    game().gameData.coinData = 0;
    game().SaveAll();
}

void StageTest::open(int scene) {
    play(fmt::format("scene {}\nuntil UIManager.Pause.interactable true", scene));
}

void StageTest::open_classic() {
    choose(Area::Classic, 1);
    open();
}
