// Galdrith's camera configuration files beside Farrowin's: the applet type keeps them apart, and a width
// of 16 pixels goes through a file.
#include <cstdint>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/scratch_dir.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::startApplet;
using GaldrithConfiguration = tarv::test_support::SimulatedBoardTest;

std::int32_t widthOf(tarv::host::Applet& applet, std::int32_t port) {
    std::int32_t width = 0;
    EXPECT_EQ(applet.get(FG_WIDTH, &width, port), FG_OK);
    return width;
}

// Catches a file saved by Farrowin's library taken by Galdrith (the same keys, another applet type) or
// applied in part before the refusal.
TEST_F(GaldrithConfiguration, FarrowinsFileIsRefused) {
    tarv::test_support::ScratchDir dir;
    const auto farrowin = startApplet(0, nullptr, tarv::test_support::appletLibrary(FARROWIN_LIBRARY_PATH));
    ASSERT_NE(farrowin, nullptr);
    ASSERT_EQ(farrowin->set(FG_WIDTH, 640, 1), FG_OK);
    const std::string saved = dir.file("farrowin.kxp");
    ASSERT_EQ(farrowin->saveConfig(saved.c_str()), FG_OK);

    const auto galdrith = startApplet();
    ASSERT_NE(galdrith, nullptr);
    EXPECT_EQ(galdrith->loadConfig(saved.c_str()), -5000);
    EXPECT_EQ(widthOf(*galdrith, 1), 1024);
}

// Catches a load that checks the width against Farrowin's smallest (a width of 16 in the file dropped and
// the start-up width kept).
TEST_F(GaldrithConfiguration, SixteenPixelsGoThroughAFile) {
    tarv::test_support::ScratchDir dir;
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->set(FG_WIDTH, 16, 1), FG_OK);
    const std::string saved = dir.file("galdrith.kxp");
    ASSERT_EQ(applet->saveConfig(saved.c_str()), FG_OK);

    const auto fresh = startApplet();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->loadConfig(saved.c_str()), FG_OK);
    EXPECT_EQ(widthOf(*fresh, 1), 16);
    EXPECT_EQ(widthOf(*fresh, 0), 1024);
}

}  // namespace
