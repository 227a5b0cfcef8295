#pragma once

#include "game/prelude.h"

/// Types a series of titles across the stage screen: a boss's name, a chapter's.
class BossNameShowEvent : public Component {
public:
    bool ShowOnEnable = false; ///< every time that it comes on, not just the first
    std::string StartKey = "Levels/";
    List<std::string> BossNameKeys;
    List<float> Times;    ///< how long each stays
    List<int> CustomSize; ///< none, or one each; 0 keeps the size
    bool customColor = false;
    Color colorToUse;

private:
    void on_enable() override;
    void on_start() override;
    Routine ShowTitle();
};
