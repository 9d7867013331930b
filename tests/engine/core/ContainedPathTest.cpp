/*
 * Checks which relative paths count as staying inside a directory, and that containedIn gives a
 * path for exactly those.
 */
#include <gtest/gtest.h>

#include "engine/core/ContainedPath.h"

namespace engine {
namespace {

TEST(ContainedPath, PlainNamesStayInsideAndEveryWayOutIsRefusedByComponent) {
    struct Case {
        const char* path;
        bool contained;
    };
    // Components decide, not the text: "..hidden" merely begins with two dots and passes, while
    // "a/.." is refused although it would resolve to the directory itself.
    const Case cases[] = {
        {"logo.mp4", true},
        {"Sprites/Interface/background", true},
        {"Fonts & Materials/LiberationSans SDF", true},
        {"two..dots", true},
        {"..hidden", true},
        {"", false},
        {"..", false},
        {"../secret", false},
        {"a/../../secret", false},
        {"a/..", false},
        {"./a", false},
        {"a//b", false},
        {"a/", false},
        {"/etc/passwd", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isContainedPath(c.path), c.contained) << c.path;
        EXPECT_EQ(containedIn("/content", c.path).has_value(), c.contained) << c.path;
    }
    EXPECT_EQ(containedIn("/content", "a/b"), std::filesystem::path("/content/a/b"));
}

}  // namespace
}  // namespace engine
