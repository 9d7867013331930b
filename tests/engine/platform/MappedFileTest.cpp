/*
 * Maps small files into memory and checks that edits to the mapped bytes stay in memory, that the
 * mapping outlives both a replaced file and a move of its owner, and that no mapping comes back
 * where there are no bytes to show.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/MappedFile.h"
#include "engine/platform/Resources.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string textOf(const MappedFile& file) {
    // The length is passed along because mapped bytes carry no terminating null.
    return {reinterpret_cast<const char*>(file.bytes().data()), file.bytes().size()};
}

TEST(MappedFile, ShowsTheFilesBytesAndKeepsItsChangesToItself) {
    vesk::test::TempDir folder;
    write(folder / "a.bin", "pixels of a picture");
    std::optional<MappedFile> file = MappedFile::open(folder / "a.bin");
    ASSERT_TRUE(file);
    EXPECT_EQ(textOf(*file), "pixels of a picture");

    std::memcpy(file->bytes().data(), "PIXELS", 6);
    EXPECT_EQ(textOf(*file), "PIXELS of a picture");
    // Read through the ordinary file path, so a write that had reached the disk would show.
    EXPECT_EQ(readFile(folder / "a.bin"), "pixels of a picture");

    // A file put in its place by a rename leaves the mapped bytes as they were.
    write(folder / "b.bin", "another picture");
    std::filesystem::rename(folder / "b.bin", folder / "a.bin");
    const MappedFile moved = std::move(*file);
    EXPECT_EQ(textOf(moved), "PIXELS of a picture");
}

TEST(MappedFile, NothingForAMissingAnEmptyOrAFolder) {
    vesk::test::TempDir folder;
    write(folder / "empty.bin", "");
    EXPECT_FALSE(MappedFile::open(folder / "missing.bin"));
    // An empty file counts as nothing to map, just like a missing one.
    EXPECT_FALSE(MappedFile::open(folder / "empty.bin"));
    EXPECT_FALSE(MappedFile::open(folder.path()));
}

}  // namespace
}  // namespace engine
