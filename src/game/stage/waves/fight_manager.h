/*
 * Drives a fight from a list of waves that can still be exchanged before their turn comes.
 */
#pragma once

#include "game/prelude.h"

class Wave;

/// Runs a stage's waves one after another.
class FightManager : public Component {
public:
    Event OnStart, OnEndFight;
    List<Ref<Wave>> Waves;
    bool AutoStart = true;

    void StartFight();
    void ChangeWave(int Index, Ref<Wave> waveToChange) { Waves[Index] = waveToChange; }

private:
    void on_start() override;
    Routine Fight();
};
