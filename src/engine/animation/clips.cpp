/*
 * Samples keyed animation at a given time and carries the result into a node. A curve blends
 * between the two keys around the time and writes one float, while a switch copies the value of
 * the latest key. Both prefer a described field, and without one fall back to the node's transform
 * or its active or enabled flag.
 */
#include "engine/animation/clips.h"

namespace engine {
namespace {

/// The first key that is still to come.
template <class Key> auto key_after(const std::vector<Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

vec3 transform_vector(const Node& node, Curve::Channel channel) {
    return channel == Curve::Channel::Position   ? node.local_position()
           : channel == Curve::Channel::Rotation ? node.local_rotation()
                                                 : node.local_scale();
}

/// Numbers, vectors and colours are all plain rows of floats.
float& number_in(const Field& field, const Node& node, int axis) {
    // The field must be a row of floats longer than `axis`: axis 2 lies 8 bytes in.
    return *reinterpret_cast<float*>(static_cast<char*>(field.in(&node)) + axis * sizeof(float));
}

} // namespace

float Curve::at(float time) const {
    const auto to = key_after(keys, time);
    if (to == keys.begin()) return to->value;
    const Key& from = to[-1];
    if (to == keys.end()) return from.value;
    // Here from.time <= time < to->time, so the divisor is above zero even where keys share a
    // time. With keys at 1 and 3, a time of 1.5 hands 0.25 to the later key's ease.
    return blend(from.value, to->value, eased(to->ease, (time - from.time) / (to->time - from.time)));
}

float Curve::read(const Node& node) const {
    return field ? number_in(*field, node, axis) : transform_vector(node, channel)[axis];
}

void Curve::write(Node& node, float value) const {
    if (field) {
        number_in(*field, node, axis) = value;
        return;
    }
    vec3 vector = transform_vector(node, channel);
    // The exchange puts the new number in and hands back the old; when they are equal, no setter
    // runs.
    if (std::exchange(vector[axis], value) == value) return;
    if (channel == Channel::Position)
        node.set_local_position(vector);
    else if (channel == Channel::Rotation)
        node.set_local_rotation(vector);
    else
        node.set_local_scale(vector);
}

void Switch::apply(Node& node, float time) const {
    const auto next = key_after(keys, time);
    // Before the first key, that key's value already holds.
    const void* value = (next == keys.begin() ? next : next - 1)->value.data();
    if (field)
        field->type->copy(field->in(&node), value);
    else if (&node == &node.object())
        node.set_active(*static_cast<const bool*>(value));
    else
        static_cast<Component&>(node).set_enabled(*static_cast<const bool*>(value));
}

const Clip* Clips::find(std::string_view name) const {
    if (!list) return nullptr;
    const auto found = std::ranges::find(*list, name, &Clip::name);
    return found == list->end() ? nullptr : &*found;
}

} // namespace engine
