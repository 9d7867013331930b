#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The frame loop's lists: every live component, and for each frame step the live components that
// take it. A component whose step is the default one leaves that step's list the first time it
// runs, so that the loop streams over the components that do work.
enum class ComponentPass : std::uint8_t { Live, FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kComponentPasses = 4;

// Components in the order they were added. Removing one leaves a hole that compact() closes, so
// components may come and go while the list is walked.
class ComponentList {
public:
    explicit ComponentList(ComponentPass pass) : pass_(pass) {}

    void add(Component& component);
    // Does nothing for a component not in the list.
    void remove(Component& component);
    // Closes the holes; not while the list is walked.
    void compact();

    std::size_t count() const noexcept { return count_; }
    // Up to the size when a walk began; null where a component left.
    std::size_t size() const noexcept { return items_.size(); }
    Component* operator[](std::size_t i) const noexcept { return items_[i]; }

private:
    std::uint32_t& slotOf(Component& component) const;

    ComponentPass pass_;
    std::vector<Component*> items_;
    std::size_t count_ = 0;
};

}  // namespace engine
