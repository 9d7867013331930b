#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/net/ConnectivityProbe.h"
#include "src/net/ConnectivityStatus.h"
#include "src/net/HTTPConnectivityTester.h"

namespace VeskUtils::Net {

// Decides once whether the internet can be reached: six probes at once, each on its own thread;
// the publisher's own endpoint decides alone when it answers, otherwise a majority does. Lives on
// the persistent host "INTERNET_CHECKER" while a check runs.
class ConnectivityChecker final : public engine::Component {
public:
    static constexpr int TIMEOUT = 10000;
    static constexpr const char* kHostName = "INTERNET_CHECKER";

    // Starts a check unless one is running.
    static void CheckInternet();
    static ConnectivityStatus Status() noexcept { return status_; }
    // Raised on the main thread when the status changes.
    static engine::Event<ConnectivityStatus> StateChanged;
    // The probes of the checks started from now on; the product's by default.
    static void useProbes(std::optional<std::vector<ConnectivityProbe>> probes);

    const std::vector<std::unique_ptr<HTTPConnectivityTester>>& Testers() const { return testers_; }

protected:
    void start() override;
    void update() override;
    // Gives up the probes still out (the program quits, or the check has ended), all at once.
    void onDestroy() override;

private:
    friend class ConnectivityCheckerTestAccess;

    void onTestComplete(IConnectivityTest& test);
    ConnectivityStatus finalStatus() const;
    static void dispatch(ConnectivityStatus status);

    static ConnectivityStatus status_;
    static std::optional<std::vector<ConnectivityProbe>> probes_;

    // Declared before the probes, so that a probe answering while they go finds it still there.
    mutable std::mutex Lock;
    int RecivedAnswers = 0;
    bool IsComplete = false;
    std::vector<std::unique_ptr<HTTPConnectivityTester>> testers_;
};

}  // namespace VeskUtils::Net
