#pragma once

#include "engine/render/effects/particles.h"
#include "game/prelude.h"

/// Tumbles the live particles of its object by so many degrees a frame.
class RotateParticle : public Component {
public:
    Maybe<Particles> particleSystem;
    float rotateX = 0, rotateY = 0, rotateZ = 0;

private:
    void on_start() override { particleSystem = get<Particles>(); }
    void on_after_frame() override { particleSystem->turn_particles({rotateX, rotateY, rotateZ}); }
};

/// Marks a system whose particles face its centre, which they do by their own `align`.
class ParticleLookCenter : public Component {
public:
    Maybe<Particles> ps;
};
