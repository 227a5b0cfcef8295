/*
 * Loads the layer names and the table of which layers meet from layers.yaml, once, when something
 * first asks for them. From then on a layer is its position in that file: whether two meet is a
 * bit test, while a name costs a search through the list.
 */
#include "engine/physics/layers.h"

#include "engine/content/library.h"

namespace engine {
namespace {

struct Matrix {
    List<std::string> names;
    std::array<std::uint32_t, Layer::max_count> meets{};

    Matrix() {
        const Data file = content::read_yaml("layers.yaml");
        names.assign(file.as_map().keys.begin(), file.keys.end());
        // Each layer needs a bit of its own in a 32-bit mask.
        if (names.size() > Layer::max_count) file.fail(fmt::format("more than {} layers", Layer::max_count));
        // The names are all in place by now, so a layer may list one that comes later. A pair is
        // set both ways and need be listed only once: if layer 0 lists layer 2, meets[0] gains bit
        // 2 and meets[2] gains bit 0.
        for (int layer = 0; layer < names.size(); ++layer) {
            for (const Data& name : file.items[layer].as_list()) {
                const int other = index_of(name);
                meets[layer] |= 1u << other;
                meets[other] |= 1u << layer;
            }
        }
    }

    int index_of(const Data& name) const {
        const auto found = std::ranges::find(names, name.as_text());
        if (found == names.end()) name.fail(fmt::format("there is no layer {}", name.text));
        return int(found - names.begin());
    }
};

const Matrix& matrix() {
    static const Matrix loaded;
    return loaded;
}

} // namespace

Layer Layer::named(const std::string& name) {
    return {matrix().index_of(Data::plain(name))};
}

bool Layer::meets(Layer other) const {
    return LayerMask{matrix().meets[index]}.has(other);
}

LayerMask LayerMask::of(std::initializer_list<std::string> names) {
    LayerMask mask{0};
    for (const std::string& name : names) mask.bits |= 1u << Layer::named(name).index;
    return mask;
}

void read_value(Layer& layer, const Data& data, const Reader&) {
    layer.index = matrix().index_of(data);
}

void read_value(LayerMask& mask, const Data& data, const Reader&) {
    mask.bits = 0;
    for (const Data& name : data.as_list()) mask.bits |= 1u << matrix().index_of(name);
}

Data write_value(Layer layer) {
    return Data::plain(matrix().names[layer.index]);
}

Data write_value(LayerMask mask) {
    Data names = Data::list();
    // Bits beyond the last name are dropped, so a mask with all 32 bits set is written as the full
    // list of names.
    for (Layer layer; layer.index < matrix().names.size(); ++layer.index)
        if (mask.has(layer)) names.items.push_back(write_value(layer));
    return names;
}

} // namespace engine
