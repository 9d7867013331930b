/*
 * Turns a list of points into one flat quad per segment and works out the rectangle around them.
 * Drawing and bounds both start from the same world points, so the choice of space and the closing
 * of a loop affect them alike.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/render/BoundingRect.h"

namespace engine {

void LineRenderer::describe(Fields<LineRenderer>& f) {
    f.inherit<Renderer>()
        .field("positions", &LineRenderer::positions_)
        .field("width", &LineRenderer::width_)
        .field("color", &LineRenderer::color_)
        .field("useWorldSpace", &LineRenderer::worldSpace_)
        .field("loop", &LineRenderer::loop_);
}

Vector3 LineRenderer::getPosition(std::size_t index) const {
    if (index >= positions_.size()) {
        throw ArgumentOutOfRangeError("index");
    }
    return positions_[index];
}

void LineRenderer::setPosition(std::size_t index, Vector3 position) {
    if (index >= positions_.size()) {
        throw ArgumentOutOfRangeError("index");
    }
    positions_[index] = position;
}

std::vector<Vector3> LineRenderer::worldPoints() const {
    std::vector<Vector3> points;
    for (const Vector3& p : positions_) {
        points.push_back(worldSpace_ ? p : transform().transformPoint(p));
    }
    // Repeating the first point adds the closing segment. Two points are left alone, as closing
    // them would draw the same segment twice.
    if (loop_ && points.size() > 2) {
        points.push_back(points.front());
    }
    return points;
}

Rect LineRenderer::bounds() const {
    const auto points = worldPoints();
    if (points.empty()) {
        // Without points the bounds shrink to the object's position.
        const Vector3 at = transform().position();
        return {at.x, at.y, 0, 0};
    }
    const Rect r = boundingRect(points);
    // Points from x = 0 to 4 with width 2 give a rectangle from -1 to 5, which covers the square
    // ends too.
    const float h = width_ / 2;
    return {r.x - h, r.y - h, r.width + width_, r.height + width_};
}

void LineRenderer::submit(DrawList& list) {
    const auto points = worldPoints();
    const float h = width_ / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 from = points[i - 1];
        const Vector3 to = points[i];
        const Vector3 along = (to - from).normalized();
        // A zero direction would collapse the quad, and the negated test also skips a NaN width.
        if (along == Vector3{} || !(width_ > 0)) {
            continue;
        }
        // Square ends reach half the width past each point, so corners close.
        const Vector3 side = Vector3{-along.y, along.x, 0} * h;
        const Vector3 start = from - along * h;
        const Vector3 end = to + along * h;
        DrawItem item;
        // From (0, 0) to (4, 0) with width 2 the corners are (-1, -1), (5, -1), (5, 1) and (-1,
        // 1).
        item.corners = {start - side, end - side, end + side, start + side};
        item.color = color_;
        stamp(item);
        list.add(std::move(item));
    }
}

}  // namespace engine
