#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "src/net/IConnectivityTest.h"

namespace VeskUtils::Net {

// A probe that GETs one address on a thread of its own: any answer that is not an error status
// counts as connected.
class HTTPConnectivityTester final : public IConnectivityTest {
public:
    static constexpr int TIMEOUT = 10000;

    HTTPConnectivityTester(std::string url, bool IsAuthorititive);
    ~HTTPConnectivityTester() override;

    bool IsAuthorititive() const override { return _IsAuthorititive; }
    ConnectivityStatus Result() const override { return result_.load(); }
    const std::string& url() const noexcept { return url_; }
    engine::Routine DoTest() override;

private:
    void runTest();

    std::string url_;
    bool _IsAuthorititive;
    std::atomic<ConnectivityStatus> result_{ConnectivityStatus::NOT_CHECKED};
    std::thread thread_;
};

}  // namespace VeskUtils::Net
