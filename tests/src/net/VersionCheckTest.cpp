/*
 * Checks the update check piece by piece: reading and ordering versions, reading the server's
 * record, turning an answer into a state and rounding the request time-out. No request is sent:
 * JSON text is parsed into a response and handed straight to VersionRecived, which reports through
 * an event, the log and static state. Because that state is shared by all instances, the tests
 * read it right after the call.
 */
#include <gtest/gtest.h>

#include "src/net/APIClient.h"
#include "src/net/VersionCheck.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Net {
namespace {

APIResponse<ServerVersion> answer(const std::string& json) {
    return APIResponse<ServerVersion>::parse(json);
}

TEST(VersionCheck, AnswersTurnIntoStates) {
    struct Case {
        const char* current;
        const char* body;
        VersionCheckState state;
        const char* line;
    };
    // A version that cannot be read gives ERROR even with a good status. The third row has neither
    // URL nor Size and still gives OK, so an equal version is enough for that state.
    const Case cases[] = {
        {"1.1.9", R"({"Status":0,"Message":"","Data":{"Version":"UNKNOWN","URL":"u","Size":5}})",
         VersionCheckState::ERROR, "[UPDATE]Invalid response from server!"},
        {"1.1.9", R"({"Status":"OK","Message":"","Data":{"Version":"1.2.0","URL":"u","Size":5}})",
         VersionCheckState::NEWER_ON_SERVER, "[UPDATE]Server version: 1.2.0"},
        {"1.2.0", R"({"Status":0,"Data":{"Version":"1.2.0"}})", VersionCheckState::OK,
         "[UPDATE]Current version: 1.2.0"},
        {"1.2.0", R"({"Status":1,"Message":"down"})", VersionCheckState::ERROR,
         "[UPDATE]Invalid response from server!"},
    };
    for (const Case& c : cases) {
        vesk::test::ConsoleCapture console;
        VersionCheck check(*Version::parse(c.current));
        std::vector<VersionCheckState> reported;
        check.VersionCheckComplete.add([&](VersionCheckState s) { reported.push_back(s); });
        const auto response = answer(c.body);
        check.VersionRecived(&response);
        // Comparing the whole list also shows that the event fires exactly once for an answer.
        EXPECT_EQ(reported, std::vector<VersionCheckState>{c.state}) << c.body;
        EXPECT_EQ(VersionCheck::State(), c.state);
        // Finding a newer version counts as done too; only ERROR leaves the check unfinished.
        EXPECT_EQ(check.IsDone(), c.state != VersionCheckState::ERROR);
        EXPECT_TRUE(console.contains(c.line)) << c.line;
    }
}

TEST(VersionCheck, NullAnswerIsAnError) {
    vesk::test::ConsoleCapture console;
    VersionCheck check(*Version::parse("1.0"));
    check.VersionRecived(nullptr);
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::ERROR);
    // A null answer is replaced by a stored ERROR response with its own message, so LastResponse
    // has something to show.
    ASSERT_TRUE(VersionCheck::LastResponse().has_value());
    EXPECT_EQ(VersionCheck::LastResponse()->Status, APIStatus::ERROR);
    EXPECT_EQ(VersionCheck::LastResponse()->Message, "Unexpected null response from server!");
    EXPECT_TRUE(console.contains("[UPDATE]Unexpected null response from server!"));
}

TEST(ServerVersion, ReadsItsThreeFields) {
    struct Case {
        const char* json;
        bool hasVersion;
        bool valid;
    };
    // A version needs two to four numeric parts; anything else leaves it empty without an
    // exception. A record is valid only with a version, a URL and a size above 0, so the last row
    // has a version but fails for want of a URL.
    const Case cases[] = {
        {R"({"Version":"1.2.3.4","URL":"u","Size":10})", true, true},
        {R"({"Version":"1.2","URL":"u","Size":0})", true, false},
        {R"({"Version":"","URL":"u","Size":10})", false, false},
        {R"({"Version":null,"URL":"u","Size":10})", false, false},
        {R"({"Version":"1","URL":"u","Size":10})", false, false},
        {R"({"Version":"1.2.3.4.5","URL":"u","Size":10})", false, false},
        {R"({"Version":"1.x","Size":10})", false, false},
        {R"({"Version":"2.0","Size":10})", true, false},
    };
    for (const Case& c : cases) {
        const auto v = ServerVersion::fromJson(engine::Json::parse(c.json));
        EXPECT_EQ(v.version.has_value(), c.hasVersion) << c.json;
        EXPECT_EQ(v.IsValid(), c.valid) << c.json;
    }
}

TEST(Version, ComparesPartByPart) {
    EXPECT_LT(*Version::parse("1.1.9"), *Version::parse("1.2.0"));
    EXPECT_EQ(*Version::parse("1.2.0"), *Version::parse("1.2.0"));
    // A missing part ranks below a zero, so these two are not equal.
    EXPECT_LT(*Version::parse("1.2"), *Version::parse("1.2.0"));
    EXPECT_LT(*Version::parse("1.10"), *Version::parse("2.0"));
    // Parts compare as numbers, 10 above 9; as text, 1.10 would come before 1.9.
    EXPECT_GT(*Version::parse("1.10"), *Version::parse("1.9"));
}

TEST(APIClient, TimeOutRoundsHalvesToEven) {
    struct Case {
        float seconds;
        long rounded;
    };
    // Rounding halves up would turn 2.5 into 3 and 0.5 into 1; here they give 2 and 0, the even
    // neighbours.
    for (const Case c :
         {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{2.6f, 3}, Case{0.5f, 0}}) {
        EXPECT_EQ(APIClient::requestTimeoutSeconds(c.seconds), c.rounded) << c.seconds;
    }
}

TEST(APIResponse, StatusByNumberOrNameAndBadShapesFail) {
    EXPECT_EQ(APIResponse<ServerVersion>::parse(R"({"Status":"ERROR"})").Status, APIStatus::ERROR);
    EXPECT_EQ(APIResponse<ServerVersion>::parse(R"({"Status":1})").Status, APIStatus::ERROR);
    // In order: an array instead of an object, text that breaks off, a status number without a
    // meaning, and text where Size needs a number.
    for (const char* bad : {"[]", "{", R"({"Status":7})", R"({"Data":{"Size":"big"}})"}) {
        EXPECT_THROW(APIResponse<ServerVersion>::parse(bad), engine::FormatError) << bad;
    }
}

}  // namespace
}  // namespace VeskUtils::Net
