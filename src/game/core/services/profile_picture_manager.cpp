/*
 * Describes the portrait list and its manager; the lookup is inline in the header.
 */
#include "game/core/services/profile_picture_manager.h"

DESCRIBE(ProfilePictures, Class, Sprites)
DESCRIBE(ProfilePictureManager, instance, Profiles)
