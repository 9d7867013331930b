#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/net/BlockingGet.h"
#include "src/net/IConnectivityTest.h"

namespace VeskUtils::Net {

// A probe that GETs one address on a thread of its own: any answer that is not an error status
// counts as connected. Destroying it cancels the request and waits for its thread, which then
// ends at once, without an answer: nothing of the probe outlives it.
class HTTPConnectivityTester final : public IConnectivityTest {
public:
    static constexpr int TIMEOUT = 10000;

    // Zero `timeout`: no limit but cancel().
    HTTPConnectivityTester(std::string url, bool IsAuthorititive,
                           std::chrono::milliseconds timeout);
    ~HTTPConnectivityTester() override;

    bool IsAuthorititive() const override { return _IsAuthorititive; }
    ConnectivityStatus Result() const override { return result_.load(); }
    const std::string& url() const noexcept { return url_; }
    engine::Routine DoTest() override;
    // Ends the request early; the probe then gives no answer.
    void cancel() noexcept { request_.cancel(); }

private:
    void runTest();

    std::string url_;
    bool _IsAuthorititive;
    std::atomic<ConnectivityStatus> result_{ConnectivityStatus::NOT_CHECKED};
    engine::BlockingGet request_;
    std::thread thread_;
};

}  // namespace VeskUtils::Net
