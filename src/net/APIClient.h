#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "src/net/APIResponse.h"
#include "src/net/ServerVersion.h"

namespace VeskUtils::Net {

// Talks to the publisher's REST API: GETs that answer with an APIResponse envelope.
class APIClient {
public:
    template <class T>
    using Callback = std::function<void(const APIResponse<T>&)>;

    static APIClient& Instance();

    // Asks for the newest version of a package, on a host object of its own.
    void GetAppVersion(const std::string& packageName, Callback<ServerVersion> callback,
                       float timeout);

    // Whole seconds, halves to even: 2.5 -> 2, 3.5 -> 4.
    static long requestTimeoutSeconds(float timeout);

private:
    template <class T>
    engine::Routine SendGetRequestRoutine(std::string method, Callback<T> callback, float timeout);
};

}  // namespace VeskUtils::Net
