#pragma once

#include "game/prelude.h"

/// What the stage's camera rig and the menu's share: a shake of the camera's own place, which ends where it began.
void shake_camera(Ref<Node> camera, float time, float strength, int vibrato = 3, float randomness = 3);
/// Ten short shakes a second, for `time`.
Routine CameraTickling(Ref<Node> camera, float time, float strength);
