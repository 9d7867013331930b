/*
 * Ties the scene file name "TextMesh" to its class in the shared registry.
 */
#include "engine/text/RegisterTextComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/TextMesh.h"

namespace engine {

void registerTextComponents() {
    ComponentRegistry::instance().add<TextMesh>("TextMesh");
}

}  // namespace engine
