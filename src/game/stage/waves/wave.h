#pragma once

#include "game/prelude.h"

class Enemy;
class TweenEvent;

/// A group of enemies that wait in the scene, switched off, and appear together.
class Wave : public Component {
public:
    MaybeTemplate<Particles> spawnEffect;
    float delay = 0;
    /// The stage counts as won as soon as this wave is announced.
    bool clear = false;
    /// Something else switches the enemies on.
    bool dontEnableEnemy = false;
    List<Ref<Enemy>> enemiesToEnable;
    List<Ref<TweenEvent>> eventsToTrigger;
    List<Ref<Object>> objectsToEnable, objectsToDisable;

    /// Its delay, its announcement, and its enemies.
    Routine Arrive();
    void SpawnEffects();
    void SpawnAll();
    bool Defeated() const;
};
