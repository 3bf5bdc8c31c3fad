// Farrowin.so: two gray line-scan CoaXPress cameras, two links each, 12 bits per pixel.
#include "definition.h"

#include <cstdint>

#include "tables/tables.h"

#include "tarv/kit/gray_line_scan/definition.h"

namespace tarv::farrowin {
namespace {

// The smallest width of a port; the tree's X offset starts at 16384 less this.
constexpr std::int32_t kMinimumWidth = 32;

kit::gray_line_scan::Applet makeFarrowin() {
    kit::gray_line_scan::Applet a;
    a.identity.typeName = "Farrowin";
    a.identity.version = "2.4";
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.minimumWidth = kMinimumWidth;
    a.info = infoAnswers;
    return a;
}

const kit::gray_line_scan::Applet farrowin = makeFarrowin();

}  // namespace

const kit::gray_line_scan::Applet& constants() {
    return farrowin;
}

const kit::AppletDefinition& definition() {
    return kit::gray_line_scan::definition<farrowin>();
}

}  // namespace tarv::farrowin
