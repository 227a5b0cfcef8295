/*
 * Copies a sprite's look and placement onto its own sprite, fades that out or in over Time, and
 * then destroys the object.
 */
#include "game/core/effects/after_image.h"

DESCRIBE(AfterImage, Sr, Time, ShowAfterImage, ShowAfterImageReverse, Die)

void AfterImage::ShowAfterImage(Ref<Sprite> origianl) {
    Copy(*origianl);
    FadeTo(0);
}

void AfterImage::ShowAfterImageReverse(Ref<Sprite> origianl) {
    Copy(*origianl);
    // Copy brought the source's alpha along; it is cleared so that the fade starts from nothing.
    // The fade ends at full alpha, whatever the source's was.
    Sr->color.a = 0;
    FadeTo(1);
}

void AfterImage::Copy(const Sprite& source) {
    Sr->set_position(source.position());
    Sr->set_angle(source.angle());
    Sr->set_local_scale(source.world_scale());
    Sr->image = source.image;
    Sr->size = source.size;
    Sr->flip_x = source.flip_x;
    Sr->flip_y = source.flip_y;
    Sr->color = source.color;
    Sr->set_enabled(true);
}

void AfterImage::FadeTo(float alpha) {
    tween::fade(Sr, alpha, Time).on_complete([this] { Die(); });
}
