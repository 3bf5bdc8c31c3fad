// Status, identity and monitoring values through Fg_getParameterWithType.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "parameters_fixture.h"
#include "tarv/kit/fg_ids.h"

namespace brelmont_parameters_test {
namespace {

using namespace tarv::kit::fg;

// Catches constants answered wrongly on some port and the hardware-applet file name not copied whole.
TEST_F(BrelmontParameters, IdentityConstantsOnEveryPort) {
    for (int port = 0; port < 4; ++port) {
        EXPECT_EQ(getInt(FG_APPLET_VERSION, port), 3);
        EXPECT_EQ(getInt(FG_APPLET_REVISION, port), 0);
        EXPECT_EQ(getInt(FG_PIXELDEPTH, port), 8);
        char file[64];
        std::memset(file, 'x', sizeof file);
        ASSERT_EQ(applet->getText(FG_HAP_FILE, file, port), 0);
        EXPECT_STREQ(file, "Brelmont.hap");
    }
    EXPECT_TRUE(reads().empty());
}

// Catches a hardware value read from another register, with the port's DMA index lost, or in another
// value type than the register's form.
TEST_F(BrelmontParameters, HardwareValuesAreReadThroughThePort) {
    char uid[256] = {};
    ASSERT_EQ(applet->getText(FG_APPLET_ID, uid, 2), 0);
    EXPECT_STREQ(uid, "b7e41c92-3f05-4d8a-9a61-0c2fd58e7b13");
    double power = 0;
    ASSERT_EQ(applet->get(FG_SYSTEMMONITOR_BOARD_POWER, &power, 3), 0);
    EXPECT_EQ(power, 14.25);
    std::uint64_t dna = 0;
    ASSERT_EQ(applet->get(FG_SYSTEMMONITOR_FPGA_DNA, &dna, 1), 0);
    EXPECT_EQ(dna, 0x0123456789ABCDEu);

    const std::vector<TraceEntry> r = reads();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].name, "Device1_Process0_AppletProperties_AppletUid");
    EXPECT_EQ(r[0].dma, 2);
    EXPECT_EQ(r[0].type, 6);
    EXPECT_EQ(r[1].name, "Device1_Process0_BoardStatus_BoardPower");
    EXPECT_EQ(r[1].dma, 3);
    EXPECT_EQ(r[1].type, 5);
    EXPECT_EQ(r[2].name, "Device1_Process0_BoardStatus_FpgaDNA");
    EXPECT_EQ(r[2].dma, 1);
    EXPECT_EQ(r[2].type, 4);

    // The DMA status is the SDK's own parameter of the port's DMA channel.
    board().clearTrace();
    std::int32_t status = -1;
    ASSERT_EQ(applet->get(FG_DMASTATUS, &status, 2), 0);
    ASSERT_EQ(reads().size(), 1u);
    EXPECT_EQ(reads()[0].id, FG_DMASTATUS);
    EXPECT_EQ(reads()[0].dma, 2);
    EXPECT_EQ(reads()[0].type, 2);
}

// Catches every monitor mapped to its own register (a swapped pair reads the other's value).
TEST_F(BrelmontParameters, BoardMonitorsReadTheirOwnRegisters) {
    const struct {
        std::int32_t id;
        const char* name;
    } monitors[] = {
        {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, "Device1_Process0_BoardStatus_FpgaTemperature"},
        {FG_SYSTEMMONITOR_FPGA_VCC_INT, "Device1_Process0_BoardStatus_FpgaVccInt"},
        {FG_SYSTEMMONITOR_FPGA_VCC_AUX, "Device1_Process0_BoardStatus_FpgaVccAux"},
        {FG_SYSTEMMONITOR_BOARD_POWER, "Device1_Process0_BoardStatus_BoardPower"},
        {FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, "Device1_Process0_BoardStatus_CxpChipTemperature"},
        {FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, "Device1_Process0_BoardStatus_RamChipTemperature"},
        {FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE,
         "Device1_Process0_BoardStatus_CxpPowerRegulatorTemperature"},
        {FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE,
         "Device1_Process0_BoardStatus_PowerRegulatorTemperature"},
    };
    double distinct = 100.5;
    for (const auto& m : monitors) {
        board().scriptRead<double>(m.name, distinct);
        double value = 0;
        ASSERT_EQ(applet->get(m.id, &value, 1), 0) << m.name;
        EXPECT_EQ(value, distinct) << m.name;
        distinct += 1.0;
    }
}

