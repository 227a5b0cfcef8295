#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Sprite;
} // namespace engine

/// The three-headed dog's laser head, called back by the final boss: it slides out to one side of the member, rears
/// up growling, then snaps down and roars a beam across the arena. Its "Lazer" clip calls the three events below.
class FinalKerberosLazer : public Component {
public:
    List<Ref<Sprite>> Sprites;
    float SpawnDelay = 0;
    Ref<engine::Animator> Animator;
    Ref<Transform> Head, Face, Jaw;
    Sound WarpSound, GrowlSound, ImpactSound, RoarSound, ExplosionSound;
    float effectScale = 0.75f;
    Maybe<Object> HitPoint;

    /// The head rears up and growls while the beam gathers.
    void LazerReadyEvent();
    /// The head snaps down with the beam.
    void LazerEvent();
    void EndAttack();
    /// The face nods up and the jaw down by `strength`, `count` times over.
    void ShakeHead(float strength, int count);
    void ResetFace();
    void ResetJaw();
    Routine Despawning();

private:
    void on_start() override { start(Spawning()); }
    Routine Spawning();
};
