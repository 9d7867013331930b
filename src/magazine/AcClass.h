#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

// A marker component of the authoring scene, with nothing of its own.
class AcClass final : public engine::Component {
public:
    static void describe(engine::Fields<AcClass>&) {}
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
