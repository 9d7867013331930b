/*
 * Sends GET requests to the product's API and hands the answer to a callback as an APIResponse.
 * GetAppVersion wraps the request routine in a standalone helper, so the caller needs no scene
 * object; the routine sends, polls until the request is done or time is up, then parses the text
 * or builds an error envelope.
 */
#include "src/net/APIClient.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "src/common/CertHandlerManager.h"
#include "src/common/ProductSettings.h"
#include "src/common/StandaloneRoutineHelper.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Net {

using Interface::StandaloneRoutineHelper;

APIClient& APIClient::Instance() {
    static APIClient client;
    return client;
}

// lrint follows the thread's current rounding mode, so the mode is set to nearest first and put
// back afterwards for other floating-point code.
long APIClient::requestTimeoutSeconds(float timeout) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long rounded = std::lrint(timeout);
    std::fesetround(previous);
    return rounded;
}

void APIClient::GetAppVersion(const std::string& packageName, Callback<ServerVersion> callback,
                              float timeout) {
    Common::Logging::VESKLogger::Log("Checking version number for package: " + packageName);
    StandaloneRoutineHelper::StartRoutine(
        SendGetRequestRoutine<ServerVersion>("Products/Version/" + packageName, std::move(callback),
                                             timeout),
        "API_VERSION_CHECK", StandaloneRoutineHelper::DestroyMode::DELAYED, false);
}

// Method and callback are taken by value because the routine keeps running after the caller's own
// strings are gone.
template <class T>
engine::Routine APIClient::SendGetRequestRoutine(std::string method, Callback<T> callback,
                                                 float timeout) {
    const std::string base = ProductSettings::get().apiBase;
    auto request = engine::WebRequest::get(base + "/" + method);
    request->setTimeout(std::chrono::seconds(requestTimeoutSeconds(timeout)));
    CertHandlerManager::ApplyCertHandler(*request);
    request->send();
    // This limit uses the unrounded timeout: with 2.5 the request itself is given 2 seconds while
    // the loop polls for up to 2.5.
    const double started = engine::Time::time();
    // Polled: the routine may be run by a helper that ignores what it waits for.
    while (!request->isDone() && engine::Time::time() - started < timeout) {
        co_yield nullptr;
    }
    // Success here concerns the transport only; the parsed envelope can still carry the status
    // ERROR.
    if (request->isDone() && request->result() == engine::WebRequestResult::Success) {
        callback(APIResponse<T>::parse(request->text()));
        co_return;
    }
    // A request still running at the limit has no result to read, so its error stays empty and the
    // callback receives "Unknown error".
    const std::string error = request->isDone() ? request->error() : std::string();
    engine::Console::error("API request failed: " + error);
    engine::Console::error("API response: " +
                           (request->isDone() ? request->text() : std::string()));
    engine::Console::error(
        std::string("State: ") +
        engine::webRequestResultName(request->isDone() ? request->result()
                                                       : engine::WebRequestResult::InProgress));
    callback(APIResponse<T>::error(error.empty() ? "Unknown error" : error));
}

}  // namespace VeskUtils::Net
