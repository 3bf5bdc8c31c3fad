// Farrowin.so: two gray line-scan CoaXPress cameras, two links each, 12 bits per pixel.
#include "definition.h"

#include "tarv/kit/gray_line_scan/definition.h"

namespace tarv::farrowin {
namespace {

const kit::gray_line_scan::Identity farrowin{"Farrowin", "2.4", kHardwareAppletFile, kMinimumWidth,
                                             infoAnswers};

}  // namespace

const kit::AppletDefinition& definition() {
    return kit::gray_line_scan::definition<farrowin>();
}

}  // namespace tarv::farrowin
