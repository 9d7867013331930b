/*
 * Turns a click on an object whose name starts with "cap" into a choice of game, kept in
 * GameSettings, and a load of the "Intro" scene. The start wires the click in one of two ways,
 * through a UI button or through mouse events, and both end in the same handler. The object's name
 * carries the data, so renaming it in the scene changes which game opens.
 */
#include "src/menu/CustomInterfaceButton.h"

#include <string>

#include "engine/core/AsciiText.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "src/config/GameSettings.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/MouseEventSystem.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

void CustomInterfaceButton::start() {
    if (auto* button = getComponent<engine::Button>()) {
        // The callback holds a Ref and tests it, so a click that comes after this component is
        // gone does nothing.
        button->onClick.add([self = engine::Ref<CustomInterfaceButton>(this)] {
            if (self) {
                self->ButtonEventSystem(&self->sceneObject(),
                                        VeskUtils::Events::MouseEventType::CLICK);
            }
        });
    } else {
        // The states must be taken before the appear animation, which works on _normalState.
        takeStates();
        sceneObject().getOrAddComponent<VeskUtils::Events::MouseEventSystem>().MouseEvent.add(
            *this, &CustomInterfaceButton::ButtonEventSystem);
        if (sceneObject().name().starts_with("cap")) {
            playAppear();
        }
    }
    VeskUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void CustomInterfaceButton::takeStates() {
    auto& transform = sceneObject().transform();
    // Child order decides the roles: the first is the normal look, the second the hover look. A
    // missing child leaves its reference null and costs a warning, not a failure.
    _normalState = transform.childCount() > 0 ? &transform.child(0).sceneObject() : nullptr;
    _overState = transform.childCount() > 1 ? &transform.child(1).sceneObject() : nullptr;
    if (!_normalState) {
        engine::Console::warning("Normal state game object not found!");
    } else if (!_overState) {
        engine::Console::warning("Over state game object not found!");
    }
}

void CustomInterfaceButton::playAppear() {
    if (!_normalState) {
        return;
    }
    if (auto* sprite = _normalState->getComponent<engine::SpriteRenderer>()) {
        engine::Color color = sprite->color();
        // Starting from alpha 0 lets the fade run from invisible to opaque. Both tweens last 0.25,
        // so the fade and the rise end together.
        color.a = 0.0f;
        sprite->setColor(color);
        engine::Tweens::fade(*sprite, 1.0f, 0.25f);
    }
    auto& transform = _normalState->transform();
    engine::Vector3 position = transform.localPosition();
    // The picture starts half a unit low and rises to local y 0, whatever height the scene gave
    // it.
    position.y = -0.5f;
    transform.setLocalPosition(position);
    engine::Tweens::localMoveY(transform, 0.0f, 0.25f).setEase(engine::Ease::OutExpo);
}

void CustomInterfaceButton::ButtonEventSystem(engine::Ref<engine::SceneObject> target,
                                              VeskUtils::Events::MouseEventType type) {
    if (type != VeskUtils::Events::MouseEventType::CLICK || !target ||
        !target->name().starts_with("cap")) {
        return;
    }
    const std::string name(engine::trimWhitespace(sceneObject().name()));
    try {
        // With chapter 2 and game 3 in the name, Intro becomes "c2i3". A name that can't be parsed
        // throws here, before Intro or Game is changed, so the earlier choice stays whole.
        const auto [chapter, game] = GameSettings::GetIntsFromString(name);
        GameSettings::Intro = "c" + std::to_string(chapter) + "i" + std::to_string(game);
    } catch (const engine::FormatError&) {
        engine::Console::warning("A game button needs a chapter and a game in its name: " + name);
        return;
    }
    // Game keeps the trimmed name, which the intro scene later loads as a scene name.
    GameSettings::Game = name;
    Navigation::Navigator::getInstance().LoadLevel("Intro");
}

}  // namespace VeskUtils::Interface
