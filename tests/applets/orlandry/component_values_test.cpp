// Orlandry's own values of the gray line-scan components on its one port: the start-up state, the camera
// simulator of 20 pixels per clock, the region on the 32-pixel grid, the 8-bit gray table, the trigger's
// Process0 and Process1 registers, and the configuration files of the other one-camera applets.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/port_test.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

using namespace tarv::test_support::port_suite;
using tarv::test_support::simulatedBoard;

class OrlandryValues : public tarv::test_support::PortTest {
  protected:
    OrlandryValues() : PortTest(TARV_APPLET_PATH) {}

    static std::string sim(const std::string& rest) { return "CameraSimulator_" + rest; }
    Write ws(const std::string& rest, std::uint64_t value) const { return w(sim(rest), value); }
    std::int32_t intMax(std::int32_t id) { return node(id).value.int32Value.max; }
    double realMax(std::int32_t id) { return node(id).value.doubleValue.max; }
    // The writes accepted since the last clear whose names end in `rest`.
    std::vector<Write> writesOf(const std::string& rest) {
        std::vector<Write> out;
        for (const Write& write : accepted()) {
            if (write.name.size() >= rest.size() &&
                write.name.compare(write.name.size() - rest.size(), rest.size(), rest) == 0)
                out.push_back(write);
        }
        return out;
    }
    std::int32_t block(std::uint32_t first, std::vector<std::uint32_t>& values, bool set) {
        BlockAccess access{BLOCK_ELEMENT_UINT32, first, static_cast<std::uint32_t>(values.size()),
                           values.data()};
        return set ? applet->setParameterWithType(FG_LUT_VALUE, &access, 0,
                                                  FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS)
                   : applet->getParameterWithType(FG_LUT_VALUE, &access, 0,
                                                  FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    }
    std::vector<std::uint32_t> table() {
        std::vector<std::uint32_t> entries(256, 0xFFFFFFFFu);
        EXPECT_EQ(block(0, entries, false), FG_OK);
        return entries;
    }
};

// Catches the requested simulator width read back in place of the one applied (1024 rounded up to whole
// clocks of 20 is 1040), rates and maxima of another pixel rate than 2.5e9 per second, and Nestrova's RGB
// formats after start-up.
TEST_P(OrlandryValues, StartUpState) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1040);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 2500.0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 2500.0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 2358490.566037736);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT), 257);
    EXPECT_EQ(get<std::int32_t>(FG_FORMAT), 3);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 2358491.0), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches widths rounded to another clock than 20 pixels, a frame-rate bound of another width, active
// slots computed for 16 pixels per clock, and a frequency too low for one slot (or not a number) accepted.
TEST_P(OrlandryValues, SimulatorInTwentyPixelClocks) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), FG_OK);
    EXPECT_EQ(writesOf("_ImageWidth").back(), ws("Size_ImageWidth", 50));
    EXPECT_EQ(writesOf("LineGap_Number").back(), ws("LineGap_Number", 50));
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1000);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1001), FG_OK);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1020);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1040), FG_OK);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 2303.2134433962265);

    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), FG_OK);
    struct Case {
        double megahertz;
        std::uint64_t activePixels, divisor;
        double reading;
    } const cases[] = {{40.0, 32, 62, 40.0}, {41.0, 33, 60, 41.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megahertz);
        simulatedBoard().clearTrace();
        ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), FG_OK);
        EXPECT_EQ(accepted(), (std::vector<Write>{ws("PixelFrequency_ActivePixel_Number", c.activePixels),
                                                  ws("PixelFrequency_RepeatPat_Divisor", c.divisor),
                                                  ws("PixelFrequency_SequenceLength_ImageWidth", 2000)}));
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.reading);
    }
    for (const double refused : {0.62, std::numeric_limits<double>::quiet_NaN()}) {
        simulatedBoard().clearTrace();
        EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, refused), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_TRUE(accepted().empty());
    }
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 41.25);
}

// Catches Farrowin's or Nestrova's grid (32 or 16 pixels) accepted, the step checked before the minimum,
// an X offset that ignores the width's share of the line, and a format of Nestrova's colour path taken.
TEST_P(OrlandryValues, RegionOnTheThirtyTwoPixelGridAndTheGrayFormats) {
    struct Case {
        std::int32_t id, value, result;
    } const cases[] = {
        {FG_WIDTH, 64, FG_OK},
        {FG_WIDTH, 16384, FG_OK},
        {FG_WIDTH, 32, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, 1008, FG_ERR_WIDTH_NOT_ALIGNED},
        {FG_WIDTH, 1024, FG_OK},
        {FG_XOFFSET, 16, FG_ERR_WIDTH_NOT_ALIGNED},
        {FG_XOFFSET, 15392, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_XOFFSET, 15360, FG_OK},
        {FG_PIXELFORMAT, 1025, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_PIXELFORMAT, 258, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_PIXELFORMAT, 257, FG_OK},
        {FG_FORMAT, 2, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_FORMAT, 1, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_FORMAT, 3, FG_OK},
    };
    for (const Case& c : cases) EXPECT_EQ(setInt(c.id, c.value), c.result) << c.id << " " << c.value;
    EXPECT_EQ(intMax(FG_WIDTH), 1024);
}

