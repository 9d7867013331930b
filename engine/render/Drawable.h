#pragma once

#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

// The items of one frame, in the order they were submitted.
class DrawList {
public:
    void add(DrawItem item) { items_.push_back(std::move(item)); }
    const std::vector<DrawItem>& items() const noexcept { return items_; }
    void clear() noexcept { items_.clear(); }

private:
    std::vector<DrawItem> items_;
};

// Something that draws: it registers with the RenderSystem while it is enabled and is asked for
// its items once per frame, in the draw phase.
class Drawable {
public:
    virtual void submit(DrawList& list) = 0;

protected:
    ~Drawable() = default;
};

}  // namespace engine
