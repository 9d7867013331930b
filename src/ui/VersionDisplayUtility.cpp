/*
 * Builds a canvas and a text object at run time and pins the version label to one corner of the
 * screen. ShowAppVersion takes the canvas from makeCanvas, styles the text with the loaded font
 * and the configured corner, then hangs it under the canvas and places its rectangle. Each call
 * creates new objects, so a second call adds a second label.
 */
#include "src/ui/VersionDisplayUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "src/common/VESKCam.h"
#include "src/config/ProductConfig.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface::UI {

namespace {

constexpr const char* kOutlineMaterial = "Fonts & Materials/LiberationSans SDF - Outline";

// Pairs the text alignment with the matching anchor, so the text hugs the same corner as its
// rectangle. Anchors run from {0, 0} at the bottom left to {1, 1} at the top right.
struct Corner {
    engine::TextAlignmentOptions alignment;
    engine::Vector2 anchor;
};

Corner cornerOf(VersionDisplayAlignment alignment) {
    switch (alignment) {
        case VersionDisplayAlignment::TopLeft:
            return {engine::TextAlignmentOptions::TopLeft, {0, 1}};
        case VersionDisplayAlignment::BottomLeft:
            return {engine::TextAlignmentOptions::BottomLeft, {0, 0}};
        case VersionDisplayAlignment::BottomRight:
            return {engine::TextAlignmentOptions::BottomRight, {1, 0}};
        // TopRight shares the default branch, so a value outside the enumeration also lands there.
        case VersionDisplayAlignment::TopRight:
        default:
            return {engine::TextAlignmentOptions::TopRight, {1, 1}};
    }
}

VersionDisplayAlignment configuredAlignment() {
    const auto config = ProductConfig::getInstance();
    // Without a product configuration the label goes to the bottom right, not to the top right
    // fallback of cornerOf.
    return config ? config->versionDisplayAlignment : VersionDisplayAlignment::BottomRight;
}

engine::Canvas& makeCanvas() {
    auto& canvas = engine::SceneObject::create("VersionCanvas").addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    if (const auto cam = Common::VESKCam::Instance()) {
        canvas.setWorldCamera(cam->getComponent<engine::Camera>());
    }
    // The last sorting layer combined with a high order keeps the label on top; back() needs at
    // least one layer to exist.
    canvas.setSortingLayerName(engine::SortingLayers::current().names().back());
    canvas.setSortingOrder(9999);
    return canvas;
}

}  // namespace

void VersionDisplayUtility::ShowAppVersion() {
    engine::Canvas& canvas = makeCanvas();
    engine::SceneObject& object = engine::SceneObject::create("VersionText");
    auto& text = object.addComponent<engine::UiText>();
    engine::TextStyle style = text.style();
    style.font = engine::Font::load(engine::Font::kDefaultPath);
    if (!style.font) {
        Common::Logging::VESKLogger::LogError("Font asset not found!");
        // Removes the text object made above, so no unstyled label stays in the scene.
        object.destroyImmediate();
        return;
    }
    const Corner corner = cornerOf(configuredAlignment());
    style.fontSize = 20;
    style.outlineWidth = 0.24f;
    style.alignment = corner.alignment;
    text.setStyle(style);
    text.setRaycastTarget(false);
    // The outline material is optional: if it does not load, the text keeps the material it has.
    if (auto material = engine::RenderAssets::instance().loadMaterial(kOutlineMaterial)) {
        text.setMaterial(material);
    }
    text.setText("v" + engine::Application::version());
    object.setParent(&canvas.sceneObject(), false);
    auto& rect = object.getOrAddComponent<engine::RectTransform>();
    // Equal anchors give the rectangle a fixed size, and a pivot on the same corner makes it grow
    // inwards. At the bottom right, {1, 0}, it covers 240 units to the left of the corner and 30
    // above it.
    rect.setAnchors(corner.anchor, corner.anchor);
    rect.setPivot(corner.anchor);
    rect.setAnchoredPosition({0, 0});
    rect.setSizeDelta({240, 30});
}

}  // namespace VeskUtils::Interface::UI
