#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// A chain whose links are its children, each with a sprite and a body. It does everything link by link.
class Chain : public Component {
public:
    float BindSpeed = 0, BindDelay = 0;
    List<Sound> BindSounds;
    Ease EaseType = Ease::OutQuad;
    float ReleaseDelay = 0;
    vec2 ForceMin{0}, ForceMax{0};
    float RandomTorque = 0;
    List<Sound> ReleaseSounds;

    void Bind() { start(Binding()); }
    void Fade(float Alpha) { start(Fading(Alpha)); }
    /// It bursts, and the links fall away.
    void Release() { start(Releasing()); }

private:
    List<Ref<Object>> Links() const { return {children().begin(), children().end()}; }
    Routine Binding();
    Routine Fading(float Alpha);
    Routine Releasing();
};
