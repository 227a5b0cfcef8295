#pragma once

#include "engine/scene/reflect.h"

namespace engine {

/// One of the layers of content/layers.yaml, written by its name. Unless set it is the file's first.
struct Layer {
    static constexpr int max_count = 32;

    int index = 0;

    /// An unknown name is a `ContentError`.
    static Layer named(const std::string& name);
    /// Whether colliders of the two layers touch.
    bool meets(Layer other) const;
    bool operator==(const Layer&) const = default;
};

/// The layers that a query looks at, written as a list of names. Unless set it holds all.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask of(std::initializer_list<std::string> names);
    bool has(Layer layer) const { return bits >> layer.index & 1; }
};

void read_value(Layer& layer, const Data& data, const Reader&);
void read_value(LayerMask& mask, const Data& data, const Reader&);
Data write_value(Layer layer);
Data write_value(LayerMask mask);

} // namespace engine
