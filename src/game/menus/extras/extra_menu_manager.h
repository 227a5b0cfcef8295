#pragma once

#include "game/menus/paged_menu.h"

/// The extras menu's controller: quests, epilogues, perks, filters, the gallery and the sound test lie on one canvas.
class ExtraMenuManager : public PagedMenu {
public:
    static constexpr int scene = 37;
    static inline Ref<ExtraMenuManager> instance;

    Sound Music;

    void ClickReturnToGame();

private:
    void on_create() override;
    void on_start() override;
    Routine ChangePage();
    Routine GoToMain();

    bool leaving_ = false;
};
