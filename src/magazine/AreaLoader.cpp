/*
 * Connects the magazine reader to the clickable areas of the spread it shows. A page change loads
 * that spread's metadata, drops the old areas and images, and hooks the hover, exit and click
 * handlers to the new areas. Hovering fills the preview frame; a click hands the image to the
 * reader, whose detail event comes back here to switch the surrounding controls. Images loaded as
 * single resources are collected in one list and unloaded at the next page change or on
 * destruction.
 */
#include "src/magazine/AreaLoader.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderAssets.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface::VirtualRevista::Assets {

using Common::Logging::VESKLogger;

void AreaLoader::describe(engine::Fields<AreaLoader>& fields) {
    fields.field("revista", &AreaLoader::revista)
        .field("areaManager", &AreaLoader::areaManager)
        .field("gameCloseButton", &AreaLoader::gameCloseButton);
}

// Without a reader nothing is wired and the component stays idle. The preview objects and the page
// field are taken from the reader once, here.
void AreaLoader::start() {
    if (!revista) {
        return;
    }
    previewHolder = revista->previewFrame;
    previewRenderer = revista->previewImage;
    detailedHolder = revista->detailViewHolder;
    if (revista->pageNumberField) {
        // The parent of the number field is kept, so whatever else sits under that parent is
        // hidden and shown with it.
        pageNumberField = revista->pageNumberField->sceneObject().parent();
    }
    revista->PageChanged.add(*this, &AreaLoader::OnPageChanged);
    revista->DetailedViewEnabled.add(*this, &AreaLoader::OnDetailedViewToggled);
    // Remembers which reader got the handlers, because revista is a public field that can be
    // reassigned; onDestroy must remove them from this one.
    _subscribed = revista;
    // A reader that started first has shown its first spread already.
    if (revista->isInitialized()) {
        OnPageChanged(revista->CurrentPageNumber());
    }
}

void AreaLoader::onDestroy() {
    if (_subscribed) {
        _subscribed->PageChanged.remove(*this, &AreaLoader::OnPageChanged);
        _subscribed->DetailedViewEnabled.remove(*this, &AreaLoader::OnDetailedViewToggled);
    }
    releaseSprites();
}

void AreaLoader::OnPageChanged(int) {
    if (!revista || !areaManager) {
        return;
    }
    // The argument is ignored and the page is read from the reader, so the direct call in start
    // and the event take the same path.
    const int page = revista->CurrentPageNumber();
    auto metadata = areaManager->LoadPageMetadata(page);
    // The manager has taken the old areas away; their images go with them.
    forgetAreas();
    // Done before the metadata check, so a page without metadata also gives up the previous
    // spread's images.
    releaseSprites();
    if (!metadata) {
        VESKLogger::LogWarning("No metadata found for page " + std::to_string(page));
        return;
    }
    _pageAreas = areaManager->CreatePageAreas(*metadata);
    for (const auto& area : _pageAreas) {
        area->OnAreaClick.add(*this, &AreaLoader::HandleAreaClick);
        area->OnAreaOver.add(*this, &AreaLoader::HandleAreaHover);
        area->OnAreaExit.add(*this, &AreaLoader::HandleAreaExit);
    }
}

// Takes the handlers off before the list is cleared, since afterwards there is no reference left
// here to reach those areas by.
void AreaLoader::forgetAreas() {
    for (const auto& area : _pageAreas) {
        if (area) {
            area->OnAreaClick.remove(*this, &AreaLoader::HandleAreaClick);
            area->OnAreaOver.remove(*this, &AreaLoader::HandleAreaHover);
            area->OnAreaExit.remove(*this, &AreaLoader::HandleAreaExit);
        }
    }
    _pageAreas.clear();
}

void AreaLoader::releaseSprites() {
    for (const auto& sprite : _loaded) {
        // The preview must let go of a sprite before it is unloaded, or it would go on drawing a
        // released image.
        if (previewRenderer && previewRenderer->sprite() == sprite.get()) {
            previewRenderer->setSprite(nullptr);
        }
        if (sprite) {
            engine::RenderAssets::instance().unload(*sprite);
        }
    }
    _loaded.clear();
}

// Only resource sprites enter _loaded. Atlas sprites belong to the reader's atlas and must stay
// out of it, because releaseSprites unloads what it finds there. A scene named "Magazine" and
// metadata "fox" give the path "magazine/fox".
engine::Ref<engine::Sprite> AreaLoader::GetSprite(const std::string& metadata) {
    if (revista && revista->useAtlas) {
        const auto& atlas = revista->atlas();
        return atlas ? engine::Ref<engine::Sprite>(atlas->find(metadata)) : nullptr;
    }
    const std::string scene =
        engine::toLowerAscii(engine::Runtime::current().scenes().activeScene().name());
    auto sprite = engine::RenderAssets::instance().loadSprite(scene + "/" + metadata);
    if (sprite) {
        _loaded.push_back(sprite);
    }
    return sprite;
}

void AreaLoader::HandleAreaHover(const std::string& metadata) {
    if (revista && revista->detailsOpen()) {
        // Through the reader, so the page field and the close control come back with it.
        revista->CloseDetails();
        return;
    }
    if (previewHolder) {
        if (previewRenderer) {
            previewRenderer->setSprite(GetSprite(metadata));
        }
        previewHolder->setActive(true);
    }
}

void AreaLoader::HandleAreaExit() {
    if (previewHolder) {
        previewHolder->setActive(false);
    }
}

void AreaLoader::HandleAreaClick(const std::string& metadata) {
    if (_pageAreas.empty() || !revista) {
        return;
    }
    // The reader's own detail state turns navigation off and tells this loader, which then
    // quiets the areas and hides the page field and the close control.
    revista->ShowDetails(GetSprite(metadata));
}

// Runs for both opening and closing. While details are open the areas take no events; the overlay
// is cleared either way, so none stays lit from the hover that came before.
void AreaLoader::OnDetailedViewToggled(bool isActive) {
    if (gameCloseButton) {
        gameCloseButton->setActive(!isActive);
    }
    if (pageNumberField) {
        pageNumberField->setActive(!isActive);
    }
    if (isActive && previewHolder) {
        previewHolder->setActive(false);
    }
    for (const auto& area : _pageAreas) {
        if (area) {
            area->setCaptureEvents(!isActive);
            area->ShowOverlay(false);
        }
    }
}

}  // namespace VeskUtils::Interface::VirtualRevista::Assets
