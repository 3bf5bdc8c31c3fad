// Elvanor.so: two RGB line-scan CoaXPress cameras, two links each, 24 bits per pixel.
#include "definition.h"

#include "tables/tables.h"

namespace tarv::elvanor {
namespace {

// Lines of 8 to 16384 pixels in steps of 4 into one DRAM buffer per port; the line mirror keeps a line in
// two memories of width / 4 words. The simulator draws 4 pixels per 8 ns clock: the pixel rate limit is
// 4 / 8e-9 as the clock arithmetic gives it, the largest double below 5 * 10^8 (not 5 * 10^8 itself), and
// so is the frequency reported outside pixel-frequency mode, in MHz. Bit 0 of Std_entry's flags skips the
// defaults; "inspect.conf" compares its sections and keys upper-cased.
kit::rgb_line_scan::Applet makeElvanor() {
    kit::rgb_line_scan::Applet a;
    a.identity.typeName = "Elvanor";
    a.identity.version = "2.4";
    a.identity.portCount = kPortCount;
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.identity.settingsKeys = kit::SettingsKeys::UpperCased;
    a.identity.flagBit0 = tarv::framework::FlagBit0Policy::SkipDefaults;
    a.registers = registerList;
    a.info = infoAnswers;
    a.minimumWidth = 8;
    a.pixelStep = 4;
    a.dramBuffers = 1;
    a.mirrorMemories = 2;
    a.simulator.pixelsPerClock = 4;
    a.simulator.rateLimit = 499999999.99999994;
    a.simulator.reportedPixelFrequency = 499.99999999999994;
    return a;
}

const kit::rgb_line_scan::Applet elvanor = makeElvanor();

}  // namespace

const kit::rgb_line_scan::Applet& constants() {
    return elvanor;
}

const kit::AppletDefinition& definition() {
    return kit::rgb_line_scan::definition<elvanor>();
}

}  // namespace tarv::elvanor
