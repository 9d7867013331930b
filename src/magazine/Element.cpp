/*
 * Gives a chapter map object its type, number and collider. When tryToResolve is set, the first
 * update reads them from the object's name and clears the flag. addColliderForType is also public;
 * it goes by the current type, so set that first.
 */
#include "src/magazine/Element.h"

#include <algorithm>
#include <cctype>

#include "engine/core/AsciiText.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::CapitolInterface {
namespace {

// Only the text is lowered, so part must be passed in lower case.
bool containsIgnoringCase(const std::string& text, const char* part) {
    return engine::toLowerAscii(text).find(part) != std::string::npos;
}

}  // namespace

void Element::describe(engine::Fields<Element>& fields) {
    // "type" names the component in scene files.
    fields.field("elementType", &Element::type)
        .field("ElementID", &Element::ElementID)
        .field("tryToResolve", &Element::tryToResolve);
}

void Element::update() {
    if (tryToResolve) {
        resolveFromName();
    }
}

void Element::addColliderForType() {
    // A collider made for a sprite covers the sprite, so the whole picture takes the click.
    const auto* renderer = sceneObject().getComponent<engine::SpriteRenderer>();
    const engine::Sprite* sprite = renderer ? renderer->sprite() : nullptr;
    // Without a sprite the collider falls back to a unit square centred on the object.
    const engine::Rect area = sprite ? sprite->bounds() : engine::Rect{-0.5f, -0.5f, 1, 1};
    if (type == CapElementType::LESSON) {
        auto& box = sceneObject().getOrAddComponent<engine::BoxCollider2D>();
        box.setSize({area.width, area.height});
        box.setOffset(area.center());
    } else {
        auto& circle = sceneObject().getOrAddComponent<engine::CircleCollider2D>();
        // The longer side sets the circle: a sprite of 4 by 2 gets radius 2.
        circle.setRadius(std::max(area.width, area.height) / 2);
        circle.setOffset(area.center());
    }
}

void Element::resolveFromName() {
    const std::string& name = sceneObject().name();
    // The lesson words are tested first, so a name with both "lesson" and "game" becomes a lesson.
    // A name with none of the words keeps its type and gets no collider here.
    if (containsIgnoringCase(name, "lesson") || containsIgnoringCase(name, "part")) {
        type = CapElementType::LESSON;
        addColliderForType();
    } else if (containsIgnoringCase(name, "game") || containsIgnoringCase(name, "joc")) {
        type = CapElementType::GAME;
        addColliderForType();
    }
    // The cast matters because isdigit is undefined for negative char values. Just the last
    // character is read: "Game7" gives 7, and a name without a final digit keeps its ElementID.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
        ElementID = name.back() - '0';
    }
    tryToResolve = false;
}

}  // namespace VeskUtils::Interface::CapitolInterface
