#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// Opens `url` (the publisher's site unless the scene names another) in the system's browser.
class SiteButton final : public engine::Component {
public:
    static void describe(engine::Fields<SiteButton>& fields);

    std::string url;

protected:
    void awake() override;
    void start() override;
};

}  // namespace VeskUtils::Interface
