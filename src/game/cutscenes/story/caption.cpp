/*
 * Runs after the frame, so the marker gets the text's latest colour, while the band eases over and
 * heads for 0 once the text is off.
 */
#include "game/cutscenes/story/caption.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

DESCRIBE(Caption, line, marker, band)

void Caption::on_after_frame() {
    marker->color = line->color;
    if (band) band->color.a = approach(band->color.a, line->active() ? line->color.a : 0, timing::delta() * 10);
}
