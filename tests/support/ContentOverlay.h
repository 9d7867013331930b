#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace vesk::test {

// A content folder that shows the product's content and what a test adds to it: every entry of
// the product's folder appears through a link, and a file a test writes replaces or joins them
// without the product's own folders ever being written.
class ContentOverlay {
public:
    explicit ContentOverlay(std::filesystem::path product);

    const std::filesystem::path& path() const noexcept { return root_.path(); }
    // Writes the file at a path inside the content folder.
    void write(const std::filesystem::path& relative, const std::string& bytes);

private:
    // A folder of links to the entries of `target`.
    static void linkEntries(const std::filesystem::path& folder,
                            const std::filesystem::path& target);

    TempDir root_;
};

}  // namespace vesk::test
