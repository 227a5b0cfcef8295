#pragma once

#include "game/menus/lobby/party_lobby.h"

/// The lobby of the challenges, which lie in up to three places.
class ExtraModes : public PartyLobby {
public:
    /// The place shown. It outlasts the scene, and the end of a challenge may turn it on to the next.
    static inline int PageNumber = 0;

    int PageMax = 1;
    Ref<Text> Title;
    Ref<Transform> PageChangeButton;
    /// The king takes his crew's tile once they, the squids and the traitors are beaten.
    Ref<Object> PiratesBossButton, PirateKingBossButton;
    Ref<Object> TreasureRoomButton;
    /// One for each place, and one for each challenge.
    List<Ref<Object>> Areas, Medals;

    void ClickChangePage(int changeValue);
    void SelectGame(int Number);
    void ClickPlay();

private:
    void on_create() override;
    void SetGameModes();
};
