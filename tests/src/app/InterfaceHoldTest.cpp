#include <future>
#include <thread>

#include "engine/render/SpriteRenderer.h"
#include "src/app/Navigator.h"
#include "src/net/ConnectivityChecker.h"
#include "tests/src/app/NavigationFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace VeskUtils::Interface::test {
namespace {

using Navigation::Navigator;
using Net::ConnectivityChecker;
using Net::ConnectivityStatus;

// The internet check's probes answer on loopback only when the test lets them.
class InterfaceHoldTest : public NavigationTest {
protected:
    InterfaceHoldTest()
        : gate_(release_.get_future().share()),
          server_([this](const vesk::test::HttpRequestRecord&) {
              gate_.wait();
              vesk::test::HttpReply reply;
              reply.status = 204;
              return reply;
          }) {
        std::vector<Net::ConnectivityProbe> probes;
        for (int i = 0; i < 6; ++i) {
            probes.push_back({server_.url("/probe" + std::to_string(i)), i == 0});
        }
        ConnectivityChecker::useProbes(probes);
        useLoadingScreen();
    }
    ~InterfaceHoldTest() override { answer(); }

    void answer() {
        if (!released_) {
            released_ = true;
            release_.set_value();
        }
    }
    // The probes answer on their own threads in real time; frames run on meanwhile.
    void runUntilChecked() {
        EXPECT_TRUE(driver().runUntil([] {
            std::this_thread::yield();
            return ConnectivityChecker::Status() != ConnectivityStatus::CHECKING;
        }));
    }

    std::promise<void> release_;
    std::shared_future<void> gate_;
    bool released_ = false;
    vesk::test::LoopbackHttpServer server_;
};

TEST_F(InterfaceHoldTest, TheMainMenuWaitsBehindTheShownScreenUntilTheCheckEnds) {
    ConnectivityChecker::CheckInternet();
    ASSERT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
    EXPECT_FALSE(Navigator::getInstance().canLoadInterface());
    ASSERT_TRUE(Navigator::getInstance().LoadLevel("Interface"));
    driver().runFor(5);
    EXPECT_EQ(activeScene(), "Start");
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "Interface");
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(background().color(), engine::Color::white());
    // Still one load at a time while it waits.
    EXPECT_FALSE(Navigator::getInstance().LoadLevel("Target"));

    answer();
    runUntilChecked();
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface");
    ASSERT_EQ(NavigationRecorder::completed.size(), 1u);
    EXPECT_EQ(NavigationRecorder::completed[0].scene, "Interface");
}

TEST_F(InterfaceHoldTest, OtherScenesLoadWhileTheCheckRuns) {
    ConnectivityChecker::CheckInternet();
    Navigator::getInstance().LoadLevel("Target");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Target");
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
}

TEST_F(InterfaceHoldTest, WithoutACheckTheMainMenuLoadsAtOnce) {
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
    Navigator::getInstance().LoadLevel("Interface");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface");
    EXPECT_TRUE(server_.requests().empty());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
