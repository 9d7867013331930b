#pragma once

#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "src/input/KeyboardEventType.h"

namespace VeskUtils::Events {

using KeyboardDelegate =
    std::function<void(KeyboardEventType keyboardEventType, engine::KeyCode keyCode)>;

// The scene's keyboard monitor: reports down, up and held for the keys it is asked to watch, and
// lets another physical key stand in for a watched one. It lives on a hidden object of the scene
// and goes with it; keys, mappings and listeners are set up again in each scene.
class KeyboardEventSystem final : public engine::Component {
public:
    static constexpr const char* kObjectName = "KEYBOARD_EVENT_SYSTEM";

    // The current scene's monitor, made first when there is none.
    static KeyboardEventSystem& getInstance();
    // Destroys the current monitor's object at once.
    static void reset();

    // Watching a key twice fails with engine::DuplicateKeyError.
    void addKey(engine::KeyCode keyCode);
    void addKey(std::span<const engine::KeyCode> keyCodes);
    void addAllKeys();
    void removeKey(engine::KeyCode keyCode);

    // Pressing originalKey counts as pressing the watched mappedKey. Mapping a key twice fails
    // with engine::DuplicateKeyError.
    void addMap(engine::KeyCode originalKey, engine::KeyCode mappedKey);
    void removeMap(engine::KeyCode mappedKey);

    bool isPressed(engine::KeyCode keyCode) const;

    engine::Event<KeyboardEventType, engine::KeyCode> KeyBoardEvent;

protected:
    void update() override;
    void onDestroy() override;

private:
    // Reports the key's changes this frame under the name `reported`; false once this monitor
    // has been destroyed by a listener.
    bool check(engine::KeyCode physical, engine::KeyCode reported);

    std::map<engine::KeyCode, bool> _isPressed;
    // Mapped key -> original key, in the order the mappings were made.
    std::vector<std::pair<engine::KeyCode, engine::KeyCode>> map;
    std::vector<engine::KeyCode> keysToCheck;

    inline static engine::Ref<KeyboardEventSystem> instance;
};

}  // namespace VeskUtils::Events
