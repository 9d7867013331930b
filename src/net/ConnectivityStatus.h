/*
 * The states of the internet check and the lookup for their names.
 */
#pragma once

namespace VeskUtils::Net {

enum class ConnectivityStatus { NOT_CHECKED = 0, CHECKING = 1, CONNECTED = 2, NOT_CONNECTED = 3 };

const char* connectivityStatusName(ConnectivityStatus status);

}  // namespace VeskUtils::Net
