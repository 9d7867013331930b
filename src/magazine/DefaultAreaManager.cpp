/*
 * Loads the area metadata of a spread and builds scene objects from it. LoadPageMetadata removes
 * the previous areas and parses the new file, but creates nothing; the caller passes its result to
 * CreatePageAreas. CreatePageArea records what it makes in _pageAreas, the list Clear later
 * destroys from.
 */
#include "src/magazine/DefaultAreaManager.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface::VirtualRevista::Areas {

using Common::Logging::VESKLogger;
using Metadata::VirtualRevistArea;
using Metadata::VirtualRevistAreas;

void DefaultAreaManager::describe(engine::Fields<DefaultAreaManager>& fields) {
    fields.field("JsonPath", &DefaultAreaManager::JsonPath);
}

std::optional<VirtualRevistAreas> DefaultAreaManager::LoadPageMetadata(int pageNumber) {
    // Clearing the lowest bit maps both pages of a spread to one file: 6 and 7 both read Page6.
    const int leftPage = pageNumber & ~1;
    VESKLogger::Log("[DefaultAreaManager]Loading metadata from page " + std::to_string(leftPage) +
                    "!");
    // The old areas go even when the new spread has no file.
    Clear();
    const std::string path = JsonPath + "/Page" + std::to_string(leftPage);
    const auto text = engine::Resources::loadText(path);
    if (!text) {
        VESKLogger::Log("[DefaultAreaManager]" + path + ".json not exits!");
        return std::nullopt;
    }
    auto areas = VirtualRevistAreas::FromJson(*text, [&path](const std::string& message) {
        VESKLogger::LogWarning(path + ": " + message);
    });
    if (!areas) {
        VESKLogger::LogError("[DefaultAreaManager]Could not load metadata from page " +
                             std::to_string(leftPage));
    }
    return areas;
}

void DefaultAreaManager::Clear() {
    for (const auto& area : _pageAreas) {
        // An area whose object was already destroyed elsewhere leaves an empty reference here.
        if (area) {
            area->sceneObject().destroy();
        }
    }
    _pageAreas.clear();
}

std::vector<engine::Ref<ClickablePageArea>> DefaultAreaManager::CreatePageAreas(
    const VirtualRevistAreas& areaCollection) {
    // Areas that could not be made are left out, so positions here need not match those in the
    // collection.
    std::vector<engine::Ref<ClickablePageArea>> created;
    for (const VirtualRevistArea& area : areaCollection.Areas()) {
        if (auto made = CreatePageArea(area)) {
            created.push_back(std::move(made));
        }
    }
    return created;
}

engine::Ref<ClickablePageArea> DefaultAreaManager::CreatePageArea(const VirtualRevistArea& area) {
    engine::SceneObject& object = engine::SceneObject::create("ClickableArea_" + area.Metadata());
    auto& clickable = object.addComponent<ClickablePageArea>();
    if (!clickable.InitArea(area.Rect(), area.Metadata())) {
        // The object exists before InitArea can refuse the rectangle, so a refusal must remove it
        // or an empty object would stay in the scene.
        object.destroy();
        return nullptr;
    }
    _pageAreas.emplace_back(clickable);
    return clickable;
}

}  // namespace VeskUtils::Interface::VirtualRevista::Areas
