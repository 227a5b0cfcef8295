#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

/// The pirate king's head, called back by the final boss: it laughs, eight fists rise round it and wheel about, then
/// all of them slam down onto the place where the member stood.
class FinalPirateKingChopping : public Component {
public:
    List<Ref<Sprite>> Faces, Weapons;
    Sound WarpSound, ImpactSound;
    MaybeTemplate<Object> ChoppingBullets;
    Template<Object> BuffedChoppingBullets;

private:
    void on_start() override { start(Chopping()); }
    Routine Chopping();
};
