#include "engine/physics/step/contacts.h"

namespace engine::physics {
namespace {

void tell(Collider& own, Contacts::Callback callback, Collider& other) {
    const auto& components = own.object().components();
    // By index, since a callback may add a component.
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (component.enabled()) component.guarded([&] { (component.*callback)(other); });
    }
}

} // namespace

bool Contacts::Contact::still_on() const {
    return first && second && stints == std::pair(first->stint(), second->stint());
}

void Contacts::add(Collider& one, Collider& other) {
    if (one.stint() > other.stint()) return add(other, one);
    present_.push_back({{one.stint(), other.stint()}, one, other});
}

void Contacts::report(Callback begin, Callback stay) {
    std::ranges::sort(present_, {}, &Contact::stints);
    present_.erase(std::ranges::unique(present_, {}, &Contact::stints).begin(), present_.end());
    for (const Contact& contact : present_) {
        const bool known = std::ranges::binary_search(previous_, contact.stints, {}, &Contact::stints);
        const Callback callback = known ? stay : begin;
        if (!callback || !contact.still_on()) continue;
        // Both sides hear of a contact, even when the first one's answer is to switch itself off.
        tell(*contact.first, callback, *contact.second);
        tell(*contact.second, callback, *contact.first);
    }
    previous_.swap(present_);
    present_.clear();
}

} // namespace engine::physics
