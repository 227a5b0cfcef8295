#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// A wall that melts away when the member bumps into it.
class SecretWay : public Component {
public:
    bool canGoThrough = false;
    Ref<TileMap> Graphic;
    Ref<engine::Collider> Collider;
    List<Sound> OpenSounds;
    bool Revealed = false;
    engine::Event Event;

private:
    void on_collision(engine::Collider& other) override;
    Routine GoThrough();
};
