/*
 * Checks that settings files give typed values by key, are read once until forgotten, and fail
 * with messages that help without giving away what the file holds. Each test writes its JSON into
 * a temporary content folder and reads it back by name. The files kept in memory are shared by the
 * whole process, so the fixture forgets them before and after each test. The broken files run
 * through one parameterised test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Paths.h"
#include "engine/platform/SettingsFile.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class SettingsFileTest : public testing::Test {
protected:
    SettingsFileTest() {
        // Created up front, because opening an output stream does not create missing folders.
        std::filesystem::create_directories(dir / "settings");
        Paths::setContent(dir.path());
        SettingsFile::forgetAll();
    }
    ~SettingsFileTest() override { SettingsFile::forgetAll(); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto file = dir / "settings" / (name + ".json");
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    vesk::test::TempDir dir;
};

TEST_F(SettingsFileTest, ReadsEachTypeByKey) {
    write("game", R"({"site": "https://a.example", "count": 3, "ratio": 0.5, "on": true,
                      "hosts": ["a", "b"], "key": "s3cr3t!!"})");
    const SettingsFile& file = SettingsFile::named("game");

    EXPECT_EQ(file.text("site"), "https://a.example");
    EXPECT_EQ(file.integer("count"), 3);
    EXPECT_EQ(file.number("ratio"), 0.5);
    // A whole number can also be read as a floating-point one.
    EXPECT_EQ(file.number("count"), 3.0);
    EXPECT_TRUE(file.boolean("on"));
    EXPECT_EQ(file.textList("hosts"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(file.secret("key").reveal(), "s3cr3t!!");
    EXPECT_TRUE(file.has("on"));
    EXPECT_FALSE(file.has("off"));
}

TEST_F(SettingsFileTest, NamedFilesAreReadOnce) {
    write("game", R"({"v": 1})");
    const SettingsFile& first = SettingsFile::named("game");
    write("game", R"({"v": 2})");

    // The same object comes back, so the second text on disk goes unnoticed until everything is
    // forgotten.
    EXPECT_EQ(&SettingsFile::named("game"), &first);
    EXPECT_EQ(SettingsFile::named("game").integer("v"), 1);
    SettingsFile::forgetAll();
    EXPECT_EQ(SettingsFile::named("game").integer("v"), 2);
}

struct BrokenFile {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* messageFragment;
};

// Found by the test framework through the argument's type, so that failures show the case name
// instead of raw bytes.
void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.name;
}

// Each file holds the secret "hunter22" somewhere; no message may repeat it.
const BrokenFile kBrokenFiles[] = {
    {"Missing", nullptr, "is missing or unreadable"},
    {"NotJson", R"({"key": "hunter22" "next": 1})", "is not valid JSON (at byte"},
    {"Truncated", R"({"key": "hunter22)", "is not valid JSON"},
    {"NotAnObject", R"(["hunter22"])", "must hold one JSON object"},
    {"NumberBeyondEveryType", R"({"key": "hunter22", "n": 1e999})", "holds a number out of range"},
};

// The number 1e999 is well-formed JSON but beyond the largest double, about 1.8e308, which is why
// that case expects a message of its own rather than the one for invalid JSON.
class SettingsFileBroken : public SettingsFileTest,
                           public testing::WithParamInterface<BrokenFile> {};

TEST_P(SettingsFileBroken, IsAClearErrorThatNamesTheFileButNoValue) {
    const BrokenFile& c = GetParam();
    // With no text the file is never written, which is the missing-file case.
    if (c.text) {
        write("product", c.text);
    }
    try {
        SettingsFile::named("product");
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("product.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.messageFragment), std::string::npos) << message;
        // The parser's own message may quote the text near the error, so this guards against
        // passing it on unchanged.
        EXPECT_EQ(message.find("hunter22"), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileBroken, testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AbsentOrMistypedKeysNameTheKeyButNotTheValue) {
    write("product", R"({"key": "hunter22", "list": ["a", 1], "n": 1.5})");
    const SettingsFile& file = SettingsFile::named("product");

    // Runs one read and returns its error text. A read that succeeds gives "no error", which
    // contains none of the expected fragments and so fails the check.
    const auto message = [](auto read) {
        try {
            read();
        } catch (const SettingsError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { file.text("absent"); }),
              "The settings file '" + file.path().string() + "' has no value \"absent\".");
    // The key holds a text, so all three reads ask for the wrong type.
    for (const std::string& m :
         {message([&] { file.integer("key"); }), message([&] { file.boolean("key"); }),
          message([&] { file.textList("key"); })}) {
        EXPECT_NE(m.find("\"key\""), std::string::npos) << m;
        EXPECT_EQ(m.find("hunter22"), std::string::npos) << m;
    }
    // The value 1.5 is refused, not cut down to 1.
    EXPECT_NE(message([&] { file.integer("n"); }).find("must be a whole number"),
              std::string::npos);
    // A single entry that is not a text spoils the whole list.
    EXPECT_NE(message([&] { file.textList("list"); }).find("must be a list of texts"),
              std::string::npos);
}

}  // namespace
}  // namespace engine
