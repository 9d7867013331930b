#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "engine/net/Transfer.h"
#include "engine/net/WebResponse.h"

typedef void CURLM;

namespace engine {

// A GET that blocks the calling thread until the answer or the time-out, on a fresh connection
// that is closed afterwards (no keep-alive). Usable from any thread; needs no frame loop.
// Certificates are validated and redirects followed, as for WebRequest. Another thread may cancel
// it: the waiting thread then returns at once, so that a program that quits never waits out the
// time-out. The object must outlive the thread that runs it.
class BlockingGet {
public:
    BlockingGet(std::string url, std::chrono::milliseconds timeout);
    ~BlockingGet();
    BlockingGet(const BlockingGet&) = delete;
    BlockingGet& operator=(const BlockingGet&) = delete;

    // Once, on the thread that waits.
    WebResponse run();
    // From any thread, before, during or after run().
    void cancel() noexcept;
    bool cancelled() const noexcept { return cancelled_; }

private:
    Transfer transfer_;
    CURLM* multi_;
    std::atomic<bool> cancelled_{false};
};

WebResponse blockingGet(const std::string& url, std::chrono::milliseconds timeout);

}  // namespace engine
