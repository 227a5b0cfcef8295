#pragma once

#include "engine/tween/tweener.h"
#include "game/core/game_manager.h"
#include "game/prelude.h"

/// The key 1 pauses a ready tween, and 2 plays it.
class AnimationKeyTest : public Component {
public:
    Ref<Tweener> Anim;

private:
    void on_frame() override;
};

/// A developer's notes on how a test scene is meant to be played. Nothing reads them.
class TestManager : public Component {
public:
    MaybeTemplate<GameManager> GameManagerTemplate;
    float SpeedAcceleration = 10;
    ::Area Area = ::Area::None;
    int selectedLevelNumber = 0;
    characterClass ClassA = characterClass::Knight, ClassB = characterClass::Knight;
    bool UltimateMode = false, SetDifficulty = false, SetLimitBreakStats = false;
    int Difficulty = 0, Health = 0, Power = 0, Cooldown = 0;
};

/// A developer's shelf of events, one for each digit. Nothing fires them.
class DevCommand : public Component {
public:
    Event Alpha1Event, Alpha2Event, Alpha3Event, Alpha4Event, Alpha5Event;
    Event Alpha6Event, Alpha7Event, Alpha8Event, Alpha9Event, Alpha0Event;
};
