#pragma once

#include <filesystem>

#include "engine/backend/headless/HeadlessDriver.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/sound/SoundManager.h"
#include "tests/src/data/SaveFileFixture.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Data {

// Lets a test open the settings again, as the next start of the program would.
class SaveDataManagerTestAccess {
public:
    static void forget() { SaveDataManager::instance.reset(); }
};

class SettingsFactoryTestAccess {
public:
    static void forget() { SettingsFactory::_currentSettings = nullptr; }
};

namespace test {

// A headless run with fresh settings: no settings owner yet, no settings reference, fresh sound
// layers, and the product's quality levels.
class SaveDataManagerTest : public SaveFileFixture {
protected:
    void SetUp() override {
        SaveFileFixture::SetUp();
        std::filesystem::copy_file(vesk::test::sourceDir() / "content/settings/quality.json",
                                   content_ / "settings" / "quality.json");
        SaveDataManagerTestAccess::forget();
        SettingsFactoryTestAccess::forget();
        Sound::SoundManager::reset();
    }
    void TearDown() override {
        SaveDataManagerTestAccess::forget();
        SettingsFactoryTestAccess::forget();
        Sound::SoundManager::reset();
    }

    std::string storedText() const { return decipher(readAll(savPath("settings"))); }
    void storeFile(const std::string& plain) { writeAll(savPath("settings"), encipher(plain)); }

    engine::HeadlessDriver driver_;
};

}  // namespace test
}  // namespace VeskUtils::Data
