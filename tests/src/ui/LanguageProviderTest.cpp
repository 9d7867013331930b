/*
 * Checks the interface texts in Romanian and English: that both tables hold the same keys in the
 * same order, that chosen texts keep their exact wording, and that an unknown key gives an empty
 * text and a warning. The tables are examined directly through texts(), while the run's own
 * language is reached through LanguageProvider::currentLanguage().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "src/ui/EnglishLanguageProvider.h"
#include "src/ui/LanguageProvider.h"
#include "src/ui/RomanianLanguageProvider.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface {
namespace {

// This is the expected content of both tables. A key added, removed or moved in either one must be
// changed here as well. Keys are compared letter by letter, so VIDEO_CEHCK_NOT_RUN has to keep
// this spelling.
const std::vector<std::string> kKeys = {"NO_SPACE",
                                        "VIDEO_ERROR",
                                        "VIDEO_COULD_NOT_VERIFY",
                                        "VIDEO_CEHCK_NOT_RUN",
                                        "MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS",
                                        "MOBILE_VIDEO_PLAYBACK_MODE_FILE",
                                        "VIDEO_DOWNLOAD_CHECK",
                                        "VIDEO_DOWNLOADING",
                                        "UPDATE_ERROR_TITLE",
                                        "UPDATE_ERROR_SERVERS_VERSION",
                                        "UPDATE_SPACE_DETECTION_ERROR",
                                        "UPDATE_NO_DISK_SPACE_ERROR",
                                        "UPDATE_DOWNLOAD_FOLDER_ERROR",
                                        "UPDATE_QUESTION_TITLE",
                                        "UPDATE_COMPLETE_TITLE",
                                        "UPDATE_QUESTION_NEW_VERSION_EXISTS",
                                        "UPDATE_QUESTION_DOWNLOAD_NOW",
                                        "UPDATE_QUESTION_IGNORE_FOR_7_DAYS",
                                        "UPDATE_AUTO_FAILED_TITLE",
                                        "UPDATE_AUTO_FAILED_MESSAGE",
                                        "UPDATE_DOWNLOAD_ERROR",
                                        "UPDATE_DOWNLOADING",
                                        "UPDATE_ETA",
                                        "UPDATE_ETA_CALCULATING",
                                        "UPDATE_ERROR",
                                        "UPDATE_USER_CANCELLING",
                                        "UPDATE_DOWNLOAD_COMPLETE",
                                        "SETTINGS_CAPTIONS",
                                        "SETTINGS_RESUME_LESSONS",
                                        "SETTINGS_SWITCH_ON",
                                        "SETTINGS_SWITCH_OFF"};

// Collects the keys in the order in which texts() yields them, without sorting, so that the
// comparison can also see a changed order.
std::vector<std::string> keysOf(const LanguageTextTable& table) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : table.texts()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(LanguageProviderTest, BothTablesHoldEveryKeyInOrder) {
    // Comparing whole vectors catches a missing, extra, repeated or misplaced key in one check.
    EXPECT_EQ(keysOf(RomanianLanguageProvider()), kKeys);
    EXPECT_EQ(keysOf(EnglishLanguageProvider()), kKeys);
}

TEST(LanguageProviderTest, TheRunSpeaksRomanianWithCommaBelowLetters) {
    const ILanguageTable& language = LanguageProvider::currentLanguage();
    // Equal addresses show that repeated calls hand out the same table object.
    EXPECT_EQ(&language, &LanguageProvider::currentLanguage());
    // The Romanian letters are written as UTF-8 bytes, so the expected text does not depend on how
    // an editor saves them. A hex escape takes in every hex digit that follows, so a letter from a
    // to f right after one would need the literal to be split there. The {0} in the last text is
    // expected back unfilled, since getText() is given only the key.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"VIDEO_CEHCK_NOT_RUN",
         "V\xC4\x83 rug\xC4\x83m s\xC4\x83 reporni\xC8\x9Bi aplica\xC8\x9Bia pentru a "
         "desc\xC4\x83rca anima\xC8\x9Biile."},
        {"MOBILE_VIDEO_PLAYBACK_MODE_FILE", "din fi\xC8\x99ier"},
        {"MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS", "din memorie"},
        {"VIDEO_DOWNLOADING", "Se descarc\xC4\x83 anima\xC8\x9Biile..."},
        {"UPDATE_NO_DISK_SPACE_ERROR",
         "Nu aveti suficient spatiu pe disc-ul \"{0}\" pentru a descarca actualizarea. Va rugam "
         "sa eliberati spatiu si sa incercati din nou!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(language.getText(c.key), c.text) << c.key;
    }
    // A named table keeps whatever texts() refers to alive for the whole loop.
    const RomanianLanguageProvider romanian;
    for (const auto& [key, text] : romanian.texts()) {
        // These are the cedilla forms of s and t, small and capital. They look almost like the
        // comma-below letters but are different characters, so a mix-up is hard to see by eye and
        // every text is searched for them.
        for (const char* cedilla : {"\xC5\x9F", "\xC5\xA3", "\xC5\x9E", "\xC5\xA2"}) {
            EXPECT_EQ(text.find(cedilla), std::string::npos) << key;
        }
    }
}

TEST(LanguageProviderTest, EnglishKeepsItsOwnWordsAndLineBreak) {
    const EnglishLanguageProvider english;
    EXPECT_EQ(english.getText("VIDEO_CEHCK_NOT_RUN"),
              "Please restart the app to start downloading the videos.");
    EXPECT_EQ(english.getText("UPDATE_QUESTION_IGNORE_FOR_7_DAYS"),
              "Ignore this update for 7 days");
    // The search text includes the space before the line break, so trimming that space would fail
    // the test too.
    EXPECT_NE(english.getText("UPDATE_DOWNLOAD_COMPLETE").find("Downloads folder. \nPLEASE DO"),
              std::string::npos);
}

TEST(LanguageProviderTest, AKeyNotInTheTableGivesNothingAndAWarning) {
    // Capturing must begin before the lookup, or the warning would be missed. The whole list is
    // compared, so a second warning would fail as well.
    vesk::test::ConsoleCapture console;
    EXPECT_EQ(LanguageProvider::currentLanguage().getText("NO_SUCH_KEY"), "");
    EXPECT_EQ(console.messages(engine::LogType::Warning),
              std::vector<std::string>{"Invalid language label!"});
}

}  // namespace
}  // namespace VeskUtils::Interface
