/*
 * Fetches redirects from a trusted TLS server both as a blocking GET and as a frame-driven
 * request, and holds the two to the same outcome. A step down to plain HTTP must be refused, while
 * a redirect that stays on HTTPS is followed. The handshake counts and the plain server's request
 * log show how far each fetch got.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/net/BlockingGet.h"
#include "engine/net/ExtraTrust.h"
#include "tests/engine/crypto/LoopbackTlsServer.h"
#include "tests/engine/net/NetTestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A TLS server the client trusts (its certificate added as an authority for the test's
// duration) and a plain HTTP server beside it.
class SecureRedirect : public testing::Test {
protected:
    SecureRedirect() {
        setExtraCertificateAuthorities(secure.certificatePem());
        secure.redirect("/to-http", plain.url("/ok"));
        secure.redirect("/to-https", secure.url("/final"));
    }
    // The extra authority is set apart from any single request, so it is taken back here to keep
    // it out of later tests.
    ~SecureRedirect() override { setExtraCertificateAuthorities({}); }

    // The same address fetched by a blocking GET and by a frame-driven request.
    std::vector<WebResponse> fetchBothWays(const std::string& path) {
        std::vector<WebResponse> responses{blockingGet(secure.url(path), 5000ms)};
        HeadlessDriver driver;
        auto request = WebRequest::get(secure.url(path));
        request->send();
        // An ASSERT needs a void function, so this helper that returns a value uses EXPECT.
        EXPECT_TRUE(test::finish(driver, request));
        responses.push_back(request->response());
        return responses;
    }

    vesk::test::LoopbackTlsServer secure;
    vesk::test::LoopbackHttpServer plain{test::route};
};

TEST_F(SecureRedirect, FromHttpsToHttpIsRefusedAndTheHttpServerIsNeverAsked) {
    for (const WebResponse& response : fetchBothWays("/to-http")) {
        EXPECT_EQ(response.result, WebRequestResult::ConnectionError);
        // The refused redirect was itself answered, so its 302 stays as the code although the
        // result is an error.
        EXPECT_EQ(response.code, 302);
        EXPECT_NE(response.error.find("http"), std::string::npos) << response.error;
        EXPECT_TRUE(response.body.empty()) << response.body;
    }
    EXPECT_EQ(secure.trustedHandshakes(), 2);
    EXPECT_TRUE(plain.requests().empty());
}

TEST_F(SecureRedirect, FromHttpsToHttpsIsFollowed) {
    for (const WebResponse& response : fetchBothWays("/to-https")) {
        EXPECT_EQ(response.result, WebRequestResult::Success) << response.error;
        EXPECT_EQ(response.code, 200);
        EXPECT_EQ(response.body, "trusted?");
    }
    // Two fetches of two hops each: the redirect target gets its own handshake.
    EXPECT_EQ(secure.trustedHandshakes(), 4);
}

}  // namespace
}  // namespace engine
