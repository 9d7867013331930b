/*
 * Checks how a save file is opened, read, changed and flushed. Its content lives in two enciphered
 * copies, a .sav file and a preference of the same name. Opening tries the file first, then the
 * preference, and falls back to the given defaults when neither can be read. The tests damage or
 * remove one copy or both, open the file again, and use the values and console warnings to tell
 * which source was used.
 */
#include "engine/platform/Preferences.h"
#include "src/data/SaveFile.h"
#include "src/logging/VESKLogger.h"
#include "tests/src/data/SaveFileFixture.h"

namespace VeskUtils::Common::Logging {
// Gives the logging test a way to empty the slot that holds the logger.
class VESKLoggerTestAccess {
public:
    static void reset() { VESKLogger::slot().reset(); }
};
}  // namespace VeskUtils::Common::Logging

namespace VeskUtils::Data::test {
namespace {

using engine::LogType;

// The insertion order, A before B, matters because the tests compare the written text as a whole.
engine::Json defaults() {
    engine::Json d = engine::Json::object();
    d["A"] = "1";
    d["B"] = "text";
    return d;
}

class SaveFileTest : public SaveFileFixture {};

TEST_F(SaveFileTest, NewFileWritesTheDefaultsToBothCopies) {
    const engine::Json d = defaults();
    // The second argument names both the .sav file and the preference. The fourth forces a new
    // file, the fifth gives the defaults and the last turns on debug tagging.
    SaveFile file("ignored", "prefs", true, false, &d, false);
    EXPECT_TRUE(file.IsNewSaveFile());
    // No frame has been stepped, so the constructor itself has finished writing both copies.
    EXPECT_TRUE(file.FileWriteDone());
    EXPECT_EQ(decipher(readAll(savPath("prefs"))), R"({"A":"1", "B":"text"})");
    EXPECT_EQ(decipher(*engine::Preferences::getString("prefs")), R"({"A":"1", "B":"text"})");
    EXPECT_TRUE(console_.contains("Flushing save file prefs"));
    EXPECT_TRUE(console_.messages(LogType::Warning).empty());
}

TEST_F(SaveFileTest, ReadsBackWhatWasFlushed) {
    {
        SaveFile file("", "prefs", true, false, nullptr, false);
        file["count"] = 3;
        file["name"] = "Ana \"mică\"";
        file.Flush();
    }
    SaveFile again("", "prefs", true, false, nullptr, false);
    EXPECT_FALSE(again.IsNewSaveFile());
    // Values are kept as text, so the 3 assigned above is stored as "3" and converted back here.
    EXPECT_EQ(again["count"].asInt(), 3);
    EXPECT_EQ(again["name"].asString(), "Ana \"mică\"");
}

// Such text is written as it is, so reading must take it back rather than fall to the defaults.
TEST_F(SaveFileTest, ATextWithAControlCharacterReadsBackWithoutFallingToTheDefaults) {
    {
        SaveFile file("", "prefs", true, false, nullptr, false);
        file["name"] = "tab\tand unit separator\x1f";
        file.Flush();
    }
    console_.clear();
    SaveFile again("", "prefs", true, false, nullptr, false);
    EXPECT_FALSE(again.IsNewSaveFile());
    EXPECT_EQ(again["name"].asString(), "tab\tand unit separator\x1f");
    EXPECT_TRUE(console_.messages(LogType::Warning).empty());
}

// Writing such content back would recurse once per level and exhaust the stack.
TEST_F(SaveFileTest, ContentNestedAHundredThousandDeepIsUnreadableNotACrash) {
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    writeAll(savPath("prefs"), encipher(deep));
    const engine::Json d = defaults();
    SaveFile file("", "prefs", true, false, &d, false);
    // There is no preference copy to turn to, so refusing the nested content leads to the
    // defaults, which then replace it on disk.
    EXPECT_TRUE(file.IsNewSaveFile());
    EXPECT_EQ(decipher(readAll(savPath("prefs"))), R"({"A":"1", "B":"text"})");
    EXPECT_TRUE(console_.contains("Failed to read SaveFile prefs using AndroidSaveFileIO."));
}

TEST_F(SaveFileTest, DeletedFileIsReadFromThePreferenceCopySilentlyAndRecreated) {
    {
        SaveFile file("", "prefs", true, false, nullptr, false);
        file["x"] = "kept";
        file.Flush();
    }
    // Only the .sav file goes; the copy that Flush() put in the preferences remains.
    std::filesystem::remove(savPath("prefs"));
    console_.clear();
    SaveFile file("", "prefs", true, false, nullptr, false);
    EXPECT_FALSE(file.IsNewSaveFile());
    EXPECT_EQ(file["x"].asString(), "kept");
    // A missing file counts as normal and gives no warning, unlike a file that exists but cannot
    // be read.
    EXPECT_TRUE(console_.messages(LogType::Warning).empty());
    file.Flush();
    EXPECT_TRUE(std::filesystem::exists(savPath("prefs")));
}

TEST_F(SaveFileTest, GarbageFileWarnsOnceAndUsesThePreferenceCopy) {
    {
        SaveFile file("", "prefs", true, false, nullptr, false);
        file["x"] = "from preference";
        file.Flush();
    }
    writeAll(savPath("prefs"), "garbage that is no Base64!");
    console_.clear();
    SaveFile file("", "prefs", true, false, nullptr, false);
    EXPECT_EQ(file["x"].asString(), "from preference");
    // Comparing the whole list also shows that the successful read of the preference adds no
    // warning.
    EXPECT_EQ(console_.messages(LogType::Warning),
              std::vector<std::string>{"Failed to read SaveFile prefs using AndroidSaveFileIO."});
}

TEST_F(SaveFileTest, BothCopiesUnreadableFallBackToDefaultsAndOverwriteBoth) {
    writeAll(savPath("prefs"), "garbage");
    // The two copies fail at different stages: the file is not valid cipher text, while the
    // preference deciphers properly but holds no JSON.
    engine::Preferences::setString("prefs", encipher("not json"));
    engine::Preferences::save();
    const engine::Json d = defaults();
    SaveFile file("", "prefs", true, false, &d, false);
    EXPECT_TRUE(file.IsNewSaveFile());
    // The order of the warnings shows the order of the attempts: file, then preference, then
    // giving up on both.
    EXPECT_EQ(console_.messages(LogType::Warning),
              (std::vector<std::string>{
                  "Failed to read SaveFile prefs using AndroidSaveFileIO.",
                  "Failed to read SaveFile prefs using FallbackSaveFileIO.",
                  "Failed to read SaveFile prefs using any available method. Will create new "
                  "file!"}));
    EXPECT_EQ(decipher(readAll(savPath("prefs"))), R"({"A":"1", "B":"text"})");
    EXPECT_EQ(decipher(*engine::Preferences::getString("prefs")), R"({"A":"1", "B":"text"})");
}

TEST_F(SaveFileTest, ContentEncipheredTwiceIsRead) {
    // Deciphering this once gives cipher text again and not JSON, so the reader has to decipher a
    // second time.
    writeAll(savPath("prefs"), encipher(encipher(R"({"x":"twice"})")));
    SaveFile file("", "prefs", true, false, nullptr, false);
    EXPECT_FALSE(file.IsNewSaveFile());
    EXPECT_EQ(file["x"].asString(), "twice");
}

TEST_F(SaveFileTest, DefaultOnlyKeyIsCopiedIntoTheContentWhenRead) {
    writeAll(savPath("prefs"), encipher(R"({"x":"1"})"));
    const engine::Json d = defaults();
    SaveFile file("", "prefs", true, false, &d, false);
    // HasFlag() looks only at the file's own content, so a key known just from the defaults does
    // not count yet.
    EXPECT_FALSE(file.HasFlag("B"));
    EXPECT_EQ(file["B"].asString(), "text");
    EXPECT_TRUE(file.HasFlag("B"));
    // Reading B copied it from the defaults. A is a default too, but it was not read and so is
    // absent.
    EXPECT_EQ(file.ToString(), R"(prefs - {"x":"1", "B":"text"})");
}

TEST_F(SaveFileTest, UnknownKeysAreAddedWhenAssignedOrReadAsNumberOrBoolean) {
    SaveFile file("", "prefs", true, false, nullptr, false);
    // Reading an unknown key as a string returns "" and adds nothing. The numeric and boolean
    // reads below do add their key, with 0 or false, so a plain read can change what the next
    // flush writes.
    EXPECT_EQ(file["text"].asString(), "");
    EXPECT_FALSE(file.HasFlag("text"));
    EXPECT_EQ(file["n"].asInt(), 0);
    EXPECT_FALSE(file["b"].asBool());
    EXPECT_FLOAT_EQ(file["f"].asFloat(), 0.0f);
    file["set"] = true;
    // Keys appear in the order in which they were first added, whether by a read or an assignment.
    EXPECT_EQ(*file.Flags(), (std::vector<std::string>{"n", "b", "f", "set"}));
    EXPECT_EQ(file.ToString(), R"(prefs - {"n":"0", "b":"false", "f":"0", "set":"true"})");
}

TEST_F(SaveFileTest, ForceNewIgnoresStoredCopies) {
    writeAll(savPath("prefs"), encipher(R"({"x":"old"})"));
    // The fourth argument makes the constructor skip the stored copy, although it is readable, and
    // overwrite it with the defaults.
    const engine::Json d = defaults();
    SaveFile file("", "prefs", true, true, &d, false);
    EXPECT_TRUE(file.IsNewSaveFile());
    EXPECT_FALSE(file.HasFlag("x"));
    EXPECT_EQ(decipher(readAll(savPath("prefs"))), R"({"A":"1", "B":"text"})");
}

TEST_F(SaveFileTest, WithIsDebugItsMessagesAreTaggedRecordsOfTheLogFileWarningsAsWarnings) {
    // This runs after the fixture has set the data folder, which is where the loop below looks for
    // .log files.
    Common::Logging::VESKLogger::Init();
    writeAll(savPath("dbg"), "garbage that is no Base64!");  // the preference copy is missing
    { SaveFile file("", "dbg", true, false, nullptr, true); }
    // The logger is dropped before its file is read, so nothing more is written during the
    // comparison.
    Common::Logging::VESKLoggerTestAccess::reset();
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::directory_iterator(data_.path())) {
        if (entry.path().extension() == ".log") {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (line.starts_with("[") && line.find("SAVE_FILE") != std::string::npos) {
                    // Cutting after the first "]" turns "[time][SAVE_FILE] text" into "[SAVE_FILE]
                    // text", which can be compared exactly.
                    lines.push_back(line.substr(line.find(']') + 1));  // after the time
                }
            }
        }
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "[WARNING][SAVE_FILE] Failed to read SaveFile dbg using AndroidSaveFileIO.",
                  "[WARNING][SAVE_FILE] Failed to read SaveFile dbg using any available "
                  "method. Will create new file!",
                  "[SAVE_FILE] Flushing save file dbg"}));
}

}  // namespace
}  // namespace VeskUtils::Data::test
