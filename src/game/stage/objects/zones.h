#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// A current that carries the member along.
class PlayerPusher : public Component {
public:
    float pushX = 0, pushY = -15;

private:
    void on_trigger_stay(Collider& other) override;
};

/// Thick water, in which a falling crate slows down.
class ObjectDragger : public Component {
public:
    Template<Object> Splash;
    engine::Sound Sound;
    float Gravity = 0.25f;

private:
    void on_trigger_enter(Collider& other) override;
};
