#pragma once

#include "game/prelude.h"

class FinalWarriorTraitor;
class FinalWizardTraitor;
class FinalPaladinTraitor;
class FinalPirateKing;
class TraitorPuppet;

/// What the two puppet fights of the last chapter share: the four puppets, the side of the next entrance, and the
/// traitors coming in by turns.
class PuppetFight : public Component {
public:
    Ref<FinalWarriorTraitor> EnemyWarriorTraitor;
    Ref<FinalWizardTraitor> EnemyWizardTraitor;
    Ref<FinalPaladinTraitor> EnemyPaladinTraitor;
    Ref<FinalPirateKing> EnemyPirateKing;
    bool EnemyAttackLeft = false;
    int EnemyPhase = 0;

    /// The seconds that each traitor's turn lasts: the warrior's, the wizard's and the paladin's.
    static constexpr float attack_times[3] = {7, 6, 8};

    bool TraitorsBeaten() const;
    bool KingBeaten() const;

protected:
    /// Brings each living traitor in by turns. With `rampage_first` the first round is a rampage each.
    Routine TraitorsInTurn(bool rampage_first);
    Routine FadeOut(Ref<TraitorPuppet> traitor, float delay);
    Routine WaitWhileBusy();
    /// Tags the five bodies so that nothing takes them for enemies any more.
    void ChangeTags(Maybe<Object> ally = {});
    /// The won fight's slow moment: the camera draws in, the music stops, time runs at half speed and the party and
    /// its screen are put away.
    void SlowForTheClear();

    RoutineHandle Pending[3];

private:
    List<Ref<TraitorPuppet>> Lineup() const;
};