// Catches a block that does not replace the whole table or runs past its end, an element read past the
// 256 entries answered, and a gamma set in file mode without a file that leaves the table off the curve.
TEST_P(OrlandryValues, GrayTableRangesAndGamma) {
    std::vector<std::uint32_t> values(256);
    for (std::uint32_t i = 0; i < 256; ++i) values[i] = 255 - i;
    ASSERT_EQ(block(0, values, true), FG_OK);
    EXPECT_EQ(table(), values);
    std::vector<std::uint32_t> tooMany(257, 1);
    EXPECT_EQ(block(0, tooMany, true), FG_ERR_VALUE_OUT_OF_RANGE);
    ElementAccess32 entry{0, 255};
    EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE, &entry, 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT),
              FG_OK);
    EXPECT_EQ(entry.value, 0u);
    entry.index = 256;
    EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE, &entry, 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT),
              FG_ERR_INVALID_PARAMETER);

    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), FG_OK);
    simulatedBoard().clearTrace();
    // The file type without a file shows the curve, as a configuration load gives it (gamma 2: 64 -> 128).
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.0), FG_OK);
    EXPECT_FALSE(accepted().empty());
    EXPECT_EQ(table()[64], 128u);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), FG_OK);
    EXPECT_EQ(table()[64], 128u);
}

// Catches the trigger block's writes on Nestrova's or Farrowin's registers, the two outputs' bits swapped,
// and the multi-buffer mode's async height writing the image height.
TEST_P(OrlandryValues, TriggerRegisters) {
    ASSERT_EQ(setInt(FG_LINETRIGGERMODE, 2), FG_OK);
    EXPECT_EQ(writesOf("_LineTriggerMode"),
              (std::vector<Write>{{"Device1_Process0_Trigger_Trigger_LineTriggerMode", 0, 1}}));
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_DIGIO_OUTPUT, 1), FG_OK);
    EXPECT_EQ(accepted(), (std::vector<Write>{{"Device1_Process1_Trigger_SetOut3_Mode", 0, 1},
                                              {"Device1_Process1_Trigger_SetOut7_Mode", 0, 0}}));
    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 8), FG_OK);
    ASSERT_EQ(setInt(FG_YOFFSET, 100), FG_OK);
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 2048), FG_OK);
    EXPECT_EQ(accepted(), (std::vector<Write>{{"Device1_Process0_Trigger_Trigger_YOffset", 0, 0},
                                              {"Device1_Process0_Trigger_Trigger_YLength", 0, 2048},
                                              {"Device1_Process0_Trigger_Trigger_YOffset", 0, 100}}));
}

// Catches keys of Nestrova's white balance looked up (a file that holds them loads as if they were absent),
// and a file of another applet type taken for Orlandry's.
TEST_P(OrlandryValues, ConfigurationFilesOfTheOtherOneCameraApplet) {
    tarv::test_support::ScratchDir dir;
    ASSERT_EQ(setInt(FG_WIDTH, 640), FG_OK);
    const std::string saved = dir.file("orlandry.kxp");
    ASSERT_EQ(applet->saveConfig(saved.c_str()), FG_OK);
    std::string text = tarv::test_support::readTextFile(saved);
    EXPECT_EQ(text.find("FG_SCALINGFACTOR_"), std::string::npos);
    ASSERT_NE(text.find("[Port A]\n"), std::string::npos);
    text.insert(text.find("[Port A]\n") + 9, "FG_SCALINGFACTOR_RED=2.5;\nFG_SCALINGFACTOR_BLUE=0.5;\n");
    ASSERT_EQ(setInt(FG_WIDTH, 1024), FG_OK);
    EXPECT_EQ(applet->loadConfig(dir.write("gains.kxp", text).c_str()), FG_OK);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 640);

    const std::string nestrovaFile = dir.file("nestrova.kxp");
    {
        const auto nestrova = tarv::host::Applet::start(
            tarv::test_support::appletLibrary(NESTROVA_LIBRARY_PATH), nullptr, 0, nullptr);
        ASSERT_NE(nestrova, nullptr);
        ASSERT_EQ(nestrova->saveConfig(nestrovaFile.c_str()), FG_OK);
    }
    EXPECT_EQ(applet->loadConfig(nestrovaFile.c_str()), -5000);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 640);
}

INSTANTIATE_TEST_SUITE_P(Port0, OrlandryValues, testing::Values(0));

}  // namespace
