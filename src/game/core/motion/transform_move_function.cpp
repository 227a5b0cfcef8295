/*
 * Only SetYPos heeds isRectTransform; the other setters use world positions.
 */
#include "game/core/motion/transform_move_function.h"

DESCRIBE(TransformMoveFunction, isRectTransform, SetXPos, SetYPos, AddXPos, AddYPos)
