// Nestrova.so: one RGB line-scan CoaXPress camera, four links, 24 bits per pixel.
#include "config.h"

#include "tables/info.h"
#include "tables/registers.h"

namespace tarv::nestrova {
namespace {

// One camera on DMA port 0 only: every other DMA index is refused with -2070 before the id is looked at.
// Bit 0 of Std_entry's flags is refused with -2070 before anything is created; "inspect.conf" keeps the
// case of its sections and keys. Lines of 32 to 16384 pixels in steps of 16 into three DRAM buffers; the
// line mirror keeps a line in eight memories of width / 16 words. The simulator draws 16 pixels per 8 ns
// clock, just under 2e9 pixels per second (reported just under 2000 MHz).
const kit::rgb_line_scan::Applet nestrova{
    "Nestrova",
    "4.4",
    1,
    kHardwareAppletFile,
    kit::SettingsKeys::AsWritten,
    tarv::framework::FlagBit0Policy::Refuse,
    registerList,
    infoAnswers,
    32,
    16,
    3,
    8,
    {16, 1999999999.9999998, 1999.9999999999998, {}},
};

}  // namespace

const kit::rgb_line_scan::Applet& constants() {
    return nestrova;
}

const kit::AppletDefinition& definition() {
    return kit::rgb_line_scan::definition<nestrova>();
}

}  // namespace tarv::nestrova
