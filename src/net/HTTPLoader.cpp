/*
 * Runs one web request as a routine and turns its outcome into a result for the listeners of
 * LoadComplete. The address is fixed at construction; load() builds the request from it, sends it
 * and raises the event, while dispatchEvent() raises the same event for a request handed in by its
 * caller. Both pass through resultOf(), so listeners see one form of result either way.
 */
#include "src/net/HTTPLoader.h"

#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"
#include "src/common/CertHandlerManager.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Net {

bool HTTPLoader::forceNoCache = false;

namespace {

std::string withCacheBusting(std::string address) {
    if (HTTPLoader::forceNoCache) {
        // An address that already carries a query is extended with "&": "a?x=1" becomes
        // "a?x=1&r=42", while "a" becomes "a?r=42".
        address += address.find('?') != std::string::npos ? "&r=" : "?r=";
        address += std::to_string(engine::Random::range(1, 10000));
    }
    return address;
}

}  // namespace

HTTPLoader::HTTPLoader(std::string address) : url(withCacheBusting(std::move(address))) {}

HTTPLoader::HTTPLoader(std::string address, engine::WebForm form)
    : formData(std::move(form)), url(withCacheBusting(std::move(address))) {}

std::int64_t HTTPLoader::loadedBytes() const {
    return loader ? loader->downloadedBytes() : 0;
}

HTTPLoader::HTTPResult HTTPLoader::resultOf(const engine::WebRequest& request) {
    const bool failed = request.result() == engine::WebRequestResult::ConnectionError ||
                        request.result() == engine::WebRequestResult::ProtocolError;
    HTTPResult result;
    result.content = failed ? std::string() : request.text();
    result.error = failed ? request.error() : std::string();
    // Unlike the text, the bytes are passed on for a failed request too.
    result.bytes = request.bytes();
    return result;
}

engine::Routine HTTPLoader::load() {
    co_yield engine::wait::endOfFrame();
    loader = formData ? engine::WebRequest::post(url, *formData) : engine::WebRequest::get(url);
    CertHandlerManager::ApplyCertHandler(*loader);
    loader->send();
    co_yield loader;
    co_yield engine::wait::seconds(kDeliveryDelaySeconds);
    // Listeners are looked for after the wait, so one added during it is still served.
    if (!LoadComplete.empty()) {
        LoadComplete(*this, resultOf(*loader));
    }
}

void HTTPLoader::dispatchEvent(const engine::WebRequest& request) {
    if (LoadComplete.empty()) {
        Common::Logging::VESKLogger::LogWarning(
            std::string("HTTPLoeader will not dispatch event, no listeners!"));
        return;
    }
    LoadComplete(*this, resultOf(request));
}

}  // namespace VeskUtils::Net
