#pragma once

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/TypeName.h"

namespace VeskUtils::Common {

// A component of which one instance per concrete type T may work at a time: the first to be
// created is the master and runs SafeStart() as it wakes; later ones report an error and disable
// themselves. When the master is destroyed, the next one created takes over.
template <class T>
class DuplicateSafeComponent : public engine::Component {
public:
    bool isMaster() const noexcept { return thisIsMaster; }
    static bool masterFound() noexcept { return masterInstanceFound; }

protected:
    // Start-up of the one instance allowed, when it wakes.
    virtual void SafeStart() = 0;

    // Wakes as its object does, so that a copy in a scene never gets as far as its first frame.
    void awake() final {
        if (masterInstanceFound) {
            engine::Console::error("A " + engine::typeName<T>() +
                                   " has more then 1 instance active.");
            setEnabled(false);
            return;
        }
        thisIsMaster = true;
        masterInstanceFound = true;
        SafeStart();
    }

    // Subclasses that override this call it too, or the next instance never becomes master.
    void onDestroy() override {
        if (thisIsMaster) {
            engine::Console::log("Clearing masterInstanceFound for: " + engine::typeName<T>());
            masterInstanceFound = false;
        }
    }

private:
    inline static bool masterInstanceFound = false;
    bool thisIsMaster = false;
};

}  // namespace VeskUtils::Common
