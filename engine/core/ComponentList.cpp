/*
 * Holds one frame pass's components in an array, with each one's index stored in the component, so
 * adding and removing search nothing. Removal leaves a null hole and moves no other entry; compact
 * closes the holes.
 */
#include "engine/core/ComponentList.h"

#include "engine/core/Component.h"

namespace engine {

std::uint32_t& ComponentList::slotOf(Component& component) const {
    return component.slots_[static_cast<std::size_t>(pass_)];
}

void ComponentList::add(Component& component) {
    std::uint32_t& slot = slotOf(component);
    if (slot != Component::kNoSlot) {
        return;
    }
    slot = static_cast<std::uint32_t>(items_.size());
    items_.push_back(&component);
    ++count_;
}

void ComponentList::remove(Component& component) {
    std::uint32_t& slot = slotOf(component);
    if (slot == Component::kNoSlot) {
        return;
    }
    items_[slot] = nullptr;
    slot = Component::kNoSlot;
    --count_;
}

void ComponentList::compact() {
    if (count_ == items_.size()) {
        return;
    }
    // Writing never overtakes reading, so this works in place: A, null, B becomes A, B, and B's
    // slot goes from 2 to 1.
    std::size_t next = 0;
    for (Component* c : items_) {
        if (c) {
            slotOf(*c) = static_cast<std::uint32_t>(next);
            items_[next++] = c;
        }
    }
    items_.resize(next);
}

}  // namespace engine
