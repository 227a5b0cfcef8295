#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// The three-headed dog's two dragons, called back by the final boss along its warning line: they grow, roar, and
/// tear across the arena side by side, one rising and one sinking away from the line.
class FinalKerberosDash : public Component {
public:
    Ref<Transform> UpDragon, DownDragon;
    List<Sound> RoaringSounds;
    /// Seconds from the roar to the far end.
    float StayTime = 2;

private:
    void on_start() override { start(Dashing()); }
    Routine Dashing();
};
