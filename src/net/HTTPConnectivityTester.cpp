/*
 * Runs one blocking GET on its own thread and turns the outcome into a status, announced through
 * TestComplete on that thread.
 */
#include "src/net/HTTPConnectivityTester.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"

namespace VeskUtils::Net {

HTTPConnectivityTester::HTTPConnectivityTester(std::string url, bool IsAuthorititive,
                                               std::chrono::milliseconds timeout)
    : url_(std::move(url)), _IsAuthorititive(IsAuthorititive), request_(url_, timeout) {}

HTTPConnectivityTester::~HTTPConnectivityTester() {
    request_.cancel();
    // Not joinable when DoTest never ran.
    if (thread_.joinable()) {
        thread_.join();
    }
}

engine::Routine HTTPConnectivityTester::DoTest() {
    // Run this once per tester: assigning over a thread that is still joinable terminates the
    // program. The routine does not wait for the answer.
    thread_ = std::thread([this] { runTest(); });
    co_yield nullptr;
}

void HTTPConnectivityTester::runTest() {
    const auto response = request_.run();
    if (request_.cancelled()) {
        return;  // the check was given up (the program quits): nobody waits for the answer
    }
    if (response.result == engine::WebRequestResult::Success) {
        // Stored before the event is raised, so whoever reacts to it already reads the final
        // result.
        result_ = ConnectivityStatus::CONNECTED;
        TestComplete(*this);
        return;
    }
    engine::Console::error("Test for " + url_ + " failed!");
    engine::Console::exception(engine::IOError(response.error));
    result_ = ConnectivityStatus::NOT_CONNECTED;
    TestComplete(*this);
}

}  // namespace VeskUtils::Net
