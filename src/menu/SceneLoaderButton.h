#pragma once

#include <string>

#include "engine/scene/Fields.h"
#include "src/ui/InterfaceButton.h"

namespace VeskUtils::Interface {

// A menu button that loads one scene through the navigator: `sceneToLoad`, or, when that is
// blank, the scene named like the button's object.
class SceneLoaderButton final : public InterfaceButton {
public:
    static void describe(engine::Fields<SceneLoaderButton>& fields);

    std::string sceneToLoad;
    bool validate = false;

protected:
    void start() override;
};

}  // namespace VeskUtils::Interface
