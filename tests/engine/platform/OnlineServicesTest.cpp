/*
 * Steps a headless runtime to see the online services go from uninitialised to initialised, with
 * one frame needed in between, and checks that a quit request reaches the runtime.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/OnlineServices.h"

namespace engine {
namespace {

TEST(OnlineServices, ReportInitialisedOnALaterFrame) {
    HeadlessDriver driver;
    auto& services = driver.runtime().system<OnlineServices>();
    EXPECT_EQ(services.state(), ServicesState::Uninitialized);

    services.initialize();
    EXPECT_EQ(services.state(), ServicesState::Initializing);
    driver.step();
    EXPECT_EQ(services.state(), ServicesState::Initialized);

    // A second call once initialised does not send the state back to Initializing.
    services.initialize();
    EXPECT_EQ(services.state(), ServicesState::Initialized);
}

TEST(Application, QuitAsksTheFrameLoopToStop) {
    HeadlessDriver driver;
    EXPECT_FALSE(driver.runtime().quitRequested());
    Application::quit();
    EXPECT_TRUE(driver.runtime().quitRequested());
}

}  // namespace
}  // namespace engine
