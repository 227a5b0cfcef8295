#pragma once

#include "game/prelude.h"

class GameManager;

/// The boot scene: two loading screens, between which the persistent object is made, and then the main menu.
class Initialize : public Component {
public:
    Template<::GameManager> GameManager;
    Ref<Sprite> LoadingScreenA, LoadingScreenB;
    Ref<Camera> MainCamera;
    Color GameColor;

private:
    void on_start() override { start(Loading()); }
    Routine Loading();
};
