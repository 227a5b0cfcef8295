#pragma once

#include "game/prelude.h"

/// A row of buttons that all lead to one page, each to another of its tabs.
class MenuSelector : public Component {
public:
    int ChangePageNumber = 0;
    List<Ref<Object>> Menus;
    int latestSelectecButtonNumber = 0;

    void ClickButton(int buttonNumber);
};
