// Nestrova's own values of the RGB line-scan components on its one port: the start-up state, the camera
// simulator of 16 pixels per clock, the region on the 16-pixel grid, the lookup tables' processing and
// ranges, the digital outputs of Process1, and a two-camera configuration file refused.
#include <cstdint>
#include <string>
#include <vector>

#include "simulator_lut_fixture.h"
#include "tarv/test_support/scratch_dir.h"

namespace elvanor_simulator_lut_test {
namespace {

class NestrovaValues : public ElvanorPortTest {
  protected:
    static std::string sim(const std::string& rest) { return "CameraSimulator_" + rest; }
    Write ws(const std::string& rest, std::uint64_t value) const { return w(sim(rest), value); }
    std::int32_t intMax(std::int32_t id) { return node(id).value.int32Value.max; }
    double realMax(std::int32_t id) { return node(id).value.doubleValue.max; }
    void selectMode(std::int32_t mode) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        board().clearTrace();
    }
};

// Catches a simulator of another clock width or rate limit after start-up (Elvanor's 4 pixels per clock),
// limits the start-up leaves at the tree's, and the trigger inputs or processing nodes left with other
// access codes.
TEST_P(NestrovaValues, StartUpState) {
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1999.9999999999998);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_WIDTH), 65536);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_LINE_GAP), 64512);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_FRAME_GAP), 65536 - 1024);  // line-rate mode spaces its frames
    EXPECT_EQ(realMax(FG_LINEEXPOSURE), 200.0);
    for (std::int32_t id : {FG_LINETRIGGERINSRC, FG_LINETRIGGERINPOLARITY, FG_SHAFTENCODERINSRC,
                            FG_SHAFTENCODERLEADING, FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY}) {
        EXPECT_EQ(access(id), 1) << id;
    }
    EXPECT_EQ(access(FG_LUT_CUSTOM_FILE), 1);
    for (std::int32_t id :
         {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT})
        EXPECT_EQ(access(id), 7) << id;
}

// Catches widths and gaps rounded to another clock than 16 pixels, rate maxima of another pixel rate, and
// a line rate above the maximum accepted.
TEST_P(NestrovaValues, SimulatorInSixteenPixelClocks) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), FG_OK);
    const std::vector<Write> line = accepted();
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(std::vector<Write>(line.end() - 2, line.end()),
              (std::vector<Write>{ws("Size_ImageWidth", 63), ws("LineGap_Number", 63)}));
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), FG_OK);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1923076.9230769228);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 1878.0048076923074);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1923077.0), FG_ERR_VALUE_OUT_OF_RANGE);

    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 20), FG_OK);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 32);
    board().clearTrace();
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), FG_OK);
    EXPECT_EQ(accepted(), (std::vector<Write>{ws("PixelFrequency_ActivePixel_Number", 40),
                                              ws("PixelFrequency_RepeatPat_Divisor", 50),
                                              ws("PixelFrequency_SequenceLength_ImageWidth", 2000)}));
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
}

// Catches a failed switch that keeps the new mode or its access codes, or writes the mode register of the
// mode it refused: a line gap of 100 (112 in clocks) no longer fits beside a width of 65536.
TEST_P(NestrovaValues, FailedSwitchToPixelFrequencyMode) {
    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 100), FG_OK);
    selectMode(1);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1000.0), FG_OK);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65536), FG_OK);
    board().clearTrace();
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(accepted(), std::vector<Write>{});
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 1);
    EXPECT_EQ(access(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1);
    EXPECT_EQ(access(FG_CAMERASIMULATOR_LINERATE), 7);
}

// Catches the width checked against Elvanor's grid, the fit to the line checked after the grid, and the
// X offset's maximum not following the width; the multi-buffer gated mode's window of 65535 lines.
TEST_P(NestrovaValues, RegionOnTheSixteenPixelGrid) {
    ASSERT_EQ(setInt(FG_XOFFSET, 1024), FG_OK);
    EXPECT_EQ(setInt(FG_WIDTH, 15368), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_WIDTH, 1000), -7080);
    EXPECT_EQ(setInt(FG_WIDTH, 16), FG_ERR_VALUE_OUT_OF_RANGE);
    ASSERT_EQ(setInt(FG_XOFFSET, 0), FG_OK);
    ASSERT_EQ(setInt(FG_WIDTH, 2048), FG_OK);
    EXPECT_EQ(intMax(FG_XOFFSET), 14336);
    ASSERT_EQ(setInt(FG_HEIGHT, 100), FG_OK);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 6), FG_OK);
    bool window = false;
    for (const Write& write : accepted()) {
        if (write.name == process(0, "Trigger_Trigger_YLength")) window = write.value == 65535;
    }
    EXPECT_TRUE(window);
}

// Catches a gamma curve of another form, a block past the table's end or an element type the tables do
// not hold accepted, a missing custom file that switches the type, and the two outputs' bits swapped.
TEST_P(NestrovaValues, LookupTableAndOutputs) {
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.0), FG_OK);
    ElementAccess32 entry{0, 64};
    ASSERT_EQ(applet->getParameterWithType(FG_LUT_VALUE_GREEN, &entry, 0, 4098), FG_OK);
    EXPECT_EQ(entry.value, 128u);
    std::uint32_t values[6] = {};
    BlockAccess overrun{BLOCK_ELEMENT_UINT32, 251, 6, values};
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_RED, &overrun, 0, 4096), FG_ERR_VALUE_OUT_OF_RANGE);
    BlockAccess unknownType{7, 0, 1, values};
    EXPECT_EQ(applet->setParameterWithType(FG_LUT_VALUE_RED, &unknownType, 0, 4096),
              FG_ERR_INVALID_PARAMETER);

    tarv::test_support::ScratchDir dir;
    const std::string missing = dir.path() + "/missing.lut";
    ASSERT_EQ(applet->setText(FG_LUT_CUSTOM_FILE, missing.c_str(), 0), FG_OK);
    EXPECT_EQ(setInt(FG_LUT_TYPE, 0), -2076);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_TYPE), 3);

    board().clearTrace();
    ASSERT_EQ(setInt(FG_DIGIO_OUTPUT, 2), FG_OK);
    EXPECT_EQ(accepted(), (std::vector<Write>{{"Device1_Process1_Trigger_SetOut3_Mode", 0, 0},
                                              {"Device1_Process1_Trigger_SetOut7_Mode", 0, 1}}));
}

// Catches a configuration file of the two-camera applet taken for Nestrova's: its type is Elvanor.
TEST_P(NestrovaValues, ElvanorsConfigurationIsRefused) {
    tarv::test_support::ScratchDir dir;
    const std::string path = dir.path() + "/elvanor.kxp";
    {
        const auto elvanor = tarv::host::Applet::start(
            tarv::test_support::appletLibrary(ELVANOR_LIBRARY_PATH), nullptr, 0, nullptr);
        ASSERT_NE(elvanor, nullptr);
        ASSERT_EQ(elvanor->saveConfig(path.c_str()), FG_OK);
    }
    EXPECT_EQ(applet->loadConfig(path.c_str()), -5000);
}

INSTANTIATE_TEST_SUITE_P(Port0, NestrovaValues, testing::Values(0));

}  // namespace
}  // namespace elvanor_simulator_lut_test
