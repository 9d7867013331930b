/*
 * Checks how a server's JSON answer becomes a typed response: which forms of Status are accepted,
 * and that numbers too large for their field are refused with a FormatError instead of being cut
 * down. Each row of the status table runs as a test of its own, and the limits of Size are checked
 * separately.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "src/net/APIResponse.h"
#include "src/net/ServerVersion.h"

namespace VeskUtils::Net {
namespace {

struct EnvelopeCase {
    const char* name;
    const char* body;
    std::optional<APIStatus> status;  // nullopt: refused with a FormatError
};

// GoogleTest picks this overload up by argument-dependent lookup and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const EnvelopeCase& c, std::ostream* os) {
    *os << c.name;
}

const EnvelopeCase kEnvelopeCases[] = {
    {"StatusZero", R"({"Status":0})", APIStatus::OK},
    {"StatusOne", R"({"Status":1})", APIStatus::ERROR},
    {"StatusName", R"({"Status":"ERROR"})", APIStatus::ERROR},
    {"NoStatus", R"({"Message":"m"})", APIStatus::OK},
    {"StatusTwo", R"({"Status":2})", std::nullopt},
    {"StatusNegative", R"({"Status":-1})", std::nullopt},
    // Narrowed to 32 bits these would read as 0 and 1.
    {"StatusBeyond32Bits", R"({"Status":4294967296})", std::nullopt},
    {"StatusBeyond32BitsPlusOne", R"({"Status":4294967297})", std::nullopt},
    {"StatusLowerCaseName", R"({"Status":"ok"})", std::nullopt},
    {"StatusFraction", R"({"Status":0.0})", std::nullopt},
    {"NotJson", R"({"Status":)", std::nullopt},
};

class Envelope : public testing::TestWithParam<EnvelopeCase> {};

TEST_P(Envelope, StatusIsTheNumberOrTheNameOrTheAnswerIsRefused) {
    const EnvelopeCase& c = GetParam();
    if (c.status) {
        EXPECT_EQ(APIResponse<ServerVersion>::parse(c.body).Status, *c.status);
    } else {
        EXPECT_THROW(APIResponse<ServerVersion>::parse(c.body), engine::FormatError);
    }
}

// The name becomes part of the test name, so each row needs a unique one made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Answers, Envelope, testing::ValuesIn(kEnvelopeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerVersionSize, ASizeBeyondTheSixtyFourBitRangeIsRefusedNotWrapped) {
    // This is 2^63 - 1, the largest signed 64-bit value. Wrapped, the next one would read as the
    // smallest negative number, and 2^64 - 1 as -1.
    EXPECT_EQ(
        APIResponse<ServerVersion>::parse(R"({"Data":{"Size":9223372036854775807}})").Data->Size,
        9223372036854775807);
    EXPECT_THROW(APIResponse<ServerVersion>::parse(R"({"Data":{"Size":9223372036854775808}})"),
                 engine::FormatError);
    EXPECT_THROW(APIResponse<ServerVersion>::parse(R"({"Data":{"Size":18446744073709551615}})"),
                 engine::FormatError);
}

}  // namespace
}  // namespace VeskUtils::Net
