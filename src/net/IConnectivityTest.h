#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "src/net/ConnectivityStatus.h"

namespace VeskUtils::Net {

// One probe of the connectivity check. TestComplete is raised once, on the probe's own thread.
class IConnectivityTest {
public:
    virtual ~IConnectivityTest() = default;

    engine::Event<IConnectivityTest&> TestComplete;

    virtual bool IsAuthorititive() const = 0;
    virtual ConnectivityStatus Result() const = 0;
    virtual engine::Routine DoTest() = 0;
};

}  // namespace VeskUtils::Net
