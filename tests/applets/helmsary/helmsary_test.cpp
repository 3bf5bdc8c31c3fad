// Helmsary end to end through its exports on the simulated board: the single-camera area-scan suites with
// Helmsary's record, and its Info answers without an applet object.
#include "helmsary/tables/tables.h"
#include "tarv/test_support/info_queries.h"
#include "tarv/test_support/register_list.h"
#include "tarv/test_support/single_camera_area/dispatch_suite.h"
#include "tarv/test_support/single_camera_area/shading_config_suite.h"
#include "tarv/test_support/single_camera_area/startup_suite.h"
#include "tarv/test_support/single_camera_area/status_suite.h"
#include "tarv/test_support/single_camera_area/tree_suite.h"

namespace area_suite {
namespace {

// Ten bits on a region of 16288 pixels whose stage registers sit at slots 55 and 66; Mono10 only; the
// image holds its 157 listed registers and four more.
AreaApplet helmsary() {
    return {"Helmsary",
            "Helmsary.hap",
            10,
            tarv::test_support::registerNames(tarv::helmsary::registerList),
            {{0, "Device1_Process0_CameraSimulator_Size_ImageWidth"},
             {11, "Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 1"},
             {55, "Device1_Process0_ROI_X_Length"},
             {66, "Device1_Process0_ROI_X_Offset"},
             {156, "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode"}},
            {{"Mono10", 258}},
            16288,
            161};
}

INSTANTIATE_TEST_SUITE_P(Helmsary, AreaStartUp, ::testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaTree, ::testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaDispatch, ::testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaStatus, ::testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaShadingConfig, ::testing::Values(helmsary()));

// Catches a register list of another length (the SDK resolves exactly these names at start-up).
TEST(HelmsaryRegisters, ListLength) {
    EXPECT_EQ(tarv::helmsary::registerList.size(), 157u);
}

const tarv::test_support::InfoQuery kQueries[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Helmsary"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035459"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4"},
    {"first GUID", 1043, 0, 0, nullptr, 0, "70690e33-657c-42f7-8800-47c54a92d8b5"},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 1, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"gray 10 format", 4352, 0, 0, "FG_GRAY10", 21, nullptr},
    {"pixel format", 4352, 0, 0, "Mono10", 258, nullptr},
    {"8-bit pixels are not Helmsary's", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_gray", FG_ERR_INVALID_PARAMETER, nullptr},
    {"shading gain mode", 4352, 0, 0, "FG_CUSTOM_VALUE", 3, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 9, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 0", 4656, 0, 0, nullptr, 0, nullptr},
    {"unknown query", 5000, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Catches a constant, text or enumeration value answered other than Helmsary's, a name matched in another
// letter case, and a per-port query that lets a port or flag beyond Helmsary's one camera through.
TEST(HelmsaryInfo, AnswersItsQueries) {
    tarv::test_support::expectInfoAnswers(*library(), kQueries, HELMSARY_IMAGE_PATH);
}

}  // namespace
}  // namespace area_suite
