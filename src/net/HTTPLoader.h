#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/net/WebForm.h"

namespace engine {
class WebRequest;
}

namespace VeskUtils::Net {

// Fetches one address (GET, or POST of a form) across frames and hands the outcome to its
// listeners, half a second after the request completes.
class HTTPLoader {
public:
    struct HTTPResult {
        std::string content;
        std::string error;
        std::optional<std::vector<std::uint8_t>> bytes;
    };

    // Every loader made while this is set adds a random cache-busting parameter to its address.
    static bool forceNoCache;
    static constexpr double kDeliveryDelaySeconds = 0.5;

    explicit HTTPLoader(std::string address);
    HTTPLoader(std::string address, engine::WebForm formData);

    engine::Event<HTTPLoader&, const HTTPResult&> LoadComplete;

    const std::string& address() const noexcept { return url; }
    std::int64_t loadedBytes() const;

    // The caller runs it across frames; the loader must outlive it.
    engine::Routine load();
    void dispatchEvent(const engine::WebRequest& request);

private:
    static HTTPResult resultOf(const engine::WebRequest& request);

    std::optional<engine::WebForm> formData;
    std::string url;
    std::shared_ptr<engine::WebRequest> loader;
};

}  // namespace VeskUtils::Net
