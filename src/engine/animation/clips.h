#pragma once

#include "engine/scene/describe.h"
#include "engine/tween/ease.h"

namespace engine {

/// One number of an object or a component, keyed over time.
struct Curve {
    enum class Channel { Position, Rotation, Scale, Field };
    struct Key {
        float time, value;
        Ease ease; ///< of the way to this key
    };

    int target = 0; ///< index into `Clips::targets`
    Channel channel = Channel::Field;
    const Field* field = nullptr;
    int axis = 0;
    std::vector<Key> keys;

    float at(float time) const;
    float read(const Node& node) const;
    void write(Node& node, float value) const;
};

/// A flag, picture, text or the like, which jumps from key to key.
struct Switch {
    struct Key {
        float time;
        Value value;
    };

    int target = 0;
    const Field* field = nullptr; ///< none for an object's active flag or a component's enabled flag
    std::vector<Key> keys;

    void apply(Node& node, float time) const;
};

struct Clip {
    struct Cue {
        float time;
        int event; ///< index into `Clips::events`
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next; ///< the clip that follows by itself, if any
    float next_fade = 0;
    std::vector<Curve> curves;
    std::vector<Switch> switches;
    std::vector<Cue> cues; ///< in order of time
};

/// The clips of a file in content/animations, bound to one figure's objects when its template is loaded.
/// Clones share the keys, and have targets and events of their own.
struct Clips {
    std::shared_ptr<const std::vector<Clip>> list;
    List<Ref<Node>> targets;
    List<Event> events;

    const Clip* find(std::string_view name) const;
};

template <> const ValueType& value_type<Clips>();

} // namespace engine
