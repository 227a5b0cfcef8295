#pragma once

#include "engine/audio/sound.h"
#include "game/final/battles/puppet_fight.h"

class Chain;
class BossNameShowEvent;

/// The chained party against the king and the three traitors at once. It is meant to be lost; a win takes the
/// other road, pays and goes home.
class SuddenFightManager : public PuppetFight {
public:
    Sound BossMusic;
    Ref<Object> ChainLeft, ChainRight;
    Maybe<BossNameShowEvent> BossName;
    bool PirateDead = false, TraitorsDead = false;
    Ref<Object> StageClearUI;
    Ref<Image> Cover;
    Ref<Text> stageClearText, resultText;
    Ref<Object> acceptButton;
    List<Ref<Chain>> Chains;
    List<std::string> HidddenLine;
    int LineNumber = 0;

    void ClickHome();
    void GameOver() { start(GameOvering()); }
    void LockPlayer(vec2 Place);
    void UnlockPlayer();

    /// The coins of a win: more on a harder setting, twice with double coins, and half again without a scratch.
    static int Reward(int difficulty, bool double_coin, bool no_damage);

private:
    void on_create() override;
    void on_frame() override;
    Routine PirateKingAI();
    Routine TraitorsAI() { return TraitorsInTurn(false); }
    Routine GameClear();
    Routine GoHome();
    Routine GameOvering();

    RoutineHandle CurrentPirateKingAI, CurrentTraitorsAI;
};
