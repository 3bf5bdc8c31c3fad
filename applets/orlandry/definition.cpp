// Orlandry.so: one gray line-scan CoaXPress camera, four links, 8 bits per pixel.
#include "definition.h"

#include <cstdint>

#include "tables/tables.h"

#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/gray_line_scan/form.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::orlandry {
namespace {

// The smallest width of the port; the tree's X offset starts at 16384 less this.
constexpr std::int32_t kMinimumWidth = 64;

// Mono8 in and 8-bit gray out, both only cached: the design has no selector for either. The timeout is
// the SDK's own.
constexpr kit::OutputFormatConfig kOutputFormat =
    kit::outputFormat(kit::pixelFormatMono8Entries, kit::cxpTriggerPacketModeEntries, kit::grayFormatEntries,
                      kit::bitAlignmentEntries);

// The one-camera 8-bit form of the gray line-scan set. Lines of 64 to 16384 pixels in steps of 32 into two
// DRAM buffers; the line mirror keeps a line in four memories of width / 32 words. One 8-bit gray table of
// 256 entries ("[gray]", id 3). The simulator draws 20 pixels per 8 ns clock: 2.5e9 pixels per second,
// 2500 MHz.
const kit::gray_line_scan::Form& oneCameraForm() {
    static const kit::gray_line_scan::Form form = [] {
        kit::gray_line_scan::Form f;
        f.registers = registerList;
        f.pixelStep = 32;
        f.dramBuffers = 2;
        f.mirrorMemories = 4;
        f.pixelDepth = 8;
        f.outputFormat = &kOutputFormat;
        f.lookupTable = &kit::grayLookupTable8();
        f.simulator = &kit::kTwentyPixelsPerClockSimulator;
        return f;
    }();
    return form;
}

// One camera on DMA port 0 only: every other DMA index is refused with -2070 before the id is looked at.
// Bit 0 of Std_entry's flags is refused with -2070 before anything is created; "inspect.conf" keeps the
// case of its sections and keys.
kit::gray_line_scan::Applet makeOrlandry() {
    kit::gray_line_scan::Applet a;
    a.identity.typeName = "Orlandry";
    a.identity.version = "4.4";
    a.identity.portCount = 1;
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.identity.settingsKeys = kit::SettingsKeys::AsWritten;
    a.identity.flagBit0 = tarv::framework::FlagBit0Policy::Refuse;
    a.minimumWidth = kMinimumWidth;
    a.info = infoAnswers;
    a.form = &oneCameraForm();
    return a;
}

const kit::gray_line_scan::Applet orlandry = makeOrlandry();

}  // namespace

const kit::gray_line_scan::Applet& constants() {
    return orlandry;
}

const kit::AppletDefinition& definition() {
    return kit::gray_line_scan::definition<orlandry>();
}

}  // namespace tarv::orlandry
