/*
 * Builds a temporary folder of links to another folder's entries and swaps links for real files or
 * folders where a test writes. The constructor links the top level only; write opens up deeper
 * folders as its path passes through them.
 */
#include "tests/support/ContentOverlay.h"

#include <fstream>

namespace vesk::test {

namespace fs = std::filesystem;

ContentOverlay::ContentOverlay(fs::path product) {
    linkEntries(root_.path(), product);
}

void ContentOverlay::linkEntries(const fs::path& folder, const fs::path& target) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(target)) {
        // Absolute, because a relative link target would be looked up from the link's own folder.
        fs::create_symlink(fs::absolute(entry.path()), folder / entry.path().filename());
    }
}

void ContentOverlay::write(const fs::path& relative, const std::string& bytes) {
    fs::path folder = root_.path();
    for (const auto& part : relative.parent_path()) {
        folder /= part;
        // A linked folder of the product becomes a folder of links, so the file lands here.
        if (fs::is_symlink(folder)) {
            const fs::path target = fs::read_symlink(folder);
            fs::remove(folder);
            linkEntries(folder, target);
        }
    }
    fs::create_directories(folder);
    const fs::path file = folder / relative.filename();
    // Opening the link would write into the product's file, so the link goes first.
    if (fs::is_symlink(file)) {
        fs::remove(file);
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace vesk::test
