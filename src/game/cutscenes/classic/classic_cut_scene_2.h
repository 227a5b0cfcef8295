#pragma once

#include "game/prelude.h"

class EventGoal;
class Tentacle;

/// The end of the second level. The first time, three great squids rise out of the deep and swim past.
class ClassicCutScene2 : public Component {
public:
    Ref<Particles> chestEffect;
    Ref<EventGoal> fakeChest;

    /// Swims in strokes.
    Ref<Transform> Squid1, Squid1Head;
    List<Ref<Tentacle>> Squid1Tentacle;
    /// Blinks in and out.
    Ref<Transform> Squid2;
    List<Ref<Sprite>> Squid2Sprites;
    List<Ref<Tentacle>> Squid2Tentacle;
    /// Whirls its arms.
    Ref<Transform> Squid3;
    List<Ref<Tentacle>> Squid3Tentacle;

    void ShowCutScene() { start(CutSceneShowing()); }

private:
    void on_start() override;
    Routine CutSceneShowing();

    Routine Squiding1();
    Routine Strokes(int count);
    Routine Squiding2();
    Routine Blink(vec3 jump);
    Routine Squiding3();
    void Whirl(float degrees, float time) const;
};
