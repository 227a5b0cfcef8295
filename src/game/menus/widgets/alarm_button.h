#pragma once

#include "game/prelude.h"

/// Makes a new entry of the menu pulse until it has been clicked once.
class AlarmButton : public Component {
public:
    /// "Upgrade", "Inventory", "SecretShop", "Treasure", "ExtraMode", "FinalMode" or "UltimateSkill".
    /// "FreeCoin" pulses for ever.
    std::string Key;
    Ref<Text> Info;
    Tween Animation;

    void ClickAlarm();

private:
    void on_create() override;
    /// The setting that remembers the click, if the key has one.
    bool* SeenFlag() const;
};
