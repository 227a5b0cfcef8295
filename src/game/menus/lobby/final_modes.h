#pragma once

#include "engine/render/picture.h"
#include "game/menus/lobby/party_lobby.h"

/// The lobby of the final chapter: its episodes, and at last the way to a new game.
class FinalModes : public PartyLobby {
public:
    /// What is on offer, by the number of episodes cleared.
    List<Ref<Object>> FinalLevels;
    Ref<Text> NewGame;
    /// Shown instead to an action run that has cleared too few challenges, with a mark for each of them.
    Ref<Text> Locked;
    List<Ref<Object>> NotCleared, Cleared;
    Ref<Object> UltimateSkillButton;
    List<Ref<Image>> UltimateSkillImages;
    Picture Broken, Recovered;

    void SelectEpisode(int Number);
    void ClickPlay() { OpenEditor({}); }

private:
    void on_create() override;
    void on_frame() override;
    /// Returns how many are cleared.
    int MarkChallenges();
};
