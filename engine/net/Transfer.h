#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebResponse.h"

typedef void CURL;
struct curl_slist;

namespace engine {

struct RequestOptions {
    std::string url;
    // A body makes the request a POST.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Zero: no limit.
    std::chrono::milliseconds timeout{0};
    // When set, the body goes straight into this file instead of memory.
    std::optional<std::filesystem::path> downloadFile;
    bool keepAlive = true;
};

// One libcurl transfer: the handle, its settings and what comes back. Set up and read on the
// main thread, run on one worker thread (or by the caller, when blocking) in between.
class Transfer {
public:
    explicit Transfer(RequestOptions options);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const noexcept { return handle_; }
    // Opens the download file, if any; false (with the response filled in) when it cannot.
    bool begin();
    // Fills in the response from curl's outcome and closes the download file.
    void finish(int curlCode);

    // Asks the running transfer to stop; it ends as a connection error.
    void cancel() noexcept { cancelled_ = true; }
    std::int64_t downloadedBytes() const noexcept { return downloaded_; }
    std::int64_t expectedBytes() const noexcept { return expected_; }

    const WebResponse& response() const noexcept { return response_; }
    const RequestOptions& options() const noexcept { return options_; }

    // Set on the main thread when the frame loop has collected the finished transfer.
    bool collected = false;

private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, std::int64_t total, std::int64_t now, std::int64_t,
                          std::int64_t);
    void configure();

    RequestOptions options_;
    CURL* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::FILE* file_ = nullptr;
    bool fileFailed_ = false;
    std::string statusLine_;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::int64_t> downloaded_{0};
    std::atomic<std::int64_t> expected_{0};
    std::vector<char> errorBuffer_;
    WebResponse response_;
};

}  // namespace engine
