#pragma once

#include "game/core/hand_over.h"
#include "game/menus/lobby/party_lobby.h"

/// The lobby of the challenges, which lie in up to three places.
class ExtraModes : public PartyLobby, public ExtraModesHandOver {
public:
    // `PageNumber` (hand_over.h) is the place shown. The end of a challenge may turn it on to the next.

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
