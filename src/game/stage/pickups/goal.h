#pragma once

#include "engine/physics/layers.h"
#include "game/stage/pickups/touchable.h"

class Disappear;

/// The reward chest, which ends the stage.
class Goal : public Touchable {
public:
    /// Where to look for the pickups that come with it.
    LayerMask targetMask;
    Ref<Sprite> sr;
    Ref<Disappear> Effect;

private:
    void on_create() override { XPos = position().x; }
    void Touched() override;

    float XPos = 0;
};

/// A chest that hands over to a story instead.
class EventGoal : public Touchable {
public:
    Ref<Disappear> Effect;
    Event OnReachGoal;

private:
    void on_create() override { XPos = position().x; }
    void Touched() override;

    float XPos = 0;
};

/// Ends one round of a fight, and can be switched on again for the next.
class ArenaGoal : public Touchable {
public:
    Ref<Sprite> sr;
    Event getEvent;

private:
    void Touched() override;
    Routine StageClear();
};

/// A figure that swells and fades when it is touched, and may heal.
class FalseGoalCharacter : public Touchable {
public:
    List<Ref<Sprite>> srs;
    bool maxHP = false;
    Template<Object> EffectToInsantiate;
    float fadeSpeed = 1, targetScale = 0;

private:
    void Touched() override;
};
