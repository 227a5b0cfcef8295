#pragma once

#include "game/prelude.h"

/// Lets an event destroy its object.
class DestroyFunction : public Component {
public:
    void Destroy() { destroy(); }
};

/// A container of loose pieces, which goes once they are all gone.
class ObjectPacker : public Component {
    void on_start() override { start(Packing()); }
    Routine Packing();
};
