// Farrowin's camera configuration files, its region of interest's limits and the line window of port 1,
// through the exports on the simulated board.
#include <cstdint>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/board_writes.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::accepted;
using tarv::test_support::kSkipDefaults;
using tarv::test_support::readTextFile;
using tarv::test_support::ScratchDir;
using tarv::test_support::simulatedBoard;
using tarv::test_support::startApplet;
using tarv::test_support::Write;
using FarrowinConfiguration = tarv::test_support::SimulatedBoardTest;

// The value last written to a register on a DMA index, or -1.
std::int64_t lastWrite(const std::string& name, std::int32_t dma) {
    std::int64_t value = -1;
    for (const auto& e : simulatedBoard().writes()) {
        if (e.name == name && e.dma == dma) value = static_cast<std::int64_t>(e.intValue);
    }
    return value;
}

// Catches a file of Elvanor's applet type taken, and keys of the white balance looked up (a file that holds
// them loads as if they were absent).
TEST_F(FarrowinConfiguration, ApplyTypeAndWhiteBalanceKeys) {
    ScratchDir dir;
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->set(FG_WIDTH, 640, 1), FG_OK);
    const std::string saved = dir.file("farrowin.kxp");
    ASSERT_EQ(applet->saveConfig(saved.c_str()), FG_OK);
    std::string text = readTextFile(saved);
    EXPECT_EQ(text.find("FG_SCALINGFACTOR_"), std::string::npos);

    std::string withGains = text;
    withGains.insert(withGains.find("[Port B]\n") + 9,
                     "FG_SCALINGFACTOR_RED=2.5;\nFG_SCALINGFACTOR_BLUE=0.5;\n");
    const auto fresh = startApplet();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->loadConfig(dir.write("gains.kxp", withGains).c_str()), FG_OK);
    std::int32_t width = 0;
    ASSERT_EQ(fresh->get(FG_WIDTH, &width, 1), FG_OK);
    EXPECT_EQ(width, 640);

    std::string elvanor = text;
    elvanor.replace(elvanor.find("Typ='Farrowin'"), 14, "Typ='Elvanor'");
    EXPECT_EQ(fresh->loadConfig(dir.write("elvanor.kxp", elvanor).c_str()), -5000);
}

// Catches the line rate re-applied by the select mode with the width before its own geometry write: a
// start without defaults keeps the width 1024 until the first geometry write rounds it to 1032, so the rate
// a loaded file brings is bounded by 1.5e9 / 1044 there. The set itself takes the sequence of 87 clocks:
// the nearest, 86, would run at 1453488 Hz, above the maximum (1.5e9 / 1036) the rate was checked against.
TEST_F(FarrowinConfiguration, LineRateOfAStartWithoutDefaultsReloads) {
    ScratchDir dir;
    const std::string sequence = "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth";
    const auto applet = startApplet(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_LINERATE, 1446000.0, 0), FG_OK);
    EXPECT_EQ(lastWrite(sequence, 0), 87);
    const std::string saved = dir.file("rate.kxp");
    ASSERT_EQ(applet->saveConfig(saved.c_str()), FG_OK);

    const auto fresh = startApplet(kSkipDefaults);
    ASSERT_NE(fresh, nullptr);
    simulatedBoard().clearTrace();
    ASSERT_EQ(fresh->loadConfig(saved.c_str()), FG_OK);
    std::int32_t mode = -1;
    ASSERT_EQ(fresh->get(FG_CAMERASIMULATOR_SELECT_MODE, &mode, 0), FG_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(lastWrite(sequence, 0), 87);
}

// Catches Elvanor's step of 4 and smallest width of 8, the minimum tested after the step, and an X offset
// that ignores the width's share of the line.
TEST_F(FarrowinConfiguration, RegionLimits) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    struct Case {
        std::int32_t id, value, result;
    } const cases[] = {
        {FG_WIDTH, 32, FG_OK},
        {FG_WIDTH, 16, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, 1032, FG_ERR_WIDTH_NOT_ALIGNED},
        {FG_WIDTH, 1024, FG_OK},
        {FG_XOFFSET, 8, FG_ERR_WIDTH_NOT_ALIGNED},
        {FG_XOFFSET, 15360, FG_OK},
        {FG_XOFFSET, 15376, FG_ERR_VALUE_OUT_OF_RANGE},
    };
    for (const std::int32_t port : {0, 1}) {
        for (const Case& c : cases) {
            EXPECT_EQ(applet->set(c.id, c.value, port), c.result)
                << c.id << " " << c.value << " port " << port;
        }
    }
}

// Catches port 1's multi-buffer mode writing port 0's line window or the height where the async height
// belongs (Farrowin's port-1 window is YLength in slot 20, ImageHeight in slot 21).
TEST_F(FarrowinConfiguration, MultiFrameWindowOfPortOne) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->set(FG_IMGTRIGGER_ASYNC_HEIGHT, 3000, 1), FG_OK);
    ASSERT_EQ(applet->set(FG_HEIGHT, 500, 1), FG_OK);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->set(FG_IMGTRIGGERMODE, 8, 1), FG_OK);  // ASYNC_TRIGGER_MULTIFRAME
    const std::vector<Write> writes = accepted();
    const std::vector<Write> window = {{"Device1_Process1_Trigger_Trigger_YOffset", 1, 0},
                                       {"Device1_Process1_Trigger_Trigger_YLength", 1, 3000},
                                       {"Device1_Process1_Trigger_Trigger_YOffset", 1, 0},
                                       {"Device1_Process1_ImageHeight_ImageHeight", 1, 500}};
    ASSERT_GE(writes.size(), window.size());
    EXPECT_EQ(std::vector<Write>(writes.end() - 4, writes.end()), window);
}

}  // namespace
