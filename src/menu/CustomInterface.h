#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// The main menu of a product without a magazine: game buttons, and the site and store links
// placed either side of the middle.
class CustomInterface final : public engine::Component {
public:
    static void describe(engine::Fields<CustomInterface>& f);

    engine::Ref<engine::SceneObject> _siteButton;
    engine::Ref<engine::SceneObject> _playStoreButton;

protected:
    void start() override;
};

}  // namespace VeskUtils::Interface
