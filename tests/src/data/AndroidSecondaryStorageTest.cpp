/*
 * Checks a small key-value store that keeps each value as Base64 text in a file named after its
 * key. Keys are normalised first and then checked, and both reading and writing refuse those that
 * fail.
 */
#include "src/data/AndroidSecondaryStorage.h"
#include "tests/src/data/SaveFileFixture.h"

namespace VeskUtils::Data::test {
namespace {

class AndroidSecondaryStorageTest : public SaveFileFixture {};

// " my key " is trimmed and its inner space becomes an underscore, so three spellings of the key
// reach the one file my_key.
TEST_F(AndroidSecondaryStorageTest, KeysAreNormalisedAndValuesKeptAsBase64) {
    AndroidSecondaryStorage::SetKey(" my key ", "valoare ă");
    EXPECT_EQ(readAll(data_.path() / "my_key"), "dmFsb2FyZSDEgw==");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("my key", "none"), "valoare ă");
    EXPECT_TRUE(AndroidSecondaryStorage::Exists("my_key"));
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("other", "none"), "none");
}

// An accented letter is refused and not replaced by its plain form.
TEST_F(AndroidSecondaryStorageTest, KeysOutsideTheAllowedLettersAreRefused) {
    for (const char* key : {"a/b", "../x", "ă", ""}) {
        EXPECT_THROW(AndroidSecondaryStorage::SetKey(key, "v"), engine::FormatError) << key;
        EXPECT_THROW(AndroidSecondaryStorage::GetKey(key, "v"), engine::FormatError) << key;
    }
    try {
        AndroidSecondaryStorage::Exists("a/b");
        FAIL();
    } catch (const engine::FormatError& e) {
        EXPECT_STREQ(e.what(),
                     "The key name 'a/b' contains non-alphanumeric characters. It must "
                     "only contain A-Z, a-z, 0-9.");
    }
}

// '%' is not in the Base64 alphabet. The decoding error stays inside GetKey: the caller gets the
// default and the console the message.
TEST_F(AndroidSecondaryStorageTest, UndecodableContentGivesTheDefaultWithAnError) {
    writeAll(data_.path() / "broken", "%%%not base64");
    EXPECT_EQ(AndroidSecondaryStorage::GetKey("broken", "fallback"), "fallback");
    EXPECT_TRUE(console_.contains("Failed to decode Base64 content from "));
}

}  // namespace
}  // namespace VeskUtils::Data::test
