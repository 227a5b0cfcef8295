#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// The screen that hands over a challenge's treasure. It opens by being switched on.
class ChallengeReward : public Component {
public:
    enum class Rewards { JewelTearNecklace, DemonRaceMdeal, SeaKingsBoots, LasthaleKey };

    Ref<Object> RewardObject, InfoObject;
    Sound RewardSound1, RewardSound2;
    Rewards CurrentReward = Rewards::JewelTearNecklace;
    /// The burst behind the treasure.
    Ref<Object> Particle;
    Event EndEvent;
    List<Ref<Text>> TreasureInfo;

    void GetReward();
    void EndReward();

private:
    void on_start() override;
    void CloseRewardScreen();
    /// Locks the page's buttons while it comes in, so that a press meant for the stage (the jump that reached the
    /// chest) doesn't take the treasure, or close its note, unread.
    void HoldButtons(const Ref<Object>& page);
};
