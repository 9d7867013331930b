#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"
#include "src/navigation/IElement.h"

namespace VeskUtils::Interface::CapitolInterface {

// A lesson or game on the chapter map. With tryToResolve it takes its type, collider and number
// from its object's name on its first frame.
class Element final : public engine::Component, public IElement {
public:
    static void describe(engine::Fields<Element>& fields);

    CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ElementID; }
    bool isSameElementMetadata(const IElement* b) const override {
        return b && b->getElementID() == ElementID && b->getElementType() == type;
    }

    CapElementType type = CapElementType::LESSON;
    int ElementID = 0;
    bool tryToResolve = false;

    // Gives the object the collider its type is clicked through.
    void addColliderForType();

protected:
    void update() override;

private:
    void resolveFromName();
};

}  // namespace VeskUtils::Interface::CapitolInterface
