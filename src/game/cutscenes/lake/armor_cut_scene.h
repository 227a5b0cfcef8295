#pragma once

#include "game/prelude.h"

class ChallengeReward;
class EventGoal;

/// The end of the armour's return at the lake. No story: the clear is noted, and the sea king's boots are handed over
/// through a chest of their own the first time, the stage's chest every time after.
class ArmorCutScene : public Component {
public:
    Ref<Particles> chestEffect;
    Ref<EventGoal> fakeChest;
    Ref<ChallengeReward> RewardScreen;

    /// The fight is over.
    void EndFight();
    /// The boots' chest was touched.
    void GiveBoots();
    /// The reward screen has closed.
    void GameClear();

private:
    Routine EndFighting();
};
