// Elvanor's registry through the exports: the 104 FG_ names, the DRA_ names, the upper-cased DQMA_ names
// of its "inspect.conf" section, the description query on both ports and the overflow events with their
// aliases.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/scoped_environment.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

using tarv::test_support::parameterNamesFrom;

using tarv::host::Applet;
using tarv::test_support::ScopedEnvironment;
using tarv::test_support::ScratchDir;
using tarv::test_support::startApplet;
using ElvanorRegistry = tarv::test_support::SimulatedBoardTest;

constexpr std::int32_t kFixedCount = 104;

// Catches a registry of another length, its last name moved, names matched in another letter case.
TEST_F(ElvanorRegistry, HoldsTheFgParametersInOrder) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectRegistryEnds(*applet, kFixedCount, "FG_DIGIO_INPUT", 14010);
    EXPECT_EQ(applet->parameterIdByName("FG_LINEPERIODE"), 96);
    EXPECT_EQ(applet->parameterIdByName("FG_APC_STOP_TIMEOUT"), 601);
    EXPECT_EQ(applet->parameterIdByName("fg_width"), FG_ERR_INVALID_PARAMETER);
}

// Catches the DRA_ names missing with the switch on or placed elsewhere than right after the FG_ names.
TEST_F(ElvanorRegistry, DirectRegisterAccessAddsTheImagesRegisters) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("1"));
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    // the 146 listed registers and seven for the direct-access exports
    tarv::test_support::expectDirectAccessNamesAfter(*applet, kFixedCount, 153);
    EXPECT_STREQ(applet->parameterName(kFixedCount), "DRA_Device1_Process0_AppletProperties_AppletUid");
    EXPECT_GT(applet->parameterIdByName("DRA_Device1_Process0_AppletProperties_AppletUid"), 1000000);
}

// Catches the section "Elvanor" missed, a key exported in its own case (the DQMA_ name is upper-cased), a
// DQMA_ name that answers an id lookup, and a switch word other than yes/true/on/1 taken as on (the
// settings reader trims values, so a blank before "yes" never reaches the registry from the file).
TEST_F(ElvanorRegistry, InspectSectionExportsUpperCasedNamesLast) {
    ScratchDir dir;
    const auto applet =
        tarv::test_support::startBesideInspectConf(dir, "Elvanor.so",
                                                   "[Elvanor]\n"
                                                   "Device1_Process1_Trigger_Trigger_ExsyncPeriod = Yes\n"
                                                   "Device1_Process0_Trigger_Trigger_ExsyncPeriod = y\n");
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(parameterNamesFrom(*applet, kFixedCount),
              std::vector<std::string>{"DQMA_DEVICE1_PROCESS1_TRIGGER_TRIGGER_EXSYNCPERIOD"});
    EXPECT_EQ(applet->parameterId(kFixedCount), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->parameterIdByName("DQMA_DEVICE1_PROCESS1_TRIGGER_TRIGGER_EXSYNCPERIOD"),
              FG_ERR_INVALID_PARAMETER);
}

// Catches the description of another parameter or port answered, and a DRA_ name described.
TEST_F(ElvanorRegistry, DescriptionQueryOnBothPorts) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("yes"));
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    for (std::int32_t port : {0, 1}) {
        char buffer[881] = "FG_WIDTH";
        EXPECT_EQ(applet->getParameterWithType(tarv::kit::fg::kDescriptionQueryId, buffer, port,
                                               FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_STREQ(buffer, "Image width of the acquisition ROI.");
        std::strcpy(buffer, "FG_SHAFTENCODER_COMPENSATION_ENABLE");
        EXPECT_EQ(applet->getParameterWithType(tarv::kit::fg::kDescriptionQueryId, buffer, port,
                                               FG_PARAM_TYPE_CHAR_PTR),
                  FG_OK);
        EXPECT_EQ(std::strlen(buffer), 880u);
        std::strcpy(buffer, "DRA_Device1_Process0_AppletProperties_AppletUid");
        EXPECT_EQ(applet->getParameterWithType(tarv::kit::fg::kDescriptionQueryId, buffer, port,
                                               FG_PARAM_TYPE_CHAR_PTR),
                  FG_ERR_INVALID_PARAMETER);
        EXPECT_STREQ(buffer, "DRA_Device1_Process0_AppletProperties_AppletUid");
    }
}

// Catches the overflow aliases bound to other masks, or the masks not answering the hardware applet's
// own names (both overflow events are of kind 1, at indices 3 and 4).
TEST_F(ElvanorRegistry, OverflowEventsAndTheirAliases) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectEventMasks(*applet,
                                         {{"FG_OVERFLOW_CAM0", 8, "Device1_Process0_Overflow_Overflow"},
                                          {"FG_OVERFLOW_CAM1", 16, "FG_OVERFLOW_CAM1"}});
    EXPECT_EQ(applet->eventMask("Device1_Process0_LookupTable_UploadDone"), 32u);
}

}  // namespace
