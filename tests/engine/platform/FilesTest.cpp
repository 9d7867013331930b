/*
 * Exercises file writing, resource lookup, the standard folders and the stored command line
 * against real files in temporary folders. The writing tests look at the content and at what else
 * is left in the folder, after success and after failure. The content folder, the data folder and
 * the command line are static state shared by the whole process, so each test that depends on one
 * sets it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Errors.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/NewFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& file) {
    return engine::readFile(file).value_or("<unreadable>");
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of the statement, so the file can be
    // read straight afterwards.
    std::ofstream(file, std::ios::binary) << text;
}

// Names in the folder other than the given file: what a write may have left behind.
std::vector<std::string> othersIn(const fs::path& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != keep) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

TEST(AtomicFile, WritesAndReplacesTheWholeFileLeavingNothingElse) {
    vesk::test::TempDir dir;
    const fs::path file = dir / "state.json";
    engine::writeFileAtomically(file, "first");
    EXPECT_EQ(contentOf(file), "first");
    // The length is given because the text holds a null byte, at which a plain literal would end
    // after "a". The four bytes are a, null, b and 0xFF.
    const std::string binary("a\0b\xff", 4);
    engine::writeFileAtomically(file, binary);
    EXPECT_EQ(contentOf(file), binary);
    engine::writeFileAtomically(file, "");
    EXPECT_EQ(contentOf(file), "");
    EXPECT_THAT(othersIn(dir.path(), "state.json"), testing::IsEmpty());
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
    vesk::test::TempDir dir;
    // The parent folder does not exist, and the write must fail rather than create it.
    EXPECT_THROW(engine::writeFileAtomically(dir / "missing" / "file", "x"), engine::IOError);

    // A folder in the way: the replacing step fails after the bytes were written.
    fs::create_directories(dir / "blocked");
    write(dir / "blocked" / "inner", "old");
    EXPECT_THROW(engine::writeFileAtomically(dir / "blocked", "new"), engine::IOError);
    // The inner file shows that the folder was not emptied to make room.
    EXPECT_EQ(contentOf(dir / "blocked" / "inner"), "old");
    EXPECT_THAT(othersIn(dir.path(), "blocked"), testing::IsEmpty());
}

TEST(NewFile, CopiesTheRestOfTheStreamInChunksForTheUserOnly) {
    vesk::test::TempDir dir;
    // After the five skipped bytes 10003 remain, which makes two full chunks of 4096 and a last
    // one of 1811. Both the stream's starting position and the partial chunk matter.
    std::istringstream source("skip:" + std::string(10000, 'v') + "end");
    source.ignore(5);
    engine::copyToNewFile(dir / "copy.bin", source, 4096);
    EXPECT_EQ(contentOf(dir / "copy.bin"), std::string(10000, 'v') + "end");
    EXPECT_EQ(fs::status(dir / "copy.bin").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(NewFile, NeverWritesThroughWhatIsAlreadyThere) {
    vesk::test::TempDir dir;
    write(dir / "taken", "theirs");
    // The link points at nothing. An open that followed it would create the target, which the last
    // check rules out.
    fs::create_symlink(dir / "target", dir / "link");
    for (const char* name : {"taken", "link"}) {
        // A fresh stream for each name, so the second attempt does not depend on how much the
        // first one read.
        std::istringstream source("ours");
        EXPECT_THROW(engine::copyToNewFile(dir / name, source, 16), engine::IOError) << name;
    }
    EXPECT_EQ(contentOf(dir / "taken"), "theirs");
    EXPECT_FALSE(fs::exists(dir / "target"));
}

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        engine::Paths::setContent(content.path());
        write(content / "Resources" / "Texts" / "loading.json", R"({"a": 1})");
        write(content / "Resources" / "Texts" / "both.txt", "text");
        write(content / "Resources" / "Texts" / "both.json", "json");
        // Lies beside the Resources folder, where "../outside" would lead once .txt is added.
        write(content / "outside.txt", "secret");
    }
    vesk::test::TempDir content;
};

TEST_F(ResourcesTest, TextResourcesAreFoundByPathWithoutExtension) {
    EXPECT_EQ(engine::Resources::loadText("Texts/loading"), R"({"a": 1})");
    EXPECT_EQ(engine::Resources::loadText("Texts/both"), "text");  // .txt comes first
    // The order of the extensions passed in decides, here the reverse of the one loadText uses.
    EXPECT_EQ(engine::Resources::find("Texts/both", {".json", ".txt"}),
              content / "Resources" / "Texts" / "both.json");
    EXPECT_EQ(engine::Resources::loadText("Texts/absent"), std::nullopt);
    EXPECT_EQ(engine::Resources::loadText("Texts"), std::nullopt);  // a folder is no resource
}

TEST_F(ResourcesTest, APathCannotLeaveTheResourcesFolder) {
    // The absolute path is a case of its own: joining one to a folder with the path operator drops
    // the folder. The third path starts in a real subfolder and climbs out to the same outside
    // file.
    for (const char* path : {"../outside", "/etc/hostname", "Texts/../../outside", ""}) {
        EXPECT_EQ(engine::Resources::loadText(path), std::nullopt) << path;
    }
}

TEST(Paths, FoldersOfTheContentFollowIt) {
    engine::Paths::setContent("/somewhere/content");
    EXPECT_EQ(engine::Paths::resources(), fs::path("/somewhere/content/Resources"));
    EXPECT_EQ(engine::Paths::streamingAssets(), fs::path("/somewhere/content/StreamingAssets"));
    EXPECT_EQ(engine::Paths::settings(), fs::path("/somewhere/content/settings"));
    engine::Paths::setPersistentData("/data/here");
    EXPECT_EQ(engine::Paths::persistentData(), fs::path("/data/here"));
}

TEST(Paths, TheDataFolderIsVeskInTheDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer be valid once the variable is changed.
    const std::string before = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(engine::Paths::defaultPersistentData(), fs::path("/xdg/data/VESK"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/someone", 1);
    // Without XDG_DATA_HOME the folder falls back to the one under HOME.
    EXPECT_EQ(engine::Paths::defaultPersistentData(),
              fs::path(std::getenv("HOME")) / ".local" / "share" / "VESK");
    // If the variable was not set before, it is already unset again by now.
    if (saved) {
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    }
}

TEST(CommandLine, KeepsTheArgumentsPassedOn) {
    engine::CommandLine::set({"disable_connectivity", "--other=1"});
    EXPECT_TRUE(engine::CommandLine::has("disable_connectivity"));
    // Arguments match as a whole; a prefix does not count.
    EXPECT_FALSE(engine::CommandLine::has("disable"));
    EXPECT_THAT(engine::CommandLine::arguments(),
                testing::ElementsAre("disable_connectivity", "--other=1"));
    // Cleared so that later tests in this process do not see these arguments.
    engine::CommandLine::set({});
}

}  // namespace
