/*
 * Shows a TextBlock in the scene. refresh gathers the fields into a TextStyle and passes it to the
 * block with the current resolution; submit, linkAt and lineCount call it first, so they work on
 * an up-to-date layout.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/BoundingRect.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnitWithoutCamera = 100;

float pixelsPerUnit(const Transform& transform) {
    const Camera* camera = Camera::main();
    // The orthographic size is half the visible height: 1080 pixels at size 5 give 108 pixels per
    // unit.
    const float ppu = camera ? camera->pixelRect().height / (2 * camera->orthographicSize())
                             : kPixelsPerUnitWithoutCamera;
    const Vector3 scale = transform.lossyScale();
    // The larger scale decides, so stretched text stays sharp along its longer axis.
    return ppu * std::max(std::abs(scale.x), std::abs(scale.y));
}

}  // namespace

void TextMesh::describe(Fields<TextMesh>& f) {
    f.inherit<Renderer>()
        .field("text", &TextMesh::text_)
        .field("font", &TextMesh::font_)
        .field("fontSize", &TextMesh::fontSize_)
        .field("color", &TextMesh::color_)
        .field("alignment", &TextMesh::alignment_)
        .field("size", &TextMesh::size_)
        .field("enableWordWrapping", &TextMesh::wordWrap_)
        .field("outlineWidth", &TextMesh::outlineWidth_)
        .field("outlineColor", &TextMesh::outlineColor_);
}

// May be null when the default font cannot be loaded; the block then has no lines.
Font* TextMesh::font() const {
    return font_ ? font_.get() : Font::load(Font::kDefaultPath).get();
}

TextStyle TextMesh::style() {
    TextStyle s;
    s.font = font();
    s.fontSize = fontSize_ * kUnitsPerFontSize;
    s.alignment = alignment_;
    s.wordWrap = wordWrap_;
    const Material* material = sharedMaterial();
    // A positive width on the component wins over the material's.
    s.outlineWidth =
        outlineWidth_ > 0 || !material ? outlineWidth_ : material->getFloat("_OutlineWidth");
    s.outlineColor = outlineColor_;
    return s;
}

void TextMesh::refresh() {
    block_.update(text_, style(), size_, pixelsPerUnit(transform()));
}

std::optional<std::string> TextMesh::linkAt(Vector2 screenPoint, const Camera& camera) {
    refresh();
    // The depth of the text's position, needed to turn the screen point back into a world point
    // level with the text.
    const float distance = camera.worldToScreenPoint(transform().position()).z;
    const Vector3 world = camera.screenToWorldPoint({screenPoint.x, screenPoint.y, distance});
    const Vector3 local = transform().inverseTransformPoint(world);
    return block_.linkAt({local.x, local.y});
}

std::size_t TextMesh::lineCount() {
    refresh();
    return block_.lineCount();
}

// Does not refresh, so it gives the bounds of the last layout. Placing the rectangle first and
// bounding its corners accounts for rotation.
Rect TextMesh::bounds() const {
    const Rect local = block_.textBounds();
    DrawItem probe;
    probe.place(transform().localToWorldMatrix(), local);
    return boundingRect(probe.corners);
}

void TextMesh::submit(DrawList& list) {
    refresh();
    DrawItem base;
    stamp(base);
    block_.submit(list, base, transform().localToWorldMatrix(), color_);
}

}  // namespace engine
