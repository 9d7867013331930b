/*
 * Checks the handling of temporary files and the extraction of packaged assets into them.
 * GetTempFile picks a name and frees it if an old file is in the way, WriteToTempFile copies a
 * stream into such a file, and CleanTempFiles removes them. GetRawFileFromStreamingAsset combines
 * these steps in a routine that fetches the asset by web request, so its tests need a running
 * engine and a component to host it. The data and content folders come from the fixture.
 */
#include <sstream>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequestSystem.h"
#include "src/data/IOUtility.h"
#include "tests/src/data/SaveFileFixture.h"

namespace VeskUtils::Data::test {
namespace {

class IOUtilityTest : public SaveFileFixture {};

// The extension may come with or without dots; exactly one ends up in the name.
TEST_F(IOUtilityTest, TempNameIgnoresLeadingDots) {
    const std::string expected = (data_.path() / "vesk_tmp.mp4").string();
    EXPECT_EQ(IOUtility::GetTempFile(".mp4"), expected);
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), expected);
    EXPECT_EQ(IOUtility::GetTempFile("..mp4"), expected);
}

TEST_F(IOUtilityTest, AnOldTempFileIsDeletedAndItsNameReused) {
    writeAll(data_.path() / "vesk_tmp.mp4", "old");
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), (data_.path() / "vesk_tmp.mp4").string());
    // GetTempFile returns a free name and does not create the file, so after the call nothing
    // exists there.
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "vesk_tmp.mp4"));
}

TEST_F(IOUtilityTest, ANameThatCannotBeFreedMovesToTheNumberedNames) {
    // A folder with something in it cannot be removed like a file.
    for (const char* blocked : {"vesk_tmp.mp4", "vesk_tmp0+.mp4"}) {
        std::filesystem::create_directories(data_.path() / blocked / "inside");
    }
    // The plain name and number 0 are both blocked, so 1 is the first one free. Each failed
    // deletion logs one message, hence two.
    EXPECT_EQ(IOUtility::GetTempFile("mp4"), (data_.path() / "vesk_tmp1+.mp4").string());
    EXPECT_EQ(console_.count("Could not delete old temp...."), 2u);
}

TEST_F(IOUtilityTest, CopiesAStreamWholeIntoATempFile) {
    // Three full chunks and a remainder of 17 bytes, so both the repeated copy and the last short
    // read are covered.
    std::string payload(3 * IOUtility::kCopyChunk + 17, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // Because 31 is odd, the pattern runs through all 256 byte values, zeros and line ends
        // included, so a copy that treated the data as text would show.
        payload[i] = static_cast<char>(i * 31);
    }
    std::istringstream source(payload);
    // The stream stands at 100, yet the whole payload is expected: the position passed to
    // WriteToTempFile counts from the start, not from where the stream happens to be.
    source.seekg(100);
    const std::string path = IOUtility::WriteToTempFile(&source, 0, ".bin");
    EXPECT_EQ(readAll(path), payload);
    EXPECT_THROW(IOUtility::WriteToTempFile(nullptr, 0, "bin"), engine::ArgumentNullError);
}

// With false nothing is deleted, yet the call reports success. With true the plain and the
// numbered names both go, while settings.sav, which lacks the prefix, stays.
TEST_F(IOUtilityTest, CleanTempFilesRemovesOnlyTempFiles) {
    writeAll(data_.path() / "vesk_tmp.mp4", "a");
    writeAll(data_.path() / "vesk_tmp3+.mp4", "b");
    writeAll(data_.path() / "settings.sav", "c");
    EXPECT_TRUE(IOUtility::CleanTempFiles(false));
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "vesk_tmp.mp4"));
    EXPECT_TRUE(IOUtility::CleanTempFiles(true));
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "vesk_tmp.mp4"));
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "vesk_tmp3+.mp4"));
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "settings.sav"));
}

// Adds nothing of its own; it exists because a routine is started on a component.
class Host final : public engine::Component {};

class ExtractionTest : public SaveFileFixture {
protected:
    // Runs the extraction to its end and returns the outcome. The routine writes into the shared
    // result, which the test still holds afterwards.
    std::shared_ptr<StreamingAssetsLoadResult> extract(const std::string& asset) {
        auto result = std::make_shared<StreamingAssetsLoadResult>();
        Host& host = engine::SceneObject::create("host").addComponent<Host>();
        host.startRoutine(IOUtility::GetRawFileFromStreamingAsset(asset, result));
        // The request runs on the web worker in real time; the frames go on once it is in. A
        // refused name sends none, and nothing is waited for.
        auto& requests = driver_.runtime().system<engine::WebRequestSystem>();
        if (requests.inFlight() > 0) {
            requests.waitForCompletion(std::chrono::seconds(5));
        }
        // A few frames let the routine pick up the response, write the file and fill in the
        // result.
        driver_.step(3);
        return result;
    }
    engine::HeadlessDriver driver_;
};

TEST_F(ExtractionTest, APackagedAssetIsCopiedIntoATempFile) {
    // The space in the folder name is deliberate: the name has to survive the trip through the
    // request.
    std::filesystem::create_directories(content_ / "StreamingAssets" / "clips dir");
    writeAll(content_ / "StreamingAssets" / "clips dir" / "logo.mp4", "movie bytes");
    const auto result = extract("clips dir/logo.mp4");
    ASSERT_TRUE(result->Success);
    EXPECT_EQ(result->FileName, (data_.path() / "vesk_tmp.mp4").string());
    EXPECT_EQ(readAll(result->FileName), "movie bytes");
    EXPECT_TRUE(console_.contains("Extracted clips dir/logo.mp4 to " + result->FileName));
}

// The failure must not leave an empty file behind under the temporary name.
TEST_F(ExtractionTest, AMissingAssetFailsAndLeavesNoTempFile) {
    const auto result = extract("missing.mp4");
    EXPECT_FALSE(result->Success);
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "vesk_tmp.mp4"));
}

TEST_F(ExtractionTest, AnAssetNameLeadingOutOfItsFolderIsRefusedUnread) {
    // The file really exists one level above StreamingAssets, so a failure cannot be put down to a
    // missing file. The names try a direct step up, a step up hidden behind a folder, and an
    // absolute path.
    writeAll(content_ / "secret.mp4", "not a streaming asset");
    for (const char* name : {"../secret.mp4", "clips/../../secret.mp4", "/etc/hostname"}) {
        console_.clear();
        const auto result = extract(name);
        EXPECT_FALSE(result->Success) << name;
        EXPECT_FALSE(std::filesystem::exists(data_.path() / "vesk_tmp.mp4")) << name;
        EXPECT_TRUE(console_.contains("is not inside its folder")) << name;
    }
}

}  // namespace
}  // namespace VeskUtils::Data::test
