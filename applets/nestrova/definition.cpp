// Nestrova.so: one RGB line-scan CoaXPress camera, four links, 24 bits per pixel.
#include "definition.h"

#include "tables/tables.h"

namespace tarv::nestrova {
namespace {

// One camera on DMA port 0 only: every other DMA index is refused with -2070 before the id is looked at.
// Bit 0 of Std_entry's flags is refused with -2070 before anything is created; "inspect.conf" keeps the
// case of its sections and keys. Lines of 32 to 16384 pixels in steps of 16 into three DRAM buffers; the
// line mirror keeps a line in eight memories of width / 16 words. The simulator draws 16 pixels per 8 ns
// clock, just under 2e9 pixels per second (reported just under 2000 MHz).
kit::rgb_line_scan::Applet makeNestrova() {
    kit::rgb_line_scan::Applet a;
    a.identity.typeName = "Nestrova";
    a.identity.version = "4.4";
    a.identity.portCount = 1;
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.identity.settingsKeys = kit::SettingsKeys::AsWritten;
    a.identity.flagBit0 = tarv::framework::FlagBit0Policy::Refuse;
    a.registers = registerList;
    a.info = infoAnswers;
    a.minimumWidth = 32;
    a.pixelStep = 16;
    a.dramBuffers = 3;
    a.mirrorMemories = 8;
    a.simulator.pixelsPerClock = 16;
    a.simulator.rateLimit = 1999999999.9999998;
    a.simulator.reportedPixelFrequency = 1999.9999999999998;
    return a;
}

const kit::rgb_line_scan::Applet nestrova = makeNestrova();

}  // namespace

const kit::rgb_line_scan::Applet& constants() {
    return nestrova;
}

const kit::AppletDefinition& definition() {
    return kit::rgb_line_scan::definition<nestrova>();
}

}  // namespace tarv::nestrova
