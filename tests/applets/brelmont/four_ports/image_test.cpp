// Brelmont's hardware-applet image as the simulated board reads it: the forms of its typed registers and
// the extra registers its direct-access exports show.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "brelmont/tables/tables.h"
#include "tarv/abi/zolbin.h"
#include "zolbin_sim.h"

namespace {

using tarv::brelmont::registerList;

// The image as the applet meets it: read by the hardware-applet runtime of the simulated board.
class BrelmontImage : public ::testing::Test {
  protected:
    void SetUp() override {
        applet_ = zolbin_load_file(BRELMONT_IMAGE_PATH, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
        ASSERT_NE(applet_, nullptr) << "image not readable: " << BRELMONT_IMAGE_PATH;
    }
    void TearDown() override {
        if (applet_ != nullptr) zolbin_release(applet_);
    }

    ZolbinSimRegister describe(const char* name) {
        ZolbinSimRegister r{};
        const int32_t id = zolbin_register_id(applet_, name);
        EXPECT_GT(id, 0) << name;
        EXPECT_EQ(zolbin_sim_register_by_id(applet_, id, &r), 0) << name;
        return r;
    }

    HardwareApplet* applet_ = nullptr;
};

// Catches registers whose value form (text, double, 64-bit, array length) does not fit their accesses.
TEST_F(BrelmontImage, TypedRegistersHaveTheirForms) {
    struct Case {
        const char* name;
        int32_t kind;
        int32_t minWidth;
        int32_t count;
    };
    const Case cases[] = {
        {"Device1_Process0_AppletProperties_AppletUid", ZOLBIN_SIM_KIND_TEXT, 1, 1},
        {"Device1_Process0_AppletProperties_BuildTime", ZOLBIN_SIM_KIND_TEXT, 1, 1},
        {"Device1_Process0_BoardStatus_FpgaTemperature", ZOLBIN_SIM_KIND_DOUBLE, 64, 1},
        {"Device1_Process0_BoardStatus_PowerRegulatorTemperature", ZOLBIN_SIM_KIND_DOUBLE, 64, 1},
        {"Device1_Process0_BoardStatus_FpgaDNA", ZOLBIN_SIM_KIND_INT, 57, 1},
        {"Device1_Process0_BoardStatus_ChannelCurrent", ZOLBIN_SIM_KIND_DOUBLE, 64, 4},
        {"Device1_Process0_BoardStatus_ChannelVoltage", ZOLBIN_SIM_KIND_DOUBLE, 64, 4},
        {"Device1_Process2_LookupTable_LookupTable_LUTcontent", ZOLBIN_SIM_KIND_INT, 8, 256},
        {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width",
         ZOLBIN_SIM_KIND_INT, 33, 1},
        {"Device1_Process4_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", ZOLBIN_SIM_KIND_INT, 32,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ZolbinSimRegister r = describe(c.name);
        EXPECT_EQ(r.valueKind, c.kind);
        EXPECT_GE(r.widthBits, c.minWidth);
        EXPECT_EQ(r.elementCount, c.count);
    }
}

// Catches missing extra registers of 8, 33 and 64 bits that the direct-access exports show.
TEST_F(BrelmontImage, HasExtraRegistersForDirectAccess) {
    std::set<std::string> listed;
    for (const auto& row : registerList) listed.insert(row.name);
    std::set<int32_t> extraWidths;
    const int32_t count = zolbin_register_count(applet_);
    for (int32_t number = 1; number <= count; ++number) {
        const char* name = zolbin_register_name(applet_, number);
        ASSERT_NE(name, nullptr);
        if (listed.count(name) == 0)
            extraWidths.insert(zolbin_register_width(applet_, zolbin_register_id(applet_, name)));
    }
    EXPECT_EQ(count, tarv::brelmont::kRegisterCount + 4);
    for (int32_t width : {8, 33, 64}) EXPECT_EQ(extraWidths.count(width), 1u) << width;
}

}  // namespace
