#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// Opens the publisher's page of the application store in the system's browser.
class PlayStoreButton final : public engine::Component {
public:
    static void describe(engine::Fields<PlayStoreButton>&) {}

protected:
    void start() override;
};

}  // namespace VeskUtils::Interface
