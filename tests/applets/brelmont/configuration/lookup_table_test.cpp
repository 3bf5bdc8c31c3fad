#include <cmath>
#include <string>
#include <vector>

#include "complete_fixture.h"

namespace brelmont_complete_test {
namespace {

constexpr std::int32_t kLutType = 110017, kLutValue = 300001, kCustomFile = 300000, kSaveFile = 110021,
                       kOffset = 300004, kGain = 300002, kGamma = 300003, kInvert = 300005;

// Catches a start-up that does not compute or upload the identity on some port, or leaves the file name
// writable while the processing type is selected.
TEST_F(BrelmontComplete, IdentityAfterStartup) {
    for (std::int32_t port = 0; port < 4; ++port) {
        EXPECT_EQ(table(port), identity()) << port;
        EXPECT_EQ(hardwareTable(port), identity()) << port;
        EXPECT_EQ(node(port, kCustomFile)->access, 1);
        EXPECT_EQ(node(port, kGain)->access, 7);
    }
}

struct CurveCase {
    const char* name;
    double gain, gamma, offset;
    std::int32_t invert;
    std::vector<std::uint32_t> expectedAt;  // entries 0, 1, 128, 202, 203, 254, 255
};

// Catches processing values that do not reach the table, the register or the port they were set on;
// and the gamma-0 and beyond-32-bit entries (0 whatever the invert).
TEST_F(BrelmontComplete, ProcessingCasesReachTheHardware) {
    const CurveCase cases[] = {
        {"gain 2", 2, 1, 0, 0, {0, 2, 255, 255, 255, 255, 255}},
        {"gamma 2", 1, 2, 0, 0, {0, 16, 181, 227, 228, 254, 255}},
        {"offset -0.5", 1, 1, -0.5, 0, {0, 0, 0, 74, 75, 127, 128}},
        {"inverted", 1, 1, 0, 1, {255, 254, 127, 53, 52, 1, 0}},
        {"gamma 0", 1, 0, 0, 0, {0, 0, 0, 0, 0, 0, 255}},
        {"gamma 0 inverted", 1, 0, 0, 1, {255, 255, 255, 255, 255, 255, 0}},
        {"beyond 32 bits", 256, 1.0 / 3.0, 0, 0, {0, 255, 255, 255, 0, 0, 0}},
    };
    const std::uint32_t at[] = {0, 1, 128, 202, 203, 254, 255};
    const std::int32_t port = 2;
    for (const CurveCase& c : cases) {
        ASSERT_EQ(applet->set(kInvert, c.invert, port), 0) << c.name;
        ASSERT_EQ(applet->set(kOffset, c.offset, port), 0) << c.name;
        ASSERT_EQ(applet->set(kGamma, c.gamma, port), 0) << c.name;
        ASSERT_EQ(applet->set(kGain, c.gain, port), 0) << c.name;
        const std::vector<std::uint32_t> hardware = hardwareTable(port);
        EXPECT_EQ(table(port), hardware) << c.name;
        for (std::size_t k = 0; k < std::size(at); ++k)
            EXPECT_EQ(hardware[at[k]], c.expectedAt[k]) << c.name << " @" << at[k];
        EXPECT_EQ(hardwareTable(1), identity()) << c.name;
    }
    EXPECT_EQ(applet->set(kGamma, std::nan(""), port), -6000);
    EXPECT_EQ(getDouble(kGamma, port), 1.0 / 3.0);
}

// Catches a saved table that does not load back, a file load while the processing type is selected,
// and a missing file that keeps the new type.
TEST_F(BrelmontComplete, LutFileRoundTrip) {
    brelmont_test::ScratchDir dir;
    const std::string path = dir.file("table.lut");
    ASSERT_EQ(applet->set(kGamma, 0.5, 3), 0);
    const std::vector<std::uint32_t> curve = hardwareTable(3);
    ASSERT_EQ(applet->setText(kSaveFile, path.c_str(), 3), 0);
    EXPECT_EQ(getText(kSaveFile, 3), path);

    ASSERT_EQ(applet->setText(kCustomFile, path.c_str(), 0), 0);
    EXPECT_EQ(hardwareTable(0), identity());  // processing type: the name is only kept
    ASSERT_EQ(applet->set(kLutType, 0, 0), 0);
    EXPECT_EQ(hardwareTable(0), curve);
    EXPECT_EQ(table(0), curve);
    EXPECT_EQ(node(0, kCustomFile)->access, 7);
    EXPECT_EQ(node(0, kGain)->access, 1);

    EXPECT_EQ(applet->setText(kCustomFile, dir.file("missing.lut").c_str(), 0), -2076);
    EXPECT_EQ(getText(kCustomFile, 0), path);
    EXPECT_EQ(applet->setText(kCustomFile, std::string(1024, 'x').c_str(), 0), -6000);
}

// Catches range checks that are off by one or wrap around, on set and on get, and 64-bit element reads
// of the 32-bit table.
TEST_F(BrelmontComplete, RangeBounds) {
    std::vector<std::uint32_t> values(8, 9);
    BlockAccess lastValid{2, 250, 6, values.data()};
    EXPECT_EQ(applet->setParameterWithType(kLutValue, &lastValid, 1, 4096), 0);
    BlockAccess oneMore{2, 250, 7, values.data()};
    EXPECT_EQ(applet->setParameterWithType(kLutValue, &oneMore, 1, 4096), -6000);
    EXPECT_EQ(applet->getParameterWithType(kLutValue, &oneMore, 1, 4096), -2070);
    BlockAccess wrap{2, 0xFFFFFFF0u, 0x20, values.data()};
    EXPECT_EQ(applet->getParameterWithType(kLutValue, &wrap, 1, 4096), -2070);
    BlockAccess wide{4, 0, 2, values.data()};
    EXPECT_EQ(applet->getParameterWithType(kLutValue, &wide, 1, 4096), -2070);
    std::vector<std::uint32_t> expected = identity();
    for (std::uint32_t i = 250; i < 256; ++i) expected[i] = 9;
    EXPECT_EQ(hardwareTable(1), expected);

    ElementAccess32 last{255, 255};
    EXPECT_EQ(applet->setParameterWithType(kLutValue, &last, 1, 4098), 0);
    ElementAccess32 beyond{1, 256};
    EXPECT_EQ(applet->setParameterWithType(kLutValue, &beyond, 1, 4098), -6000);
    EXPECT_EQ(applet->getParameterWithType(kLutValue, &beyond, 1, 4098), -2070);
}

}  // namespace
}  // namespace brelmont_complete_test
