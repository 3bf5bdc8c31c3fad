// Elvanor.so: two RGB line-scan CoaXPress cameras, two links each, 24 bits per pixel.
#include "config.h"

#include "tables/info.h"
#include "tables/registers.h"

namespace tarv::elvanor {
namespace {

// Lines of 8 to 16384 pixels in steps of 4 into one DRAM buffer per port; the line mirror keeps a line in
// two memories of width / 4 words. The simulator draws 4 pixels per 8 ns clock: the pixel rate limit is
// 4 / 8e-9 as the clock arithmetic gives it, the largest double below 5 * 10^8 (not 5 * 10^8 itself), and
// so is the frequency reported outside pixel-frequency mode, in MHz. Bit 0 of Std_entry's flags skips the
// defaults; "inspect.conf" compares its sections and keys upper-cased.
const kit::rgb_line_scan::Applet elvanor{
    "Elvanor",
    "2.4",
    kPortCount,
    kHardwareAppletFile,
    kit::SettingsKeys::UpperCased,
    tarv::framework::FlagBit0Policy::SkipDefaults,
    registerList,
    infoAnswers,
    8,
    4,
    1,
    2,
    {4, 499999999.99999994, 499.99999999999994, {}},
};

}  // namespace

const kit::rgb_line_scan::Applet& constants() {
    return elvanor;
}

const kit::AppletDefinition& definition() {
    return kit::rgb_line_scan::definition<elvanor>();
}

}  // namespace tarv::elvanor
