/*
 * Runs an endless loop that clones an after-image of each target sprite at every interval while
 * Emitting is set.
 */
#include "game/core/effects/after_image_emitter.h"

DESCRIBE(AfterImageEmitter, TargetSprites, AfterImageTemplate, Emitting, Interval, startOnEanble)

void AfterImageEmitter::on_enable() {
    if (!startOnEanble) return;
    // Ends a loop left from before, so that switching on again doesn't leave two running.
    stop_routines();
    start(AfterImaging());
}

void AfterImageEmitter::on_start() {
    if (!startOnEanble) start(AfterImaging());
}

Routine AfterImageEmitter::AfterImaging() {
    for (;;) {
        // The loop goes on waiting while Emitting is off, so the flag can change at any time.
        if (Emitting)
            for (const Ref<Sprite>& sprite : TargetSprites)
                clone(AfterImageTemplate, sprite->position(), 0)->ShowAfterImage(sprite);
        co_await seconds(Interval);
    }
}
