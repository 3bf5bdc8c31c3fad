// The host side: an applet library started on the simulated board, its exports called through the
// host's table, and the SDK instance it loaded reached for its trace.
#include <gtest/gtest.h>

#include <algorithm>

#include "tarv/abi/errors.h"
#include "tarv/host/applet.h"
#include "tarv/host/elf_symbols.h"
#include "tarv/host/simulated_board.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

using tarv::host::Applet;
using tarv::host::AppletLibrary;
using tarv::host::SimulatedBoard;

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        board = SimulatedBoard::attach(&error);
        ASSERT_TRUE(board) << error;
        board->reset();
    }
    void TearDown() override {
        if (board) {
            EXPECT_EQ(board->liveHandles(), 0);
        }
    }

    char boardToken = 0;
    std::unique_ptr<SimulatedBoard> board;
};

// Catches a host that cannot start an applet, or a trace read from another SDK instance than the
// applet's (the applet's look-ups would be missing).
TEST_F(HostTest, AppletStartsAndItsLookUpsAreInTheTrace) {
    std::string error;
    auto applet = Applet::open(HOST_TEST_APPLET, &boardToken, 0, &error);
    ASSERT_TRUE(applet) << error;
    EXPECT_EQ(board->namesLookedUp(), (std::vector<std::string>{"Device1_Process0_Gain_Value",
                                                                "device1_debounce_value", "Not_There"}));
    const auto trace = board->trace();
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0].function, PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE);
    EXPECT_EQ(trace[0].text, "test.hap");
    EXPECT_EQ(trace[0].board, &boardToken);
    EXPECT_GT(trace[1].result, 0);
    EXPECT_EQ(trace[2].result, trace[1].result + 11);  // the board-wide register, 12th in the image
    EXPECT_EQ(trace[3].result, 0);
    EXPECT_EQ(board->liveHandles(), 1);
}

// Catches wrappers that pass the wrong handle or arguments: a write through the applet's export lands
// in the SDK's register of that DMA index, and freeing clears the handle variable.
TEST_F(HostTest, ExportsAreCalledThroughTheHandle) {
    auto applet = Applet::open(HOST_TEST_APPLET, &boardToken);
    ASSERT_TRUE(applet);
    const int32_t gain = applet->parameterIdByName("Device1_Process0_Gain_Value");
    ASSERT_GT(gain, 2000000);
    EXPECT_EQ(applet->set<uint32_t>(gain, 9, 2), 0);
    EXPECT_EQ(board->read<uint32_t>("Device1_Process0_Gain_Value", 2, &boardToken), 9u);
    uint32_t value = 0;
    EXPECT_EQ(applet->get(gain, &value, 2), 0);
    EXPECT_EQ(value, 9u);
    EXPECT_EQ(board->writes().back().line,
              "Fg_setParameterWithType Device1_Process0_Gain_Value dma=2 type=2 value=9 -> 0");
    EXPECT_EQ(applet->set<uint32_t>(gain, 1, -1), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->free(), 0);
    EXPECT_EQ(applet->object(), nullptr);
    EXPECT_EQ(applet->free(), FG_ERR_INVALID_APPLET_HANDLE);
    EXPECT_EQ(board->liveHandles(), 0);
}

// Catches a failed start reported as success, or an error word lost on the way.
TEST_F(HostTest, FailedStartGivesTheErrorWord) {
    auto library = AppletLibrary::load(HOST_TEST_APPLET);
    ASSERT_TRUE(library);
    board->failInit(1, -555);
    int32_t word = 0;
    EXPECT_EQ(Applet::start(library, &boardToken, 0, &word), nullptr);
    EXPECT_EQ(word, -555);
    std::string error;
    EXPECT_EQ(AppletLibrary::load("/nonexistent/Missing.so", &error), nullptr);
    EXPECT_NE(error.find("Missing.so"), std::string::npos);
}

// Catches an export table or symbol list that misses or invents exports.
TEST_F(HostTest, ExportListsMatchTheLibraries) {
    std::vector<std::string> all(tarv::host::appletExportNames().begin(),
                                 tarv::host::appletExportNames().end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(tarv::host::definedDynamicSymbols(HOST_TEST_APPLET), all);

    auto partial = AppletLibrary::load(HOST_TEST_APPLET_PARTIAL);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->missingExports(), std::vector<std::string>{"Fg_getEventName"});
    auto withoutName = all;
    withoutName.erase(std::find(withoutName.begin(), withoutName.end(), "Fg_getEventName"));
    EXPECT_EQ(tarv::host::definedDynamicSymbols(HOST_TEST_APPLET_PARTIAL), withoutName);
    auto applet = Applet::start(partial, &boardToken);
    ASSERT_TRUE(applet);
    EXPECT_EQ(applet->eventName(1), nullptr);
    EXPECT_TRUE(AppletLibrary::load(HOST_TEST_APPLET)->complete());
}

// Catches the symbol reader accepting a file that is not a library of the platform's format.
TEST_F(HostTest, SymbolReaderRefusesOtherFiles) {
    const tarv::test_support::ScratchDir dir;
    const std::string path =
        dir.write("host_not_elf.so", "not an ELF file at all, but long enough to hold a header");
    std::string error;
    EXPECT_TRUE(tarv::host::definedDynamicSymbols(path, &error).empty());
    EXPECT_TRUE(error.find("not a 64-bit ELF file") != std::string::npos ||
                error.find("not a PE image") != std::string::npos)
        << error;
    EXPECT_TRUE(tarv::host::definedDynamicSymbols(path + ".missing", &error).empty());
}

}  // namespace
