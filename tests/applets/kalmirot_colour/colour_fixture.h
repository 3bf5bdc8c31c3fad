// A started Kalmirot on a clean simulated board (trace cleared after start-up), on its one port, with the
// design-parameter names of its image path (Process0) and the writes the board accepted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/lut_tables.h"
#include "tarv/test_support/single_camera_image_path.h"

namespace kalmirot_colour_test {

using namespace tarv::test_support::single_camera_image_path;

constexpr std::int32_t kInjected = -4711;
constexpr std::uint32_t kEntries = 1024;
constexpr std::int32_t kColourIds[] = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
const char* const kColourRegisters[] = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent",
                                        "LookupTable_B_LUTcontent"};

class ColourTest : public ImagePathTest {
  protected:
    // The phase written to both stages, the white-balance stage's BayerInit first.
    static Writes phase(std::uint32_t value) {
        return {{"Bayer_White_BayerInit", value}, {"Bayer_Bayer_BayerInit", value}};
    }
    // A colour's table as the exports read and write it in blocks, and as the board holds it.
    std::vector<std::uint32_t> table(int colour) {
        return tarv::test_support::exportedTable(*applet, kColourIds[colour], port(), kEntries);
    }
    std::int32_t setBlock(int colour, std::uint32_t first, std::uint32_t count, std::uint32_t value) {
        return tarv::test_support::setTableBlock(*applet, kColourIds[colour], port(), first, count, value);
    }
    std::vector<std::uint32_t> boardTable(int colour) {
        return tarv::test_support::boardTable(process(port(), kColourRegisters[colour]), port(), kEntries);
    }
};

}  // namespace kalmirot_colour_test
