#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/net/BlockingGet.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"
#include "tests/engine/crypto/LoopbackTlsServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A server whose certificate is signed by itself is refused by both kinds of request: the
// handshake never completes and no answer is taken.
TEST(Certificates, ASelfSignedServerIsRefusedByEveryKindOfRequest) {
    vesk::test::LoopbackTlsServer server;
    const WebResponse blocking = blockingGet(server.url("/"), 5000ms);
    EXPECT_EQ(blocking.result, WebRequestResult::ConnectionError);
    EXPECT_NE(blocking.error.find("certificate"), std::string::npos) << blocking.error;
    EXPECT_TRUE(blocking.body.empty());

    HeadlessDriver driver;
    auto request = WebRequest::get(server.url("/"));
    request->send();
    for (int frame = 0; frame < 500 && !request->isDone(); ++frame) {
        driver.runtime().system<WebRequestSystem>().waitForCompletion(10ms);
        driver.step();
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(server.trustedHandshakes(), 0);
}

}  // namespace
}  // namespace engine
