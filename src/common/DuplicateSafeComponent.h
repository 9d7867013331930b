#pragma once

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/TypeName.h"

namespace VeskUtils::Common {

// A component of which one instance per concrete type T may work at a time: the first to start
// is the master and runs SafeStart(); later ones report an error and disable themselves. When
// the master is destroyed, the next one to start takes over.
template <class T>
class DuplicateSafeComponent : public engine::Component {
public:
    bool isMaster() const noexcept { return thisIsMaster; }
    static bool masterFound() noexcept { return masterInstanceFound; }

protected:
    // Start-up of the one instance allowed, in place of start().
    virtual void SafeStart() = 0;

    void start() final {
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
