/*
 * Copies the target's text into its own component every frame.
 */
#include "game/core/labels/text_follower.h"

DESCRIBE(TextFollower, Original, Target)
