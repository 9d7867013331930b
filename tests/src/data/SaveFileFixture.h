/*
 * Gives each test its own data and content folders, empty preferences and a known key. SetUp()
 * redirects the engine to those folders before it drops cached state, and the static helpers let a
 * test read or forge stored files.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SettingsFile.h"
#include "src/data/Crypto.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Data::test {

// SetUp() writes this key into product.json and the cipher helpers use it too, so both sides must
// agree.
inline constexpr const char* kKey = "T3stK3y!";

// A fresh data folder, fresh preferences and a content folder whose product settings hold a
// known save-file key.
class SaveFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::setPersistentData(data_.path());
        engine::Paths::setContent(content_.path());
        std::filesystem::create_directories(content_ / "settings");
        std::ofstream(content_ / "settings" / "product.json")
            << R"({"saveFileKey": ")" << kKey << R"("})";
        // This follows the path changes so that product.json is read anew from this test's folder.
        engine::SettingsFile::forgetAll();
        engine::Preferences::reload();
        engine::Preferences::deleteAll();
        // Saving the deletion keeps a later reload() from bringing old entries back.
        engine::Preferences::save();
    }

    std::filesystem::path savPath(const std::string& name) const {
        return data_.path() / (name + ".sav");
    }
    static std::string readAll(const std::filesystem::path& path) {
        // Binary mode keeps the bytes unchanged; a missing file reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void writeAll(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string decipher(const std::string& text) { return Crypto(kKey).Decrypt(text); }
    static std::string encipher(const std::string& text) { return Crypto(kKey).Encrypt(text); }

    vesk::test::TempDir data_;
    vesk::test::TempDir content_;
    vesk::test::ConsoleCapture console_;
};

}  // namespace VeskUtils::Data::test
