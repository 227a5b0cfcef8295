/*
 * Notes a won fight and leads it to its treasure, with story::offer_treasure told whether
 * seaKingsBoots is already non-zero.
 */
#include "game/cutscenes/lake/armor_cut_scene.h"

#include "game/cutscenes/story/story.h"
#include "game/stage/rewards/challenge_reward.h"
#include "game/stage/screens/ui_manager.h"

DESCRIBE(ArmorCutScene, chestEffect, fakeChest, RewardScreen, EndFight, GiveBoots, GameClear)

void ArmorCutScene::EndFight() {
    // Noted before the treasure is offered, so the clear does not depend on a chest being opened.
    game().gameData.clearChallengeEvent = true;
    screens().coinText->set_active(true);
    start(EndFighting());
}

Routine ArmorCutScene::EndFighting() {
    co_await story::offer_treasure(game().gameData.seaKingsBoots != 0, fakeChest, chestEffect);
}

void ArmorCutScene::GiveBoots() {
    RewardScreen->set_active(true);
}

void ArmorCutScene::GameClear() {
    screens().GameClear();
}
