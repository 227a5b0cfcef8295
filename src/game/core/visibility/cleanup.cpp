/*
 * Looks for remaining children every 2.5 s, the first time after a full wait, and destroys the
 * packer when none are left.
 */
#include "game/core/visibility/cleanup.h"

DESCRIBE(DestroyFunction, Destroy)
DESCRIBE(ObjectPacker)

Routine ObjectPacker::Packing() {
    do co_await seconds(2.5f);
    while (!children().empty());
    destroy();
}
