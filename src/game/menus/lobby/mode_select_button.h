#pragma once

#include "game/core/records/game_data.h"

class SelectedButtonChanger;

/// One area of the selection page. Its first child is the text of its name, its second that of the locked notice.
class ModeSelectButton : public Component {
public:
    ::Area Area = ::Area::Classic;
    /// Takes the focus after a click.
    Maybe<SelectedButtonChanger> Changer;

    void Click();

private:
    void on_create() override;
    bool IsOpen() const;
    void LabelExtraArea();
    void ShowLabel(int child, std::string words);
};