// Catches channel ranges checked with wrap-around or off by one, and a refused record reaching the SDK.
TEST_F(BrelmontParameters, ChannelCurrentAndVoltageElementAndRange) {
    // The record goes to the SDK as the caller gave it (what the SDK puts into it is the SDK's).
    ElementAccess64 element{0, 3};
    ASSERT_EQ(applet->get(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &element, 1), 0);
    ASSERT_EQ(reads().size(), 1u);
    EXPECT_EQ(reads()[0].name, "Device1_Process0_BoardStatus_ChannelCurrent");
    EXPECT_EQ(reads()[0].type, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64);
    EXPECT_EQ(reads()[0].index, 3u);
    EXPECT_EQ(reads()[0].dma, 1);
    element.index = 4;
    EXPECT_EQ(applet->get(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &element, 1), -2070);

    double values[4] = {};
    const struct {
        std::uint32_t first, count;
        std::int32_t code;
    } ranges[] = {{2, 2, 0},
                  {0, 4, 0},
                  {3, 1, 0},
                  {2, 3, -2070},
                  {4, 0, -2070},
                  {0, 5, -2070},
                  {0xFFFFFFFFu, 2, -2070},
                  {1, 0xFFFFFFFFu, -2070}};
    for (const auto& r : ranges) {
        board().clearTrace();
        BlockAccess block{BLOCK_ELEMENT_DOUBLE, r.first, r.count, values};
        EXPECT_EQ(applet->get(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &block, 2), r.code)
            << r.first << "+" << r.count;
        const std::vector<TraceEntry> got = reads();
        if (r.code != 0) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].name, "Device1_Process0_BoardStatus_ChannelVoltage");
        EXPECT_EQ(got[0].type, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
        EXPECT_EQ(got[0].dma, 2);
    }
    EXPECT_EQ(values[3], 24.0);
}

// Catches the fill quarters off by one, the overflow bit at the wrong place, and a fill level read while
// the overflow flag already answers it.
TEST_F(BrelmontParameters, FillLevelAndCameraStatusWord) {
    const std::string overflow = "Device1_Process3_Overflow_OverflowOccurred";
    const std::string level = "Device1_Process3_Buffer_0_DRAM_A_0_FillLevel";
    board().scriptRead<std::uint32_t>(overflow, 1, 3);
    EXPECT_EQ(getInt(FG_FILLLEVEL, 3), 100);
    EXPECT_EQ(getInt(FG_CAMSTATUS_EXTENDED, 3), 225);
    for (const TraceEntry& e : reads()) EXPECT_NE(e.name, level);

    const struct {
        std::uint32_t level;
        std::int32_t word;
    } cases[] = {{0, 1}, {24, 1}, {25, 65}, {49, 65}, {50, 129}, {74, 129}, {75, 193}, {100, 193}};
    for (const auto& c : cases) {
        board().scriptRead<std::uint32_t>(overflow, 0, 3);
        board().scriptRead<std::uint32_t>(level, c.level, 2);
        EXPECT_EQ(getInt(FG_FILLLEVEL, 3), static_cast<std::int32_t>(c.level));
        EXPECT_EQ(getInt(FG_CAMSTATUS_EXTENDED, 3), c.word) << c.level;
        EXPECT_EQ(getInt(FG_CAMSTATUS, 3), 1);
    }
    board().scriptRead<std::uint32_t>(overflow, 1, 1);
    EXPECT_EQ(getInt(FG_OVERFLOW, 3), 1);
}

// Catches a failed SDK read swallowed by a status getter.
TEST_F(BrelmontParameters, FailedReadsPassTheirCodeOn) {
    board().failGet("Device1_Process0_Overflow_OverflowOccurred", 1, -2001);
    std::int32_t value = 0;
    EXPECT_EQ(applet->get(FG_CAMSTATUS, &value, 0), -2001);
    board().failGet("FG_DMASTATUS", 1, -2070);
    EXPECT_EQ(applet->get(FG_DMASTATUS, &value, 1), -2070);
}

}  // namespace
}  // namespace brelmont_parameters_test
