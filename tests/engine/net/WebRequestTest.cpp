/*
 * Exercises WebRequest from creation to outcome against a loopback server and local files. A
 * request is configured, sent, and then brought to its end by finish(), which waits for the worker
 * and steps the driver; results are read only after that. The tests cover outcomes and errors,
 * posted bodies, downloads to memory and to disk, file addresses, aborting and dropping requests,
 * and a routine that waits for one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/net/PercentEncoding.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/NetTestServer.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::finish;
using test::route;

// The driver is declared last and so destroyed first, while the server is still there for requests
// in flight.
class WebRequestTest : public testing::Test {
protected:
    vesk::test::LoopbackHttpServer server{route};
    HeadlessDriver driver;
};

struct GetCase {
    const char* name;
    const char* path;
    // Zero does not expire at once: the cases that use it still get their answers.
    std::chrono::milliseconds timeout;
    WebRequestResult result;
    long code;
    const char* body;
    // A piece of the expected error text; an empty one means that the error itself must be empty.
    const char* errorFragment;
};

void PrintTo(const GetCase& c, std::ostream* os) {
    *os << c.name;
}

// /slow needs 3000 ms and is cut off at 200 ms, before any status, so its code is 0. The redirect
// to a file address is refused after its answer arrived, so it keeps 302.
const GetCase kGetCases[] = {
    {"Success", "/ok", 0ms, WebRequestResult::Success, 200, "hello", ""},
    {"NotFoundKeepsTheBody", "/missing", 0ms, WebRequestResult::ProtocolError, 404, "no such page",
     "HTTP/1.1 404 Not Found"},
    {"ServerError", "/broken", 0ms, WebRequestResult::ProtocolError, 500, "oops",
     "HTTP/1.1 500 Internal Server Error"},
    {"RedirectFollowed", "/moved", 0ms, WebRequestResult::Success, 200, "hello", ""},
    {"TimeOut", "/slow", 200ms, WebRequestResult::ConnectionError, 0, "", "timed out"},
    {"RedirectToLocalFileRefused", "/to-file", 0ms, WebRequestResult::ConnectionError, 302, "",
     "file"},
};

// WebRequestTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WebRequestGet : public WebRequestTest, public testing::WithParamInterface<GetCase> {};

TEST_P(WebRequestGet, EndsWithTheExpectedOutcome) {
    const GetCase& c = GetParam();
    auto request = WebRequest::get(server.url(c.path));
    request->setTimeout(c.timeout);
    request->send();

    ASSERT_TRUE(finish(driver, request));

    EXPECT_EQ(request->result(), c.result) << webRequestResultName(request->result());
    EXPECT_EQ(request->responseCode(), c.code);
    EXPECT_EQ(request->text(), c.body);
    if (*c.errorFragment) {
        EXPECT_NE(request->error().find(c.errorFragment), std::string::npos) << request->error();
    } else {
        EXPECT_EQ(request->error(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WebRequestGet, testing::ValuesIn(kGetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    auto request = WebRequest::get(
        "http://127.0.0.1:" + std::to_string(vesk::test::LoopbackHttpServer::refusingPort()) +
        "/ok");
    request->send();

    ASSERT_TRUE(finish(driver, request));

    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, CompletesOnALaterFrameNotWhenSent) {
    auto request = WebRequest::get(server.url("/ok"));
    request->send();
    auto& requests = driver.runtime().system<WebRequestSystem>();
    // The worker has its answer from here on, yet the request must still read as in progress. Its
    // state changes only in driver.step(), so code within one frame sees a steady value.
    ASSERT_TRUE(requests.waitForCompletion(5s));

    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::InProgress);
    driver.step();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
}

TEST_F(WebRequestTest, PostsAFormUrlEncodedInFieldOrder) {
    WebForm form;
    // Holds the characters that would break the form if sent raw: & and = separate fields, and +
    // could be read as a space. The last two bytes form one UTF-8 character and are encoded one by
    // one.
    form.add("name", "Ana Maria").add("note", "a&b=c+d/\xC3\xA9");
    auto request = WebRequest::post(server.url("/echo"), form);
    request->send();

    ASSERT_TRUE(finish(driver, request));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseHeader("x-method"), "POST");
    EXPECT_EQ(request->text(), "name=Ana%20Maria&note=a%26b%3Dc%2Bd%2F%C3%A9");
    const auto received = server.requests().at(0);
    EXPECT_EQ(received.headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(WebRequestTest, PostsARawBodyWithItsContentTypeAndHeaders) {
    // The body already looks percent-encoded and must arrive unchanged, neither encoded again nor
    // decoded.
    auto request = WebRequest::post(server.url("/echo"), "abc%2B;0123", "text/plain");
    request->setHeader("X-Batch", "7");
    request->send();

    ASSERT_TRUE(finish(driver, request));

    const auto received = server.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, "abc%2B;0123");
    EXPECT_EQ(received.headers.at("content-type"), "text/plain");
    EXPECT_EQ(received.headers.at("x-batch"), "7");
}

TEST_F(WebRequestTest, BodyAsBytesKeepsEveryByteValue) {
    auto request = WebRequest::get(server.url("/binary"));
    request->send();

    ASSERT_TRUE(finish(driver, request));

    const std::vector<std::uint8_t> bytes = request->bytes();
    // The route sends 0 to 255 in order, 256 times over, so the body has zero bytes that must not
    // cut it short.
    ASSERT_EQ(bytes.size(), 64u * 1024u);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // ASSERT stops at the first wrong byte instead of reporting up to 65536 of them.
        ASSERT_EQ(bytes[i], i % 256) << "at " << i;
    }
    EXPECT_EQ(request->downloadedBytes(), 64 * 1024);
}

// Binary mode keeps the bytes as stored, with no line-ending conversion on platforms that do one.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WebRequestTest, DownloadsStraightIntoAFile) {
    vesk::test::TempDir dir;
    auto request = WebRequest::get(server.url("/binary"));
    request->setDownloadFile(dir / "video.bin");
    request->send();

    ASSERT_TRUE(finish(driver, request));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    // With a download file set, the body goes to disk and is not kept as text.
    EXPECT_EQ(request->text(), "");
    const std::string stored = fileText(dir / "video.bin");
    ASSERT_EQ(stored.size(), 64u * 1024u);
    // Byte 511 ends the second run of 256, so it is 255. The cast matters where char is signed and
    // would give -1.
    EXPECT_EQ(static_cast<unsigned char>(stored[511]), 511 % 256);
}

TEST_F(WebRequestTest, DownloadIntoAnUnwritablePlaceIsAnErrorNotASuccess) {
    vesk::test::TempDir dir;
    auto request = WebRequest::get(server.url("/ok"));
    // The parent folder does not exist, so the file cannot be created. The server's answer alone
    // would be a success, but the failed write decides the result, and the error names the file.
    request->setDownloadFile(dir / "no-such-folder" / "file.bin");
    request->send();

    ASSERT_TRUE(finish(driver, request));

    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_NE(request->error().find("file.bin"), std::string::npos);
}

TEST_F(WebRequestTest, ReadsFileAddressesOfPackagedAssets) {
    vesk::test::TempDir dir;
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the request reads it.
    std::ofstream(dir / "logo.mp4", std::ios::binary) << "not really a video";

    auto present = WebRequest::get("file://" + (dir / "logo.mp4").string());
    auto missing = WebRequest::get("file://" + (dir / "absent.mp4").string());
    present->send();
    missing->send();

    ASSERT_TRUE(finish(driver, present));
    // Both requests were in flight together, so the steps above may have completed this one
    // already; finish() then returns without waiting.
    ASSERT_TRUE(finish(driver, missing));

    EXPECT_EQ(present->result(), WebRequestResult::Success);
    EXPECT_EQ(present->text(), "not really a video");
    EXPECT_EQ(missing->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(missing->error().empty());
}

TEST_F(WebRequestTest, FileAddressesOfAwkwardNamesReadTheFile) {
    vesk::test::TempDir dir;
    std::filesystem::create_directories(dir / "Streaming Assets");
    // Left raw in an address, # would begin a fragment and ? a query, and the path would end
    // there. fileUrl() has to encode them along with the spaces.
    const auto file = dir / "Streaming Assets" / "cap 1 #2?.mp4";
    std::ofstream(file, std::ios::binary) << "frames";

    auto request = WebRequest::get(fileUrl(file));
    request->send();

    ASSERT_TRUE(finish(driver, request));
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_EQ(request->text(), "frames");
}

TEST_F(WebRequestTest, AbortEndsARunningRequest) {
    auto request = WebRequest::get(server.url("/slow"));
    request->send();
    // An aborted request still goes through the usual completion, so finish() is needed before the
    // result can be read.
    request->abort();

    ASSERT_TRUE(finish(driver, request));

    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, DroppingARequestInFlightIsHarmless) {
    // The returned pointer is a temporary that is gone after this statement, while /slow is still
    // seconds from answering. The next request must complete regardless.
    WebRequest::get(server.url("/slow"))->send();
    auto next = WebRequest::get(server.url("/ok"));
    next->send();

    ASSERT_TRUE(finish(driver, next));
    EXPECT_EQ(next->text(), "hello");
}

TEST_F(WebRequestTest, CannotBeSentTwiceOrChangedAfterSending) {
    auto request = WebRequest::get(server.url("/ok"));
    request->send();
    // Sending fixes the request: both a second send and a late setting throw, whether or not the
    // answer has arrived.
    EXPECT_THROW(request->send(), InvalidOperationError);
    EXPECT_THROW(request->setTimeout(1s), InvalidOperationError);
}

// A routine that waits for a request resumes once it is done, and sees its outcome.
class Fetcher : public Component {
public:
    // Must be set before start() runs, since the routine reads it there; the test sets it right
    // after adding the component.
    std::string url;
    std::string received;
    // -1 marks a point that the routine has not reached.
    std::int64_t sentFrame = -1;
    std::int64_t resumedFrame = -1;

    void start() override { startRoutine(fetch()); }

private:
    Routine fetch() {
        auto request = WebRequest::get(url);
        request->send();
        sentFrame = Time::frameCount();
        // Suspends until the request is done. The local pointer lives on in the coroutine's frame,
        // so the request outlasts the wait.
        co_yield request;
        resumedFrame = Time::frameCount();
        // Assigned last, because the test's loop takes a non-empty value as the sign that the
        // routine has finished.
        received = request->text();
    }
};

TEST_F(WebRequestTest, ARoutineWaitsForTheRequest) {
    auto& fetcher = SceneObject::create("fetcher").addComponent<Fetcher>();
    fetcher.url = server.url("/ok");
    auto& requests = driver.runtime().system<WebRequestSystem>();

    for (int i = 0; i < 20 && fetcher.received.empty(); ++i) {
        driver.step();
        // Waits only when something was sent; otherwise there is no answer to wait for. The next
        // step then completes the request and lets the routine go on.
        if (requests.inFlight() > 0) {
            requests.waitForCompletion(5s);
        }
    }

    EXPECT_EQ(fetcher.received, "hello");
    // Strictly later: the routine must not resume in the frame that sent the request.
    EXPECT_GT(fetcher.resumedFrame, fetcher.sentFrame);
}

}  // namespace
}  // namespace engine
