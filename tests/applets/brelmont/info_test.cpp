// Brelmont's Info export, called without an applet object: every constant of its table against the answers
// the applet documents.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "brelmont/tables/tables.h"
#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"

namespace brelmont_test {
namespace {

std::int32_t info(std::int32_t query, std::uint32_t index, std::uint32_t subIndex, void* valueOut,
                  const void** textOut) {
    return library()->exports().Info(query, index, subIndex, valueOut, textOut);
}

// What each query answers, written from the applet's documentation independently of its table.
struct Expected {
    std::int32_t query;
    std::int32_t result;
    const char* text;  // null: no text written
};

const Expected kConstants[] = {
    {848, 0, nullptr},
    {1040, 0, nullptr},
    {1043, 0, "5c71d0e3-8a42-4f19-b6e5-93d2c7a18f04"},
    {1044, 0, "e8f3a615-2d7b-4c90-9e4a-61b05f7dc239"},
    {1045, 1, nullptr},
    {1792, 4, nullptr},
    {1872, 4, nullptr},
    {1888, 4, nullptr},
    {2048, 196608, nullptr},
    {2160, 0, nullptr},
    {2176, 2647, nullptr},
    {2192, 0, nullptr},
    {2560, 0, nullptr},
    {2816, 1, nullptr},
    {3072, 0, nullptr},
    {3328, 0, nullptr},
    {4096, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing and lookup table for four "
     "CoaXPress "
     "grayscale area scan cameras with 1 port (6.25GB/s) and supported transfer speed of CXP-1 (1.250 Gbps) "
     "to "
     "CXP-6 (6.250 Gbps)."},
    {4112, 0, "Ostravine:Area"},
    {4128, 0, "class=standard,family=acquisition,type=quad,sensortype=area,color=gray,interface=cxp,lag=1"},
    {4176, 0, "Brelmont"},
    {4192, 0, "3.0.2.4"},
    {4208, 0, "3.0.2.4.20170807.034000"},
    {4608, 4, nullptr},
};

// Queries of the other forms: blobs, 32-bit values, enumeration names and per-port queries (answered as
// their rows say by the conformance suite) and the handles (the test of its own process).
const std::int32_t kSpecialQueries[] = {1041, 1042, 2304, 4144, 4160, 4352,
                                        4624, 4640, 4656, 4672, 4688, 4704};

constexpr std::uint64_t kUntouched = 0x5A5A5A5A5A5A5A5Aull;

// Catches a constant or text of the table that differs from the documented answer (byte for byte), an
// answer through the wrong channel, and a query of the table that no test here covers.
TEST(BrelmontInfo, ConstantAnswers) {
    std::set<std::int32_t> covered(std::begin(kSpecialQueries), std::end(kSpecialQueries));
    for (const Expected& e : kConstants) {
        SCOPED_TRACE(e.query);
        covered.insert(e.query);
        std::uint64_t value = kUntouched;
        const void* text = nullptr;
        EXPECT_EQ(info(e.query, 0, 0, &value, &text), e.result);
        EXPECT_EQ(value, kUntouched);
        if (e.text == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(std::string(static_cast<const char*>(text)), e.text);
        }
        EXPECT_EQ(info(e.query, 0, 0, nullptr, nullptr), e.result) << "null outputs are not written";
    }
    for (const tarv::kit::InfoRow& row : tarv::brelmont::infoAnswers)
        EXPECT_TRUE(covered.count(row.query)) << row.query;
    EXPECT_EQ(covered.size(), std::size(tarv::brelmont::infoAnswers));
    for (std::int32_t unknown : {5, 0, -1, 1046, 4353, 4720})
        EXPECT_EQ(info(unknown, 0, 0, nullptr, nullptr), -2130);
}

}  // namespace
}  // namespace brelmont_test
