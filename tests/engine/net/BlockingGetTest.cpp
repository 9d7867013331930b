/*
 * Runs the blocking GET against a loopback server, with no driver or frame loop. A table of
 * outcomes is fetched from a second thread, and separate tests cover a refused port and a cancel
 * that comes from another thread than the one waiting.
 */
#include <gtest/gtest.h>

#include <future>

#include "engine/net/BlockingGet.h"
#include "tests/engine/net/NetTestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

struct BlockingCase {
    const char* name;
    const char* path;
    // The expected outcome; code stays 0 when no status line arrived before the request ended.
    WebRequestResult result;
    long code;
    const char* body;
};

// GoogleTest finds this by argument lookup and prints the case by name in its messages.
void PrintTo(const BlockingCase& c, std::ostream* os) {
    *os << c.name;
}

// /moved answers 302 and leads to /ok, hence its 200 and "hello". /slow waits 3000 ms against the
// test's limit of 300 ms.
const BlockingCase kCases[] = {
    {"Success", "/ok", WebRequestResult::Success, 200, "hello"},
    {"RedirectFollowed", "/moved", WebRequestResult::Success, 200, "hello"},
    {"NotFound", "/missing", WebRequestResult::ProtocolError, 404, "no such page"},
    {"TimeOut", "/slow", WebRequestResult::ConnectionError, 0, ""},
};

class BlockingGetFromAThread : public testing::TestWithParam<BlockingCase> {
protected:
    vesk::test::LoopbackHttpServer server{test::route};
};

TEST_P(BlockingGetFromAThread, AnswersOnAFreshClosedConnection) {
    const BlockingCase& c = GetParam();
    // No frame loop exists: the call stands on its own, off the main thread.
    auto answer =
        std::async(std::launch::async, [&] { return blockingGet(server.url(c.path), 300ms); });
    const WebResponse response = answer.get();

    EXPECT_EQ(response.result, c.result) << response.error;
    EXPECT_EQ(response.code, c.code);
    EXPECT_EQ(response.body, c.body);
    // A followed redirect records more than one request, and each of them must ask for the
    // connection to be closed.
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.headers.at("connection"), "close");
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BlockingGetFromAThread, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockingGet, RefusedConnectionIsAConnectionError) {
    const WebResponse response = blockingGet(
        "http://127.0.0.1:" + std::to_string(vesk::test::LoopbackHttpServer::refusingPort()) + "/",
        1000ms);
    EXPECT_EQ(response.result, WebRequestResult::ConnectionError);
    EXPECT_FALSE(response.error.empty());
}

TEST(BlockingGet, CancelledFromAnotherThreadEndsAtOnceAsAnAbortedConnection) {
    vesk::test::LoopbackHttpServer server{test::route};
    // The 60 s limit and the 3 s delay of /slow both exceed the 1 s wait below, so only the cancel
    // can explain an end in time.
    BlockingGet request(server.url("/slow"), 60s);
    auto answer = std::async(std::launch::async, [&] { return request.run(); });
    // Waits until the server has recorded the request, so that the cancel meets one in flight and
    // not one still to start.
    while (server.requests().empty()) {
        std::this_thread::yield();
    }
    request.cancel();
    ASSERT_EQ(answer.wait_for(1s), std::future_status::ready);
    const WebResponse response = answer.get();
    EXPECT_EQ(response.result, WebRequestResult::ConnectionError);
    EXPECT_EQ(response.error, "Request aborted");
}

}  // namespace
}  // namespace engine
