/*
 * Checks that only one enabled copy of a DuplicateSafeComponent type acts as master. The first
 * copy to start gets SafeStart(), and a later one is disabled with an error. Destroying the master
 * frees the place, while destroying a refused copy does not. These decisions show up only as the
 * driver steps, so the tests step after each creation or destruction whose effect they check.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "src/common/DuplicateSafeComponent.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using VeskUtils::Common::DuplicateSafeComponent;

// The class passes itself to the base template, so each component type has its own master record.
// The class name also appears in the log messages.
class Downloader : public DuplicateSafeComponent<Downloader> {
public:
    int safeStarts = 0;

protected:
    void SafeStart() override { ++safeStarts; }
};

class Uploader : public DuplicateSafeComponent<Uploader> {
protected:
    void SafeStart() override {}
};

class DuplicateSafeComponentTest : public testing::Test {
protected:
    // Declared before the driver and so destroyed after it, which keeps the capture alive while
    // the driver shuts down.
    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
};

TEST_F(DuplicateSafeComponentTest, ASecondCopyIsDisabledWithOneError) {
    auto& first = engine::SceneObject::create("First").addComponent<Downloader>();
    // This step makes the first copy the master before the second one exists.
    driver.step();
    auto& second = engine::SceneObject::create("Second").addComponent<Downloader>();
    // Several steps show that the refused copy reports once, not on each step.
    driver.step(3);

    EXPECT_TRUE(first.isMaster());
    EXPECT_EQ(first.safeStarts, 1);
    EXPECT_FALSE(second.isMaster());
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(second.safeStarts, 0);
    EXPECT_EQ(console.messages(engine::LogType::Error),
              std::vector<std::string>{"A Downloader has more then 1 instance active."});
}

TEST_F(DuplicateSafeComponentTest, AfterTheMasterIsDestroyedANewCopyBecomesMaster) {
    auto& first = engine::SceneObject::create("First");
    first.addComponent<Downloader>();
    driver.step();
    first.destroy();
    // The master's place is free after this step, and a copy added from here on can take it.
    driver.step();
    EXPECT_FALSE(Downloader::masterFound());
    EXPECT_TRUE(console.contains("Clearing masterInstanceFound for: Downloader"));

    auto& next = engine::SceneObject::create("Next").addComponent<Downloader>();
    driver.step();
    EXPECT_TRUE(next.isMaster());
    EXPECT_EQ(next.safeStarts, 1);
    EXPECT_TRUE(console.messages(engine::LogType::Error).empty());
}

TEST_F(DuplicateSafeComponentTest, DestroyingARefusedCopyKeepsTheMaster) {
    auto& master = engine::SceneObject::create("First").addComponent<Downloader>();
    driver.step();
    auto& copy = engine::SceneObject::create("Second");
    copy.addComponent<Downloader>();
    driver.step();
    copy.destroy();
    driver.step();
    EXPECT_TRUE(Downloader::masterFound());
    // The refused copy must not clear the record as it goes, or the third copy would become a
    // second master beside the first.
    EXPECT_EQ(console.count("Clearing masterInstanceFound"), 0u);

    engine::SceneObject::create("Third").addComponent<Downloader>();
    driver.step();
    EXPECT_TRUE(master.isMaster());
    // One error for the second copy and one for the third.
    EXPECT_EQ(console.count("has more then 1 instance active."), 2u);
}

TEST_F(DuplicateSafeComponentTest, EachTypeHasItsOwnMaster) {
    // Both components sit on one object, so the separation is by type and not by object.
    auto& object = engine::SceneObject::create("Both");
    auto& downloader = object.addComponent<Downloader>();
    auto& uploader = object.addComponent<Uploader>();
    driver.step();
    EXPECT_TRUE(downloader.isMaster());
    EXPECT_TRUE(uploader.isMaster());
    EXPECT_TRUE(console.messages(engine::LogType::Error).empty());
}

}  // namespace
