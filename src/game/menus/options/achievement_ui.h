#pragma once

#include "game/prelude.h"

/// The achievements page: a button that reports what has been earned and opens the list.
class AchievementUI : public Component {
public:
    /// It has the button below it, and makes way for `Listing`.
    Ref<Text> Info;
    Ref<Object> Listing;

    void ClickShowButton();
    void ClickCloseButton();

private:
    void on_frame() override;
};

/// One row of that list.
class AchievementRow : public Component {
public:
    std::string AchievementId;
    Ref<Object> Unlocked, Locked;

private:
    void on_enable() override;
};
