#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}
class Projectile;

/// The holy sword, called back by the final boss: it rises, gathers sparks, spins hard and opens a cross of beams that
/// sweeps a quarter turn round it before it closes again.
class FinalHolySwordLazer : public Component {
public:
    Ref<Sprite> Sword;
    Sound WarpSound;
    Ref<Transform> LazerRotater;
    /// At least one for each beam, where it starts.
    List<Ref<Transform>> Sparks;
    List<Ref<Projectile>> Beams;
    Sound LazerStartSound;
    List<Sound> LazerSounds;

private:
    void on_start() override { start(LazerAttack()); }
    Routine LazerAttack();
};
