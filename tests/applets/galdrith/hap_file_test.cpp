// Galdrith's FG_HAP_FILE on both ports.
#include <string>

#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"

namespace {

using GaldrithHapFile = tarv::test_support::SimulatedBoardTest;

// Catches Farrowin's file name answered, or port 1 answering another text than port 0.
TEST_F(GaldrithHapFile, BothPortsNameGaldrithsFile) {
    const auto applet = tarv::test_support::startApplet(tarv::test_support::kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    for (const int port : {0, 1}) {
        EXPECT_EQ(tarv::test_support::textOf(*applet, tarv::kit::fg::FG_HAP_FILE, port), "Galdrith.hap")
            << port;
    }
}

}  // namespace
