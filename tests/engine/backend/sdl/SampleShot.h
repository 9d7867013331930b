#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Paths.h"
#include "engine/render/Bitmap.h"
#include "tests/support/SourceDir.h"

namespace vesk::test {

// Points the content folder at the repository's, for fixtures whose members read it when made.
struct RepositoryContent {
    RepositoryContent() { engine::Paths::setContent(vesk::test::sourceDir() / "content"); }
};

inline constexpr const char* kSampleScene = "DrawingSample";

// The share of pixels whose colour differs by more than `tolerance` in some channel.
inline double differingShare(const engine::Bitmap& a, const engine::Bitmap& b, int tolerance) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return 1;
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const auto& p = a.pixels()[i];
        const auto& q = b.pixels()[i];
        const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        differing += d > tolerance ? 1 : 0;
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels().size());
}

}  // namespace vesk::test
