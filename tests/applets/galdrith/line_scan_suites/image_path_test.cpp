// Galdrith under the line-scan image path suites: two ports, lines of 16 to 16384 pixels in steps of 16, two
// DRAM buffers and four line-mirror memories per port; and the widths Galdrith takes where Farrowin refuses.
#include <string>
#include <vector>

#include "tarv/test_support/line_scan_image_path_suite.h"

namespace tarv::test_support::line_scan_suite {
namespace {

const LineScanImagePath kGaldrith{"Galdrith", 2, 16, 16, 2, 4, "Galdrith.hap"};

TARV_LINE_SCAN_IMAGE_PATH_SUITES(kGaldrith);

class GaldrithWidthTest : public LineScanImagePathTest {
  protected:
    // The seven width registers of the port: both buffers, the four mirror memories, the address generator.
    std::vector<Write> widthWrites(std::uint64_t width) const {
        std::vector<Write> writes = eachBuffer("XLength", width);
        for (int m = 0; m < 4; ++m)
            writes.push_back(w("LineMirrorX_Memory_Mem" + std::to_string(m) + "_XLength", width / 16));
        writes.push_back(w("LineMirrorX_AddrGen_LineWidthMinus1_Value", width / 16 - 1));
        return writes;
    }
};

// Catches the smallest width taken from Farrowin (16 refused), the registers of the other port or DMA
// index, and an X offset maximum not following the width after the defaults' 1024.
TEST_P(GaldrithWidthTest, SixteenPixelsReachEveryWidthRegister) {
    EXPECT_EQ(maximum(FG_XOFFSET), 15360);
    ASSERT_EQ(setInt(FG_WIDTH, 16), FG_OK);
    EXPECT_EQ(accepted(), widthWrites(16));
    EXPECT_EQ(maximum(FG_XOFFSET), 16368);
}

// Catches the range tested after the alignment (8 must be -6000), the X offset left out of the range, and
// a width of a full line refused beside X offset 0.
TEST_P(GaldrithWidthTest, WidthBounds) {
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::int32_t code;
    } const cases[] = {
        {FG_WIDTH, 8, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, 24, FG_ERR_WIDTH_NOT_ALIGNED},
        {FG_WIDTH, 16, FG_OK},
        {FG_XOFFSET, 16, FG_OK},
        {FG_WIDTH, 16384, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, 16368, FG_OK},
        {FG_XOFFSET, 0, FG_OK},
        {FG_WIDTH, 16384, FG_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " value " << c.value);
        EXPECT_EQ(setInt(c.id, c.value), c.code);
    }
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 16384);
    EXPECT_EQ(maximum(FG_XOFFSET), 0);
}

INSTANTIATE_TEST_SUITE_P(Ports, GaldrithWidthTest, testing::ValuesIn(lineScanPorts(kGaldrith)),
                         lineScanPortName);

}  // namespace
}  // namespace tarv::test_support::line_scan_suite
