/*
 * Checks the register list: chosen slots hold the expected name, role, port and instance, copies
 * of a per-port register differ only in their port digit, and the counts of written and read
 * registers match. Slots are positions in registerList, so an inserted or dropped row shifts every
 * later slot.
 */
#include "brelmont/tables/tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

using tarv::brelmont::kRegisterCount;
using tarv::brelmont::registerList;
using tarv::kit::kAllPorts;
using tarv::kit::RegisterRole;
using tarv::kit::RegisterUse;

// The instance is the number in the register's name where it has one, for example 6 for Select6
// and 1 for PulseFormGenerator1, and 0 in the other cases.
struct SlotCase {
    int slot;
    const char* name;
    RegisterRole role;
    int port;
    int instance;
};

// Catches rows shifted against their slot, e.g. a port-0 block that wrongly keeps a slave-mode register.
TEST(BrelmontRegisters, SpotSlotsHoldTheirRegisters) {
    // Port 0's block starts at slot 0 and port 1's at 27. SelectExternal sits 18 rows into port 0
    // but 46 − 27 = 19 rows into port 1, and the extra row is port 1's slave-mode register at 45.
    const SlotCase cases[] = {
        {0, "Device1_Process0_CameraSimulator_Size_ImageWidth", RegisterRole::SimImageWidth, 0, 0},
        {18, "Device1_Process4_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select",
         RegisterRole::TriggerSelectExternal, 0, 0},
        {26, "Device1_Process4_Trigger_TriggerCam0_Generators_ClearDownscale_Mode",
         RegisterRole::SequencerClearDownscale, 0, 0},
        {27, "Device1_Process1_CameraSimulator_Size_ImageWidth", RegisterRole::SimImageWidth, 1, 0},
        {45, "Device1_Process4_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",
         RegisterRole::TriggerSlaveMode, 1, 0},
        {46, "Device1_Process4_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select",
         RegisterRole::TriggerSelectExternal, 1, 0},
        {96, "Device1_Process4_Trigger_TriggerCam3_CameraControl_Select6_Select_Select",
         RegisterRole::CameraGpoSource, 3, 6},
        {113, "Device1_Process2_Camera_Camera_TxTriggerPacketMode", RegisterRole::TxTriggerPacketMode, 2, 0},
        {125, "Device1_Process0_BoardStatus_FpgaDNA", RegisterRole::FpgaDna, kAllPorts, 0},
        {147, "Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", RegisterRole::BufferFillLevel, 1, 0},
        {203, "Device1_Process4_Trigger_Monitoring_ClearOverrideCam2_Mode", RegisterRole::ClearOverride, 2,
         0},
        {205, "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period",
         RegisterRole::TriggerInputDebounce, kAllPorts, 0},
        {302, "Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator1_Delay_Delay",
         RegisterRole::PulseFormGenDelay, 3, 1},
        {366, "Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam3_Mode",
         RegisterRole::ClearMissingFrame, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const auto& row = registerList[c.slot];
        EXPECT_STREQ(row.name, c.name);
        EXPECT_EQ(row.role, c.role);
        EXPECT_EQ(row.port, c.port);
        EXPECT_EQ(row.instance, c.instance);
    }
}

// Catches a row tagged with the wrong port or instance: port copies differ only in the port digit.
TEST(BrelmontRegisters, PortCopiesDifferOnlyInThePortDigit) {
    // Groups the per-port rows by role and instance, then by port, and leaves out rows marked
    // kAllPorts.
    std::map<std::pair<RegisterRole, int>, std::map<int, const char*>> byRole;
    for (const auto& row : registerList) {
        if (row.port != kAllPorts) byRole[{row.role, row.instance}][row.port] = row.name;
    }
    for (const auto& [key, ports] : byRole) {
        // std::map orders by port, so the reference is the lowest port present: port 0, or port 1
        // for the slave-mode switch.
        const auto& [port0, name0] = *ports.begin();
        for (const auto& [port, name] : ports) {
            SCOPED_TRACE(name);
            // Equal lengths let name0 be indexed at every position of name, and ASSERT ends the
            // test on a mismatch.
            ASSERT_EQ(std::strlen(name), std::strlen(name0));
            int differing = 0;
            for (std::size_t i = 0; name[i] != '\0'; ++i) {
                if (name[i] == name0[i]) continue;
                ++differing;
                // The one differing character must be the port digit, which holds only for
                // single-digit ports: Process0 against Process1 differs only in '0' versus '1'.
                EXPECT_EQ(name[i], '0' + port);
                EXPECT_EQ(name0[i], '0' + port0);
            }
            EXPECT_EQ(differing, port == port0 ? 0 : 1);
        }
        // Every per-port register exists on all four ports, except the slave-mode switch of ports 1 to 3.
        const std::size_t expected = key.first == RegisterRole::TriggerSlaveMode ? 3 : 4;
        EXPECT_EQ(ports.size(), expected) << name0;
    }
}

// Catches use flags copied wrongly: 316 registers are written, 76 read, 25 both.
TEST(BrelmontRegisters, UseCountsMatchTheAccessors) {
    int written = 0, read = 0, both = 0;
    for (const auto& row : registerList) {
        const auto use = static_cast<int>(row.use);
        // use is read as a bit mask, and a row counts as written and as read independently, by
        // whether each flag's bit is set.
        written += (use & static_cast<int>(RegisterUse::Written)) != 0;
        read += (use & static_cast<int>(RegisterUse::Read)) != 0;
        // both counts only the rows whose use equals WrittenAndRead exactly.
        both += row.use == RegisterUse::WrittenAndRead;
    }
    EXPECT_EQ(written, 316);
    EXPECT_EQ(read, 76);
    EXPECT_EQ(both, 25);
    // Pins the flags of two particular rows: slot 205, the debounce prescale period, and the last
    // slot.
    EXPECT_EQ(registerList[205].use, RegisterUse::WrittenAndRead);
    EXPECT_EQ(registerList[kRegisterCount - 1].use, RegisterUse::Written);
}

}  // namespace
