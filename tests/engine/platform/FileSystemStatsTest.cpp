/*
 * Asks for the block figures of the file system that holds a temporary folder, and for those of a
 * path that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/platform/FileSystemStats.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(FileSystemStats, DescribesTheFileSystemOfAFolder) {
    vesk::test::TempDir dir;
    const FileSystemStats stats = fileSystemStats(dir.path());

    EXPECT_GT(stats.blockSize, 0);
    EXPECT_GT(stats.blockCount, 0);
    // Zero is allowed here, since a full file system has no blocks left.
    EXPECT_GE(stats.availableBlocks, 0);
    EXPECT_LE(stats.availableBlocks, stats.blockCount);
}

TEST(FileSystemStats, AMissingPathIsAnIOErrorWithTheSystemsReason) {
    vesk::test::TempDir dir;
    try {
        fileSystemStats(dir / "absent");
        FAIL() << "no error";
    } catch (const IOError& e) {
        EXPECT_STREQ(e.what(), "No such file or directory");
    }
}

}  // namespace
}  // namespace engine
