/*
 * Answers questions about a built frame: whose a command is, which layer it is in, what it covers
 * on screen and in which order all are drawn.
 */
#include "engine/render/RenderFrame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/BoundingRect.h"
#include "engine/render/SortingLayers.h"

namespace engine {

std::string DrawCommand::ownerPath() const {
    Component* c = owner.get();
    return c ? c->sceneObject().path() : std::string();
}

std::string DrawCommand::layerName() const {
    return SortingLayers::current().name(layer);
}

Rect DrawCommand::screenBounds() const {
    return boundingRect(corners);
}

std::vector<const DrawCommand*> RenderFrame::commands() const {
    std::vector<const DrawCommand*> all;
    for (const CameraPass& pass : passes) {
        for (const DrawCommand& c : pass.commands) {
            // Points into the frame's own vectors, so the result holds only while the frame lives
            // and they stay unchanged.
            all.push_back(&c);
        }
    }
    for (const DrawCommand& c : overlay) {
        all.push_back(&c);
    }
    return all;
}

}  // namespace engine
