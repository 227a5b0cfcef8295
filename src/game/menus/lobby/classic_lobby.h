#pragma once

#include "game/prelude.h"

/// The lobby of the classic descent: first only the tutorial, then the levels and the shops that a profile has earned.
class ClassicLobby : public Component {
public:
    Ref<Text> ClassicKelmoTitle;
    Ref<Transform> HowToPlayButton;
    Ref<Object> HowToPlay, ClassicLevels;
    Ref<Object> Upgrade, Inventory;

    void ClickHowToPlay();

private:
    void on_create() override;
    void on_frame() override;
};

/// The tile of one classic level. Its first child is its picture.
class ClassicLevel : public Component {
public:
    int levelIndex = 1;

    void StartLevel();

private:
    void on_create() override;
    void on_frame() override;
    bool CanEnter() const;

    Ref<Image> Window, Icon;
};
