// The PE export tables of the Windows build's stand-ins and applets, read by the host side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tarv/host/applet_library.h"
#include "tarv/host/pe_exports.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

using tarv::host::PeExports;
using tarv::host::readPeExports;

std::vector<std::uint32_t> withSimulation(std::vector<std::uint32_t> board, std::uint32_t simulationCount) {
    for (std::uint32_t i = 1; i <= simulationCount; ++i) board.push_back(1000 + i);
    return board;
}

// Catches a stand-in that exports a name (the board's libraries export by ordinal only) or lacks one of
// the ordinals the applets import.
TEST(PeExports, StandInsExportByOrdinalOnly) {
    struct Row {
        const char* path;
        std::vector<std::uint32_t> ordinals;
    };
    const Row rows[] = {
        {STANDIN_ZOLBIN, withSimulation({37, 38, 42, 43, 45, 46, 49, 143, 150}, 5)},
        {STANDIN_TARV_HW, withSimulation({12, 13}, 6)},
        {STANDIN_GATRIX, withSimulation({24, 26, 28}, 5)},
    };
    for (const Row& row : rows) {
        std::string error;
        std::optional<PeExports> exports = readPeExports(row.path, &error);
        ASSERT_TRUE(exports.has_value()) << error;
        EXPECT_TRUE(exports->names.empty()) << row.path << " exports " << exports->names.front();
        EXPECT_EQ(exports->ordinals, row.ordinals) << row.path;
    }
}

// Catches an applet whose export table holds other names than the 31 (a runtime symbol exported too).
TEST(PeExports, AppletExportsExactlyTheThirtyOneNames) {
    std::optional<PeExports> exports = readPeExports(FRAMEWORK_APPLET_DLL);
    ASSERT_TRUE(exports.has_value());
    std::vector<std::string> expected(tarv::host::appletExportNames().begin(),
                                      tarv::host::appletExportNames().end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(exports->names, expected);
    EXPECT_EQ(exports->ordinals.size(), expected.size());
}

// Catches the reader accepting a file that is no PE image, or one cut short after its headers.
TEST(PeExports, RefusesOtherAndTruncatedFiles) {
    const tarv::test_support::ScratchDir dir;
    std::string error;
    EXPECT_FALSE(readPeExports(dir.write("text.dll",
                                         "not a library at all, but longer than a header....."
                                         "................................................"),
                               &error));
    EXPECT_NE(error.find("not a PE image"), std::string::npos) << error;
    const std::string image = tarv::test_support::readFile(STANDIN_ZOLBIN);
    ASSERT_GT(image.size(), 1024u);
    EXPECT_FALSE(readPeExports(dir.write("cut.dll", image.substr(0, 512)), &error));
    EXPECT_FALSE(readPeExports(dir.file("missing.dll"), &error));
}

}  // namespace
