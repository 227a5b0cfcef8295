#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// Notes the piece that plays and where it is, and fades it out, so that a ceremony can play in silence.
void bookmark_music(Sound& clip, float& point);
/// Takes the noted piece up again where it was left.
void resume_music(const Sound& clip, float point);
