/*
 * Gives each request result a constant string spelled like its enumerator.
 */
#include "engine/net/WebResponse.h"

namespace engine {

const char* webRequestResultName(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress:
            return "InProgress";
        case WebRequestResult::Success:
            return "Success";
        case WebRequestResult::ConnectionError:
            return "ConnectionError";
        case WebRequestResult::ProtocolError:
            return "ProtocolError";
        case WebRequestResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // about an unhandled one.
    return "Unknown";
}

}  // namespace engine
