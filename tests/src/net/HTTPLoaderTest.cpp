/*
 * Checks how the loader builds its address, when and what it delivers over a loopback connection,
 * and what it does without listeners. The fixture runs the loader as a routine and steps the
 * driver by hand: one frame sends the request, a blocking wait covers the network, and later
 * frames bring the delivery. The delay is taken in game time and starts after the request has
 * completed, so the server's speed does not enter into it.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "src/net/HTTPLoader.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace VeskUtils::Net {
namespace {

using vesk::test::HttpReply;
using vesk::test::HttpRequestRecord;
using vesk::test::LoopbackHttpServer;

class Host final : public engine::Component {};

TEST(HTTPLoaderCacheBusting, AddsARandomParameterOnlyWhenForced) {
    HTTPLoader::forceNoCache = false;
    EXPECT_EQ(HTTPLoader("http://a/b").address(), "http://a/b");
    HTTPLoader::forceNoCache = true;
    const std::regex plain(R"(http://a/b\?r=(\d+))");
    // An address that already has a query gets the parameter with an ampersand instead of a second
    // question mark.
    const std::regex query(R"(http://a/b\?x=1&r=(\d+))");
    // The number is random, so its range of 1 to 9999 is sampled 200 times.
    for (int i = 0; i < 200; ++i) {
        std::smatch m;
        // Kept in a variable because the match results point into this string and are read further
        // down.
        const std::string first = HTTPLoader("http://a/b").address();
        ASSERT_TRUE(std::regex_match(first, m, plain)) << first;
        const int n = std::stoi(m[1]);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 9999);
        const std::string second = HTTPLoader("http://a/b?x=1").address();
        EXPECT_TRUE(std::regex_match(second, query)) << second;
    }
    // The flag is static and would otherwise change the addresses of the loaders in later tests.
    HTTPLoader::forceNoCache = false;
}

class HTTPLoaderTest : public ::testing::Test {
protected:
    HTTPLoaderTest()
        : server_([](const HttpRequestRecord& r) {
              HttpReply reply;
              if (r.target == "/missing") {
                  reply.status = 404;
                  reply.reason = "Not Found";
                  reply.body = "no such page";
              } else {
                  reply.body = "hello";
              }
              return reply;
          }) {}

    // Runs the loader's routine; returns the game time from the request's completion to the
    // delivery, and the delivered result.
    std::pair<double, HTTPLoader::HTTPResult> load(const std::string& path) {
        HTTPLoader loader(server_.url(path));
        std::optional<double> deliveredAt;
        HTTPLoader::HTTPResult delivered;
        loader.LoadComplete.add([&](HTTPLoader&, const HTTPLoader::HTTPResult& result) {
            deliveredAt = driver_.runtime().time().time;
            delivered = result;
        });
        Host& host = engine::SceneObject::create("host").addComponent<Host>();
        host.startRoutine(loader.load());
        driver_.step();  // the request goes out at the end of this frame
        driver_.runtime().system<engine::WebRequestSystem>().waitForCompletion(
            std::chrono::seconds(5));
        // Gives the routine a frame to notice the completion before the clock is read.
        driver_.step();
        const double completedAt = driver_.runtime().time().time;
        // One second is longer than the delivery delay, so the result arrives while the loader and
        // the captured locals are still in scope.
        driver_.runFor(1);
        // A fatal assertion cannot be used in a function that returns a value, so value_or below
        // covers the case of no delivery.
        EXPECT_TRUE(deliveredAt.has_value());
        return {deliveredAt.value_or(0) - completedAt, delivered};
    }

    LoopbackHttpServer server_;
    engine::HeadlessDriver driver_;
    vesk::test::ConsoleCapture console_;
};

TEST_F(HTTPLoaderTest, SuccessIsDeliveredHalfASecondAfterCompletion) {
    const auto [delay, result] = load("/page");
    // The tiny allowance takes up floating-point rounding; the two frames above are there because
    // delivery can only fall on a frame.
    EXPECT_GE(delay, HTTPLoader::kDeliveryDelaySeconds - 1e-6);
    EXPECT_LT(delay, HTTPLoader::kDeliveryDelaySeconds + 2 * driver_.frameTime());
    EXPECT_EQ(result.content, "hello");
    EXPECT_EQ(result.error, "");
}

TEST_F(HTTPLoaderTest, NotFoundGivesEmptyContentTheErrorAndTheBody) {
    const auto [delay, result] = load("/missing");
    EXPECT_EQ(result.content, "");
    EXPECT_NE(result.error.find("404"), std::string::npos) << result.error;
    // The server's error page arrives in bytes while content stays empty. The optional is checked
    // first because the next line dereferences it.
    ASSERT_TRUE(result.bytes.has_value());
    EXPECT_EQ(std::string(result.bytes->begin(), result.bytes->end()), "no such page");
}

TEST_F(HTTPLoaderTest, DispatchWithoutListenersWarns) {
    HTTPLoader loader(server_.url("/page"));
    auto request = engine::WebRequest::get(server_.url("/page"));
    loader.dispatchEvent(*request);
    EXPECT_TRUE(console_.contains("HTTPLoeader will not dispatch event, no listeners!"));
}

}  // namespace
}  // namespace VeskUtils::Net
