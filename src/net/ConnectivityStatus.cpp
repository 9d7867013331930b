/*
 * Maps each connectivity status to a fixed text for the log.
 */
#include "src/net/ConnectivityStatus.h"

namespace VeskUtils::Net {

const char* connectivityStatusName(ConnectivityStatus status) {
    switch (status) {
        case ConnectivityStatus::NOT_CHECKED:
            return "NOT_CHECKED";
        case ConnectivityStatus::CHECKING:
            return "CHECKING";
        case ConnectivityStatus::CONNECTED:
            return "CONNECTED";
        case ConnectivityStatus::NOT_CONNECTED:
            return "NOT_CONNECTED";
    }
    // Reached only by a value outside the enumerators; returning a text rather than null keeps
    // string concatenation in callers valid.
    return "";
}

}  // namespace VeskUtils::Net
