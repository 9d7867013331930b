/*
 * Checks that a large SVG is stored as a file once it has been drawn, and that the next load shows
 * the stored pixels instead of drawing again. Each test points the persistent data path at a
 * temporary folder, loads through Texture::fromSvg or rasteriseSvgCached, and then reads, edits or
 * counts the files in RasterCache directly. Editing an entry between two loads is how the tests
 * tell reading from drawing. The rest covers entries that no longer fit, pictures too small to
 * store and a folder that cannot be made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SvgRasterCache.h"
#include "engine/render/Texture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// The circle reaches 150 from (300, 200), while pixel (10, 10) lies about 347 away, so that pixel
// shows the plain fill. The default size is large enough to be stored.
std::string picture(const std::string& fill, int width = 1280, int height = 1024) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h +
           "'><rect width='" + w + "' height='" + h + "' fill='" + fill +
           "'/><circle cx='300' cy='200' r='150' fill='#123456'/></svg>";
}

// A missing folder counts as having no entries, since directory_iterator would throw on it. The
// order of the result is unspecified, so the tests take front() only where a single entry is
// expected.
std::vector<std::filesystem::path> entries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncating drops the old tail, so shorter bytes give a shorter file. The temporary stream closes
// at the end of the statement, before a later load opens the file.
void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The persistent data path is shared by the whole process, so it is saved before a test and put
// back in TearDown, while data_ still exists.
class SvgRasterCache : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Paths::persistentData();
        Paths::setPersistentData(data_.path());
    }
    void TearDown() override { Paths::setPersistentData(saved_); }

    // The fixture does not create this folder, so finding entries in it shows that the cache made
    // it.
    std::filesystem::path cache() const { return data_ / "RasterCache"; }

    vesk::test::TempDir data_;
    std::filesystem::path saved_;
};

TEST_F(SvgRasterCache, ALargePictureIsStoredOnceAndTheNextLoadReadsIt) {
    const std::string svg = picture("#ff8000");
    const auto drawn = Texture::fromSvg("big", svg);
    ASSERT_EQ(entries(cache()).size(), 1u);
    const auto entry = entries(cache()).front();
    EXPECT_EQ(drawn->getPixel(10, 10), Color32({255, 128, 0, 255}).toColor());

    // The stored pixels are what the next load shows: change the last one in the file.
    std::string bytes = bytesOf(entry);
    // The length stays the same, so the entry still fits its picture. The four bytes are red,
    // green, blue and alpha of the bottom right pixel, (1279, 1023).
    bytes.replace(bytes.size() - 4, 4, std::string("\x01\x02\x03\xff", 4));
    overwrite(entry, bytes);
    const auto read = Texture::fromSvg("big", svg);
    EXPECT_EQ(read->width(), 1280);
    EXPECT_EQ(read->height(), 1024);
    // A fresh drawing would give the fill 255, 128, 0 here, so 1, 2, 3 can only come from the
    // edited file.
    EXPECT_EQ(read->bitmap().pixel(1279, 1023), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(read->getPixel(10, 10), drawn->getPixel(10, 10));
    EXPECT_EQ(entries(cache()).size(), 1u);
}

// A picture read back from the cache is the reader's own: changing it, or a copy of it, changes
// neither the stored entry nor the next load.
TEST_F(SvgRasterCache, APictureReadFromTheCacheIsChangedOnlyInMemory) {
    const std::string svg = picture("#ff8000");
    // Called for its side effect: this first call draws the picture and stores the entry.
    rasteriseSvgCached(svg);
    const auto entry = entries(cache()).front();
    const std::string stored = bytesOf(entry);

    std::optional<Bitmap> read = rasteriseSvgCached(svg);
    ASSERT_TRUE(read);
    // The copy is taken before either bitmap changes. Each then changes a different pixel and is
    // checked at the pixel the other one changed, so shared storage would show.
    Bitmap copy = *read;
    read->setPixel(0, 0, {1, 2, 3, 4});
    copy.setPixel(1, 0, {5, 6, 7, 8});
    EXPECT_EQ(read->pixel(1, 0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(copy.pixel(0, 0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(bytesOf(entry), stored);
    const std::optional<Bitmap> again = rasteriseSvgCached(svg);
    EXPECT_EQ(again->pixel(0, 0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(read->pixel(0, 0), (Color32{1, 2, 3, 4}));
}

// Each case spoils the stored entry; the picture is drawn again and the entry made anew.
struct Spoil {
    const char* name;
    // Gets the picture's own good entry and the entry of another picture, and returns the bytes to
    // put in the file.
    std::function<std::string(const std::string& entry, const std::string& other)> bytes;
};

class SpoiltEntry : public SvgRasterCache, public ::testing::WithParamInterface<Spoil> {};

TEST_P(SpoiltEntry, IsDrawnAgainAndReplaced) {
    const std::string svg = picture("#ff8000");
    const std::string other = picture("#0080ff");
    const auto fresh = Texture::fromSvg("big", svg);
    const auto entry = entries(cache()).front();
    const std::string good = bytesOf(entry);
    // What the other picture stored, under this picture's name.
    std::filesystem::remove(entry);
    Texture::fromSvg("other", other);
    const auto otherEntry = entries(cache()).front();
    const std::string otherBytes = bytesOf(otherEntry);
    // With both entries gone, the folder holds only what is written next, so the count of one at
    // the end is exact.
    std::filesystem::remove(otherEntry);

    overwrite(entry, GetParam().bytes(good, otherBytes));
    const auto again = Texture::fromSvg("big", svg);
    EXPECT_EQ(again->width(), 1280);
    EXPECT_EQ(again->getPixel(10, 10), fresh->getPixel(10, 10));
    EXPECT_TRUE(std::equal(again->bitmap().pixels().begin(), again->bitmap().pixels().end(),
                           fresh->bitmap().pixels().begin()));
    // Comparing with the first entry byte for byte relies on the same picture giving the same file
    // each time it is drawn.
    EXPECT_EQ(bytesOf(entry), good);
    EXPECT_EQ(entries(cache()).size(), 1u);
}

// The last argument turns each case's name into the test's suffix, so names may hold only letters,
// digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltEntry,
    ::testing::Values(
        Spoil{"Truncated",
              [](const std::string& e, const std::string&) { return e.substr(0, e.size() / 2); }},
        Spoil{"LongerThanItsPixels",
              [](const std::string& e, const std::string&) { return e + "x"; }},
        Spoil{"AnotherPicturesEntry", [](const std::string&, const std::string& o) { return o; }},
        Spoil{"NoEntryAtAll",
              [](const std::string&, const std::string&) { return std::string("PNG?"); }},
        Spoil{"Empty", [](const std::string&, const std::string&) { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SvgRasterCache, SmallPicturesAreNotStored) {
    const auto small = Texture::fromSvg("small", picture("#ff8000", 120, 120));
    EXPECT_EQ(small->width(), 120);
    EXPECT_TRUE(entries(cache()).empty());
}

// A data folder that cannot hold the cache changes nothing but the time.
TEST_F(SvgRasterCache, AFolderThatCannotBeWrittenLeavesThePictureAsDrawn) {
    // A regular file takes the folder's path, so the folder cannot be created and storing has to
    // fail without spoiling the load.
    overwrite(cache(), "a file where the folder would be");
    const auto drawn = Texture::fromSvg("big", picture("#ff8000"));
    EXPECT_EQ(drawn->getPixel(10, 10), Color32({255, 128, 0, 255}).toColor());
    EXPECT_TRUE(std::filesystem::is_regular_file(cache()));
}

}  // namespace
}  // namespace engine
