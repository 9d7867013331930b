/*
 * Polls the watched keys on each update and turns their state into events, keeping a pressed flag
 * per key for isPressed. update runs check for the watched keys first and then for the mappings,
 * where a physical key is reported under the name of the watched one. getInstance creates the
 * monitor on demand, and onDestroy clears the shared reference so that a later call can make a new
 * one. Listeners run inside update, so it walks copies and stops once the monitor is gone.
 */
#include "src/input/KeyboardEventSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace VeskUtils::Events {
namespace {

engine::DuplicateKeyError duplicateKey(engine::KeyCode key) {
    return engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                     std::string(engine::keyCodeName(key)));
}

}  // namespace

KeyboardEventSystem& KeyboardEventSystem::getInstance() {
    if (!instance) {
        engine::SceneObject& host = engine::SceneObject::create(kObjectName);
        host.setHidden(true);
        instance = host.addComponent<KeyboardEventSystem>();
    }
    return *instance;
}

void KeyboardEventSystem::reset() {
    if (instance) {
        instance->sceneObject().destroyImmediate();
    }
}

void KeyboardEventSystem::onDestroy() {
    KeyBoardEvent.clear();
    // Only the registered monitor clears the reference; destroying another one must not unregister
    // it.
    if (instance == this) {
        instance.reset();
    }
}

void KeyboardEventSystem::addKey(engine::KeyCode keyCode) {
    // emplace tests and inserts in one step. A duplicate throws before keysToCheck is touched, so
    // the two containers keep holding the same keys.
    if (!_isPressed.emplace(keyCode, false).second) {
        throw duplicateKey(keyCode);
    }
    keysToCheck.push_back(keyCode);
}

void KeyboardEventSystem::addKey(std::span<const engine::KeyCode> keyCodes) {
    // A duplicate throws midway, and the keys before it stay added.
    for (const engine::KeyCode key : keyCodes) {
        addKey(key);
    }
}

void KeyboardEventSystem::addAllKeys() {
    for (const auto& key : engine::allKeyCodes()) {
        addKey(key.value);
    }
}

void KeyboardEventSystem::removeKey(engine::KeyCode keyCode) {
    _isPressed.erase(keyCode);
    std::erase(keysToCheck, keyCode);
}

void KeyboardEventSystem::addMap(engine::KeyCode originalKey, engine::KeyCode mappedKey) {
    if (_isPressed.contains(originalKey)) {
        engine::Console::warning("Mapping unsuccessfull, original key is akready monitored.");
    }
    if (!_isPressed.contains(mappedKey)) {
        engine::Console::warning("Mapping unsuccessfull, mapped key is not monitored");
        return;
    }
    if (std::any_of(map.begin(), map.end(),
                    [mappedKey](const auto& entry) { return entry.first == mappedKey; })) {
        throw duplicateKey(mappedKey);
    }
    map.emplace_back(mappedKey, originalKey);
}

void KeyboardEventSystem::removeMap(engine::KeyCode mappedKey) {
    std::erase_if(map, [mappedKey](const auto& entry) { return entry.first == mappedKey; });
}

bool KeyboardEventSystem::isPressed(engine::KeyCode keyCode) const {
    const auto mapping = std::find_if(
        map.begin(), map.end(), [keyCode](const auto& entry) { return entry.second == keyCode; });
    const engine::KeyCode watched = mapping != map.end() ? mapping->first : keyCode;
    if (const auto state = _isPressed.find(watched); state != _isPressed.end()) {
        return state->second;
    }
    if (mapping == map.end()) {
        engine::Console::warning(
            "You are trying to check that status of:" + std::string(engine::keyCodeName(keyCode)) +
            " but this key is not being monitored!");
    }
    return false;
}

void KeyboardEventSystem::update() {
    // Copies: listeners may add or remove keys and mappings while they are told.
    const std::vector<engine::KeyCode> keys = keysToCheck;
    for (const engine::KeyCode key : keys) {
        if (!check(key, key)) {
            return;
        }
    }
    const auto mappings = map;
    for (const auto& [mapped, original] : mappings) {
        if (!check(original, mapped)) {
            return;
        }
    }
}

bool KeyboardEventSystem::check(engine::KeyCode physical, engine::KeyCode reported) {
    // Empties when a listener destroys this monitor, so it is tested after each event, before any
    // member is used again.
    const engine::Ref<KeyboardEventSystem> self(this);
    const auto report = [&](KeyboardEventType type, bool pressed) {
        // The flag changes before the event goes out, so listeners that call isPressed see the new
        // state. The lookup keeps a key that was removed meanwhile from being added again.
        if (const auto state = _isPressed.find(reported); state != _isPressed.end()) {
            state->second = pressed;
        }
        KeyBoardEvent(type, reported);
        return static_cast<bool>(self);
    };
    if (engine::Input::getKeyDown(physical) && !report(KeyboardEventType::DOWN, true)) {
        return false;
    }
    if (engine::Input::getKeyUp(physical) && !report(KeyboardEventType::UP, false)) {
        return false;
    }
    if (engine::Input::getKey(physical)) {
        // Held: the state stays as it is.
        KeyBoardEvent(KeyboardEventType::PRESSED, reported);
        return static_cast<bool>(self);
    }
    return true;
}

}  // namespace VeskUtils::Events
