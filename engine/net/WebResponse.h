#pragma once

#include <map>
#include <string>

namespace engine {

enum class WebRequestResult {
    InProgress,
    Success,
    // No answer: refused, unreachable, name not found, certificate rejected, timed out, aborted,
    // or a file:// address that cannot be read.
    ConnectionError,
    // The server answered with an error status (400 and above); the body is kept.
    ProtocolError,
    // The answer came but could not be stored (the download file cannot be written).
    DataProcessingError,
};

const char* webRequestResultName(WebRequestResult result);

// What a finished request brought back.
struct WebResponse {
    WebRequestResult result = WebRequestResult::InProgress;
    // The HTTP status of the last answer after redirects; 0 when there was none (file://, or no
    // connection).
    long code = 0;
    // Empty on success; curl's explanation, or the status line ("HTTP/1.1 404 Not Found").
    std::string error;
    // The body, unless it went to a file.
    std::string body;
    // The last answer's headers, names in lower case.
    std::map<std::string, std::string> headers;
};

}  // namespace engine
