#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "src/magazine/ClickablePageArea.h"
#include "src/magazine/DefaultAreaManager.h"
#include "src/magazine/VirtualRevista.h"

namespace VeskUtils::Interface::VirtualRevista::Assets {

// Follows the reader: on every spread change it has the area manager make the spread's areas;
// hovering one previews its detail image, clicking one opens it in the reader's detail view.
class AreaLoader final : public engine::Component {
public:
    static void describe(engine::Fields<AreaLoader>& fields);

    engine::Ref<VirtualRevista> revista;
    engine::Ref<Areas::DefaultAreaManager> areaManager;
    engine::Ref<engine::SceneObject> gameCloseButton;

    const std::vector<engine::Ref<Areas::ClickablePageArea>>& pageAreas() const {
        return _pageAreas;
    }

    void OnPageChanged(int pageNumber);
    void OnDetailedViewToggled(bool isActive);
    void HandleAreaClick(const std::string& metadata);
    void HandleAreaHover(const std::string& metadata);
    void HandleAreaExit();

protected:
    void start() override;
    void onDestroy() override;

private:
    // The area's detail image: from the reader's atlas, or the resource
    // <scene name in lower case>/<metadata>.
    engine::Ref<engine::Sprite> GetSprite(const std::string& metadata);
    void forgetAreas();
    void releaseSprites();

    engine::Ref<engine::SpriteRenderer> previewRenderer;
    engine::Ref<engine::SceneObject> previewHolder;
    engine::Ref<engine::SceneObject> detailedHolder;
    engine::Ref<engine::SceneObject> pageNumberField;
    std::vector<engine::Ref<Areas::ClickablePageArea>> _pageAreas;
    // Detail images loaded from the resources for the current spread's areas.
    std::vector<engine::Ref<engine::Sprite>> _loaded;
    engine::Ref<VirtualRevista> _subscribed;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Assets
