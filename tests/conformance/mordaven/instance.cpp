// Mordaven under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "mordaven/definition.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/operations.h"
#include "two_camera_hints.h"

namespace conformance {

namespace {

// The output paths and the x window by the buffers' parallelism: the region, pixel format, format,
// alignment and custom shift answer -12 until Mordaven's forms of them join its list.
constexpr tarv::kit::Operation kUnserved[] = {
    tarv::kit::Operation::PixelFormat,  tarv::kit::Operation::RoiWidth,
    tarv::kit::Operation::RoiHeight,    tarv::kit::Operation::RoiXOffset,
    tarv::kit::Operation::RoiYOffset,   tarv::kit::Operation::Format,
    tarv::kit::Operation::BitAlignment, tarv::kit::Operation::CustomBitShiftRight,
};

}  // namespace

// The one camera takes the area-scan applets' hints: its simulator, four-generator trigger and image
// selector are the same components.
const AppletUnderTest& appletUnderTest() {
    using namespace two_camera;
    static const AppletUnderTest applet{
        &tarv::mordaven::definition(),
        CONFORMANCE_BUILT_FILES,
        0,  // flag bit 0 is refused: every start-up runs the defaults
        {{FG_TRIGGERIN_POLARITY, 1}, kPrerequisites, kUpdaterReads, kReadBacks, kUnserved}};
    return applet;
}

}  // namespace conformance
