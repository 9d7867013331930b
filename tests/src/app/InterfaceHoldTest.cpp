/*
 * Checks how a running connectivity check affects navigation. CheckInternet() puts the status to
 * CHECKING, the gated probes keep it there until open(), and meanwhile the navigator holds back
 * "Interface" but lets other scenes through. With no check started, "Interface" is not held
 * either.
 */
#include "engine/render/SpriteRenderer.h"
#include "src/navigation/Navigator.h"
#include "src/net/ConnectivityChecker.h"
#include "tests/support/app/GatedProbes.h"
#include "tests/support/app/NavigationFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Navigation::Navigator;
using Net::ConnectivityChecker;
using Net::ConnectivityStatus;

class InterfaceHoldTest : public NavigationTest {
protected:
    InterfaceHoldTest() { useLoadingScreen(); }
    GatedProbes probes_;
};

TEST_F(InterfaceHoldTest, TheMainMenuWaitsBehindTheShownScreenUntilTheCheckEnds) {
    ConnectivityChecker::CheckInternet();
    ASSERT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
    EXPECT_FALSE(Navigator::getInstance().canLoadInterface());
    ASSERT_TRUE(Navigator::getInstance().LoadLevel("Interface"));
    // Time alone must not end the wait: the old scene stays active while the navigator remembers
    // the requested one.
    driver().runFor(5);
    EXPECT_EQ(activeScene(), "Start");
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "Interface");
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(background().color(), engine::Color::white());
    // Still one load at a time while it waits.
    EXPECT_FALSE(Navigator::getInstance().LoadLevel("Target"));

    // Once the probes may answer, the check ends and the held load carries on without a second
    // LoadLevel() call.
    probes_.open();
    EXPECT_TRUE(driver().runUntil(checkHasEnded));
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CONNECTED);
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface");
    // A single completed load shows that the refused "Target" request was dropped, not queued.
    ASSERT_EQ(NavigationRecorder::completed.size(), 1u);
    EXPECT_EQ(NavigationRecorder::completed[0].scene, "Interface");
}

TEST_F(InterfaceHoldTest, OtherScenesLoadWhileTheCheckRuns) {
    ConnectivityChecker::CheckInternet();
    Navigator::getInstance().LoadLevel("Target");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Target");
    // The status is still CHECKING after the arrival, which proves that the load did not wait for
    // the check.
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
}

TEST_F(InterfaceHoldTest, WithoutACheckTheMainMenuLoadsAtOnce) {
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
    Navigator::getInstance().LoadLevel("Interface");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface");
    EXPECT_EQ(probes_.requestCount(), 0u);
}

}  // namespace
}  // namespace VeskUtils::Interface::test
