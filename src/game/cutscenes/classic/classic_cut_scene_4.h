#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class EventGoal;

/// The end of the fourth level. The first time, the ground shakes and lava bursts out all round.
class ClassicCutScene4 : public Component {
public:
    Ref<Particles> chestEffect;
    Ref<EventGoal> fakeChest;
    List<Ref<Particles>> Lavas;
    Sound Explosion;

    void ShowCutScene() { start(CutSceneShowing()); }

private:
    void on_start() override;
    Routine CutSceneShowing();
};
