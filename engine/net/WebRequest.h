#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/Transfer.h"
#include "engine/net/WebResponse.h"

namespace engine {

class WebForm;

// A web request driven by the frame loop: set it up, send() it, and co_yield it in a routine.
// It runs on the web request worker; its outcome appears at the start of a later frame, on the
// main thread. Server certificates are validated and redirects followed. Addresses may be
// http://, https:// or file:// (packaged assets).
//
//   auto request = WebRequest::get(url);
//   request->setTimeout(std::chrono::seconds(10));
//   request->send();
//   co_yield request;
//   if (request->result() == WebRequestResult::Success) use(request->text());
class WebRequest final : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> get(std::string url);
    // A form POST, fields url-encoded.
    static std::shared_ptr<WebRequest> post(std::string url, const WebForm& form);
    // A POST of a raw body.
    static std::shared_ptr<WebRequest> post(std::string url, std::string body,
                                            std::string contentType);

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before send(); a later call for the same name adds another line.
    void setHeader(std::string name, std::string value);
    // Zero (the default): no limit. A request that runs longer ends as a connection error.
    void setTimeout(std::chrono::milliseconds timeout);
    // The body goes straight into this file (replaced) instead of memory.
    void setDownloadFile(std::filesystem::path file);

    // Starts the request; a second call is an InvalidOperationError.
    void send();
    // Stops a running request; it then finishes as a connection error "Request aborted".
    void abort();

    bool isDone() const override;
    float progress() const override;
    const std::string& url() const noexcept { return options_.url; }
    std::int64_t downloadedBytes() const;

    // Valid once done; InProgress before.
    WebRequestResult result() const;
    long responseCode() const;
    const std::string& error() const;
    const std::string& text() const;
    std::vector<std::uint8_t> bytes() const;
    std::optional<std::string> responseHeader(const std::string& name) const;
    const WebResponse& response() const;

private:
    explicit WebRequest(RequestOptions options);
    void requireUnsent() const;

    RequestOptions options_;
    std::shared_ptr<Transfer> transfer_;
};

}  // namespace engine
