/*
 * Runs the connectivity check against a loopback HTTP server and checks its verdict,
 * notifications, log lines and timing. The fixture sets up six probes, the first one flagged, and
 * the server answers 204 for the paths a test has chosen and 500 for the rest. Status, probes and
 * listeners are static in the checker, so the fixture sets them before each test and clears them
 * afterwards. Probes answer in real time while the engine moves by frames, so a check alternates
 * driver steps with short sleeps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "src/net/ConnectivityChecker.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Net {

class ConnectivityCheckerTestAccess {
public:
    // Puts the static status back to the value it has before a check, so no verdict carries over
    // from one test to the next.
    static void forget() { ConnectivityChecker::status_ = ConnectivityStatus::NOT_CHECKED; }
};

namespace {

using vesk::test::HttpReply;
using vesk::test::HttpRequestRecord;
using vesk::test::LoopbackHttpServer;

class ConnectivityCheckerTest : public ::testing::Test {
protected:
    ConnectivityCheckerTest()
        : server_([this](const HttpRequestRecord& r) {
              HttpReply reply;
              reply.status = answering_.contains(r.target) ? 204 : 500;
              reply.delay = delay_;
              return reply;
          }) {
        ConnectivityCheckerTestAccess::forget();
        // An empty temporary folder and an empty command line make sure that no marker file or
        // argument from the machine running the tests switches the check off.
        engine::Paths::setDocuments(documents_.path());
        engine::CommandLine::set({});
        std::vector<ConnectivityProbe> probes;
        for (int i = 0; i < 6; ++i) {
            probes.push_back({server_.url("/probe" + std::to_string(i)), i == 0});
        }
        ConnectivityChecker::useProbes(probes);
        token_ = ConnectivityChecker::StateChanged.add(
            [this](ConnectivityStatus s) { notified_.push_back(s); });
    }
    ~ConnectivityCheckerTest() override {
        // The listener captures this fixture and the event outlives it, so it has to go while
        // notified_ still exists.
        ConnectivityChecker::StateChanged.remove(token_);
        ConnectivityChecker::useProbes(std::nullopt);
        engine::CommandLine::set({});
        ConnectivityCheckerTestAccess::forget();
    }

    // Adds to the paths chosen so far. A test that calls it for several cases has to clear
    // answering_ in between.
    void answer(std::initializer_list<int> probes) {
        for (int p : probes) {
            answering_.insert("/probe" + std::to_string(p));
        }
    }

    // The probes answer on their own threads, in real time.
    ConnectivityStatus check() {
        ConnectivityChecker::CheckInternet();
        // Gives up after 4000 rounds of at least 5 ms, so about 20 s, and then returns CHECKING.
        // Any time limit under test has to stay below that.
        for (int i = 0; i < 4000 && ConnectivityChecker::Status() == ConnectivityStatus::CHECKING;
             ++i) {
            driver_.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more frame after the verdict, before callers look for leftovers such as the
        // checker's object.
        driver_.step();
        return ConnectivityChecker::Status();
    }

    // This set and delay_ stand before server_, whose handler reads both: they are built before it
    // can run and destroyed after the server.
    std::set<std::string> answering_;
    std::chrono::milliseconds delay_{0};
    LoopbackHttpServer server_;
    vesk::test::TempDir documents_;
    // Declared after server_ and so destroyed first: the engine goes down while the server is
    // still there.
    engine::HeadlessDriver driver_;
    vesk::test::ConsoleCapture console_;
    std::vector<ConnectivityStatus> notified_;
    engine::ListenerToken token_;
};

TEST_F(ConnectivityCheckerTest, OutcomesOfTheProbeTable) {
    struct Case {
        std::initializer_list<int> answering;
        ConnectivityStatus status;
        const char* line;
    };
    // The flagged probe 0 is enough by itself. Without it three answers (1, 3, 5) give CONNECTED,
    // while two (2, 4) do not.
    const Case cases[] = {
        {{0}, ConnectivityStatus::CONNECTED, "Conectivity checker found authorititive connection"},
        {{1, 3, 5},
         ConnectivityStatus::CONNECTED,
         "ConnectivityChecker final status: CONNECTED with 3 connected"},
        {{2, 4},
         ConnectivityStatus::NOT_CONNECTED,
         "ConnectivityChecker final status: NOT_CONNECTED with 2 connected"},
        {{},
         ConnectivityStatus::NOT_CONNECTED,
         "ConnectivityChecker final status: NOT_CONNECTED with 0 connected"},
    };
    for (const Case& c : cases) {
        answering_.clear();
        answer(c.answering);
        console_.clear();
        notified_.clear();
        EXPECT_EQ(check(), c.status);
        EXPECT_TRUE(console_.contains(c.line)) << c.line;
        EXPECT_EQ(notified_,
                  (std::vector<ConnectivityStatus>{ConnectivityStatus::CHECKING, c.status}));
        // Each probe without a 204 logs one failure. The first row expects 6 - 1 = 5, so an answer
        // from probe 0 does not cut the other probes short.
        EXPECT_EQ(console_.count(" failed!"), 6 - c.answering.size());
        EXPECT_EQ(driver_.runtime().scenes().persistentScene().find("INTERNET_CHECKER"), nullptr);
    }
}

TEST_F(ConnectivityCheckerTest, EveryProbeFailureIsReportedWithItsAddress) {
    EXPECT_EQ(check(), ConnectivityStatus::NOT_CONNECTED);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(
            console_.count("Test for " + server_.url("/probe" + std::to_string(i)) + " failed!"),
            1u);
    }
    // Six in total, so there is no exception besides the one for each address.
    EXPECT_EQ(console_.messages(engine::LogType::Exception).size(), 6u);
}

TEST_F(ConnectivityCheckerTest, SwitchedOffByArgumentOrMarkerFileAfterAllProbesRan) {
    struct Case {
        const char* argument;
        const char* markerFile;
        const char* line;
    };
    const Case cases[] = {
        {"disable_connectivity", nullptr, "Disable connectivitiy verification (Arg)!"},
        {nullptr, "vesk_disable_connectivity", "Disable connectivitiy verification (File)!"},
        {nullptr, "vesk_disable_connectivity.txt", "Disable connectivitiy verification (File)!"},
    };
    for (const Case& c : cases) {
        engine::CommandLine::set(c.argument ? std::vector<std::string>{c.argument}
                                            : std::vector<std::string>{});
        // Removes the marker file of the previous row, so that each row is switched off by its own
        // means alone.
        std::filesystem::remove_all(documents_.path());
        std::filesystem::create_directories(documents_.path());
        if (c.markerFile) {
            // The file is empty: its presence under that name is what counts.
            std::ofstream(documents_ / c.markerFile) << "";
        }
        console_.clear();
        // No path was chosen to answer, so all probes get a 500 and only the switch can bring
        // about CONNECTED.
        EXPECT_EQ(check(), ConnectivityStatus::CONNECTED);
        EXPECT_TRUE(console_.contains(c.line));
        EXPECT_TRUE(console_.contains("ConnectivityChecker is disabled, will give success!"));
        EXPECT_EQ(console_.count(" failed!"), 6u);  // every probe still ran
    }
}

TEST_F(ConnectivityCheckerTest, ASecondCheckWhileOneRunsDoesNothing) {
    answer({0});
    ConnectivityChecker::CheckInternet();
    ConnectivityChecker::CheckInternet();
    // A single root object shows that the second call did not start another checker. The check
    // below calls CheckInternet a third time, and the two notifications, CHECKING and CONNECTED,
    // show that this changed nothing either.
    EXPECT_EQ(driver_.runtime().scenes().persistentScene().rootObjects().size(), 1u);
    EXPECT_EQ(check(), ConnectivityStatus::CONNECTED);
    EXPECT_EQ(notified_.size(), 2u);
}

TEST_F(ConnectivityCheckerTest, HangingProbesEndWithinTheTimeOut) {
    answer({0, 1, 2, 3, 4, 5});
    // The server would answer each probe with a 204, but 5 s after the limit. The upper bound
    // below is 2 s short of that, so the verdict must come from the time-out and not from a late
    // answer.
    delay_ = std::chrono::milliseconds(HTTPConnectivityTester::TIMEOUT + 5000);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(check(), ConnectivityStatus::NOT_CONNECTED);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, std::chrono::milliseconds(HTTPConnectivityTester::TIMEOUT + 3000));
    EXPECT_GE(took, std::chrono::milliseconds(HTTPConnectivityTester::TIMEOUT - 100));
}

TEST_F(ConnectivityCheckerTest, AProbesOwnTimeLimitReplacesTheDefault) {
    answer({0, 1, 2, 3, 4, 5});
    delay_ = std::chrono::milliseconds(HTTPConnectivityTester::TIMEOUT + 5000);
    const auto limit = std::chrono::milliseconds(300);
    std::vector<ConnectivityProbe> probes;
    for (int i = 0; i < 6; ++i) {
        // The third field is the probe's own limit. The server still holds its answers back past
        // the default, so ending before TIMEOUT proves that the 300 ms were used.
        probes.push_back({server_.url("/probe" + std::to_string(i)), i == 0, limit});
    }
    ConnectivityChecker::useProbes(probes);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(check(), ConnectivityStatus::NOT_CONNECTED);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, limit);
    EXPECT_LT(took, std::chrono::milliseconds(HTTPConnectivityTester::TIMEOUT));
}

TEST_F(ConnectivityCheckerTest, QuittingWhileProbesRunEndsWithinASecondAndNoProbeAnswersLate) {
    // Probes that hang past their time-out, that answer as the program quits, and in between.
    const std::chrono::milliseconds delays[] = {
        std::chrono::milliseconds(HTTPConnectivityTester::TIMEOUT + 5000),
        std::chrono::milliseconds(0), std::chrono::milliseconds(30)};
    for (const auto delay : delays) {
        LoopbackHttpServer server([delay](const HttpRequestRecord&) {
            HttpReply reply;
            reply.status = 204;
            reply.delay = delay;
            return reply;
        });
        std::vector<ConnectivityProbe> probes;
        for (int i = 0; i < 6; ++i) {
            probes.push_back({server.url("/probe" + std::to_string(i)), i == 0});
        }
        ConnectivityChecker::useProbes(probes);
        console_.clear();
        auto driver = std::make_unique<engine::HeadlessDriver>();
        ConnectivityChecker::CheckInternet();
        driver->step();
        // Only the hanging row waits until all six requests have reached the server. With 0 and 30
        // ms the answers are meant to race with the shutdown.
        while (delay > std::chrono::seconds(1) && server.requests().size() < 6) {
            std::this_thread::yield();  // every probe is waiting for its answer
        }
        // The driver is torn down on another thread so that this one can time it. The future is
        // declared after the driver, so its destructor, which waits for the task, runs while the
        // pointer still exists.
        auto quitting = std::async(std::launch::async, [&driver] { driver.reset(); });
        ASSERT_EQ(quitting.wait_for(std::chrono::seconds(1)), std::future_status::ready)
            << delay.count() << " ms";
        EXPECT_EQ(console_.count(" failed!"), 0u) << "a given-up probe reports nothing";
        // A check cut off by quitting can leave the status at CHECKING, which would make the next
        // row's CheckInternet do nothing.
        ConnectivityCheckerTestAccess::forget();
    }
}

}  // namespace
}  // namespace VeskUtils::Net
