#pragma once

#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

// While a tree is copied: each original object or component and its copy, so that references
// into the copied tree point into the copy.
class CopyContext {
public:
    void map(const Object* original, Object* copy) { copies_[original] = copy; }
    Object* find(const Object* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
