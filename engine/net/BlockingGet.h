#pragma once

#include <chrono>
#include <string>

#include "engine/net/WebResponse.h"

namespace engine {

// A GET that blocks the calling thread until the answer or the time-out, on a fresh connection
// that is closed afterwards (no keep-alive). Usable from any thread; needs no frame loop.
// Certificates are validated and redirects followed, as for WebRequest.
WebResponse blockingGet(const std::string& url, std::chrono::milliseconds timeout);

}  // namespace engine
