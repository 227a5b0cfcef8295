/*
 * Registers two particle components; only RotateParticle acts each frame.
 */
#include "game/core/motion/particle_motion.h"

DESCRIBE(RotateParticle, particleSystem, rotateX, rotateY, rotateZ)
DESCRIBE(ParticleLookCenter, ps)
