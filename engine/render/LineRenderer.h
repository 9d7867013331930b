#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Colored.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through points, of one width and colour, drawn as a band of quads with square ends.
// Points are world positions, or positions in the object's space when `useWorldSpace` is off; a
// loop also joins the last point to the first.
class LineRenderer final : public Renderer, public Colored {
public:
    static void describe(Fields<LineRenderer>& f);

    const std::vector<Vector3>& positions() const noexcept { return positions_; }
    void setPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    std::size_t positionCount() const noexcept { return positions_.size(); }
    // Fails for an index outside the points.
    Vector3 getPosition(std::size_t index) const;
    void setPosition(std::size_t index, Vector3 position);

    float width() const noexcept { return width_; }
    void setWidth(float width) noexcept { width_ = width; }
    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }
    bool useWorldSpace() const noexcept { return worldSpace_; }
    void setUseWorldSpace(bool world) noexcept { worldSpace_ = world; }
    bool loop() const noexcept { return loop_; }
    void setLoop(bool loop) noexcept { loop_ = loop; }

    Rect bounds() const override;
    void submit(DrawList& list) override;

private:
    std::vector<Vector3> worldPoints() const;

    std::vector<Vector3> positions_;
    float width_ = 0.1f;
    Color color_ = Color::white();
    bool worldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
