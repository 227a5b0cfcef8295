#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

/// The pirate king's head, called back by the final boss: it spins twenty turns, throws a widening fan and then a
/// spray of bullets wherever it faces.
class FinalPirateKingRotate : public Component {
public:
    /// The first is the face that spins and shoots.
    List<Ref<Sprite>> Faces;
    Sound WarpSound, BulletSound;
    Template<Object> RotatingBullet;

private:
    void on_start() override { start(Rotating()); }
    Routine Rotating();
};
