#pragma once

#include "engine/physics/collider.h"

namespace engine::physics {

/// Remembers which colliders touch from step to step, and tells their objects.
class Contacts {
public:
    using Callback = void (Component::*)(Collider&);

    /// Notes a contact of this step. Noting it twice is harmless.
    void add(Collider& one, Collider& other);
    /// Reports this step's contacts to both sides, in the order in which the colliders came on. `stay` may be null.
    void report(Callback begin, Callback stay);

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> stints;
        Ref<Collider> first, second;

        bool still_on() const;
    };

    std::vector<Contact> present_, previous_;
};

} // namespace engine::physics
