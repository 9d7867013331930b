/*
 * Checks how ProductSettings reads and validates settings/product.json. Each test points the
 * engine's content path at the shipped folder or at a temporary copy with one value changed, calls
 * reload(), and then reads through get(). The shipped file must be complete, addresses lose a
 * trailing slash, and a bad or missing value raises a SettingsError that names the key but not the
 * value. Path and settings are shared by the whole process, so the fixture restores both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "engine/platform/Paths.h"
#include "engine/platform/SettingsFile.h"
#include "engine/scene/Json.h"
#include "src/common/ProductSettings.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace VeskUtils {
namespace {

// True for a type that can be written to a stream. The assertion below works at compile time:
// giving engine::Secret a stream operator would stop the build instead of letting a secret reach a
// log.
template <class T>
concept Printable = requires(std::ostream& os, const T& value) {
    os << value;
};
static_assert(!Printable<engine::Secret>, "a secret must have no text form");

std::filesystem::path shippedContent() {
    return vesk::test::sourceDir() / "content";
}

class ProductSettingsTest : public testing::Test {
protected:
    // The path goes back first and the reload follows, so that later tests do not read from the
    // temporary folder, which is removed with this fixture.
    ~ProductSettingsTest() override {
        engine::Paths::setContent(shippedContent());
        ProductSettings::reload();
    }

    void useShipped() {
        engine::Paths::setContent(shippedContent());
        ProductSettings::reload();
    }

    // The shipped file with one value replaced (or removed, when null).
    void useChanged(const std::string& key, const engine::Json& value) {
        // Starting from the complete shipped file leaves a single difference, so an error can only
        // come from the changed key.
        std::ifstream in(shippedContent() / "settings" / "product.json");
        engine::Json settings = engine::Json::parse(in);
        if (value.is_null()) {
            settings.erase(key);
        } else {
            settings[key] = value;
        }
        std::filesystem::create_directories(dir / "settings");
        // The unnamed stream is closed at the end of this statement, so the file is fully written
        // before reload().
        std::ofstream(dir / "settings" / "product.json") << settings.dump(2);
        engine::Paths::setContent(dir.path());
        ProductSettings::reload();
    }

    vesk::test::TempDir dir;
};

TEST_F(ProductSettingsTest, TheShippedFileIsComplete) {
    useShipped();
    const ProductSettings& s = ProductSettings::get();

    EXPECT_TRUE(s.webSite.starts_with("https://"));
    EXPECT_TRUE(s.apiBase.starts_with("https://"));
    EXPECT_FALSE(s.apiBase.ends_with("/"));
    // These are text lengths. Base64 turns each started group of 3 bytes into 4 characters, so 32
    // bytes give 44 characters and 16 bytes give 24.
    EXPECT_EQ(s.saveFileKey.reveal().size(), 8u);
    EXPECT_EQ(s.logCipherKey.reveal().size(), 44u);
    EXPECT_EQ(s.logCipherIv.reveal().size(), 24u);
    EXPECT_EQ(s.logSigningSecret.reveal().size(), 84u);
    EXPECT_EQ(s.probeHostGoogle, "connectivitycheck.gstatic.com");
}

TEST_F(ProductSettingsTest, AddressesLoseTheirTrailingSlash) {
    useChanged("apiBase", "https://api.site.example/v1/");
    EXPECT_EQ(ProductSettings::get().apiBase, "https://api.site.example/v1");
}

struct BadValue {
    const char* key;
    engine::Json value;  // null: the key is missing
    const char* messageFragment;
};

// GoogleTest finds this function by its name and parameter type, and uses it to show a case in its
// output.
void PrintTo(const BadValue& c, std::ostream* os) {
    *os << c.key << " = " << c.value.dump();
}

// Each entry breaks one rule. The logCipherKey text is well-formed Base64, but its 24 characters
// with one padding sign hold 17 bytes instead of 32, so the size check is what refuses it.
const BadValue kBadValues[] = {
    {"webSite", "ftp://site.example", "must be an http or https address"},
    {"apiBase", 42, "must be a text"},
    {"storePage", nullptr, "has no value \"storePage\""},
    {"probeHostApple", "https://captive.example/", "must be a host name"},
    {"saveFileKey", "short!", "must be a text of 8 characters"},
    {"logCipherKey", "c2l4dGVlbiBieXRlcyBrZXk=", "must be Base64 text of 32 bytes"},
    {"logCipherIv", "not base64 at all!", "must be Base64 text of 16 bytes"},
    {"logSigningSecret", nullptr, "has no value \"logSigningSecret\""},
};

class ProductSettingsBad : public ProductSettingsTest,
                           public testing::WithParamInterface<BadValue> {};

TEST_P(ProductSettingsBad, IsAStartUpErrorNamingTheKeyButNotTheValue) {
    const BadValue& c = GetParam();
    // This also calls reload(), outside the try block. The error is expected only from get()
    // below.
    useChanged(c.key, c.value);
    try {
        ProductSettings::get();
        FAIL() << "no error";
    } catch (const engine::SettingsError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.messageFragment), std::string::npos) << message;
        // Only a text can be searched for in the message. The number and the missing keys have no
        // text to leak.
        if (c.value.is_string()) {
            EXPECT_EQ(message.find(c.value.get<std::string>()), std::string::npos) << message;
        }
    }
}

// The key becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores. A second bad value for the same key would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Values, ProductSettingsBad, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace VeskUtils
