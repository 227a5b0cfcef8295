#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// A page about the makers, with a one-time gift of coins for pressing its bell. Every such page shares the gift.
class MoreGames : public Component {
public:
    enum class RewardType { Coin, Keys };
    static constexpr int coin_reward = 1'000'000;

    /// A `Keys` page pays nothing, and marks the gift as taken.
    RewardType Reward = RewardType::Coin;
    Ref<Button> SubButton, BackButton;
    Tween Animation;
    Ref<Text> InfoText;
    /// Hidden once the gift has been taken.
    List<Ref<Object>> DisableAfterSub;
    List<Sound> randomButtonSounds;
    Sound rewardSound;

    void SubscribeReward();
    void PlayRandomButtonSound();
    void PlayRewardSound();

private:
    void on_create() override;
    Routine SubRewarding();
    static bool Taken();

    bool rewarding_ = false;
};
