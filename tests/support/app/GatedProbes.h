#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "src/net/ConnectivityChecker.h"
#include "tests/support/LoopbackHttpServer.h"

namespace VeskUtils::Interface::test {

// The internet check's six probes, on loopback; they answer only once the test opens the gate,
// and have no time limit of their own, so the check runs as long as the test wants however slowly
// the machine runs it. Open it before the frame loop's end: the checker joins its probe threads
// when it goes.
class GatedProbes {
public:
    GatedProbes()
        : gate_(release_.get_future().share()),
          server_([gate = gate_](const vesk::test::HttpRequestRecord&) {
              gate.wait();
              vesk::test::HttpReply reply;
              reply.status = 204;
              return reply;
          }) {
        std::vector<Net::ConnectivityProbe> probes;
        for (int i = 0; i < 6; ++i) {
            probes.push_back(
                {server_.url("/probe" + std::to_string(i)), i == 0, std::chrono::milliseconds(0)});
        }
        Net::ConnectivityChecker::useProbes(probes);
    }
    ~GatedProbes() {
        open();
        Net::ConnectivityChecker::useProbes(std::nullopt);
    }
    GatedProbes(const GatedProbes&) = delete;
    GatedProbes& operator=(const GatedProbes&) = delete;

    void open() {
        if (!opened_) {
            opened_ = true;
            release_.set_value();
        }
    }
    std::size_t requestCount() const { return server_.requests().size(); }

private:
    std::promise<void> release_;
    std::shared_future<void> gate_;
    bool opened_ = false;
    vesk::test::LoopbackHttpServer server_;
};

// The probes answer on their own threads in real time; frames run on meanwhile.
inline bool checkHasEnded() {
    std::this_thread::yield();
    return Net::ConnectivityChecker::Status() != Net::ConnectivityStatus::CHECKING;
}

}  // namespace VeskUtils::Interface::test
