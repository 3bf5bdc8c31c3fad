// Orlandry.so: one gray line-scan CoaXPress camera, four links, 8 bits per pixel.
#include "definition.h"

#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::orlandry {
namespace {

// Mono8 in and 8-bit gray out, both only cached: the design has no selector for either. The timeout is
// the SDK's own.
constexpr kit::OutputFormatConfig kOutputFormat =
    kit::outputFormat(kit::pixelFormatMono8Entries, kit::cxpTriggerPacketModeEntries, kit::grayFormatEntries,
                      kit::bitAlignmentEntries);

const kit::gray_line_scan::Identity orlandry{
    "Orlandry", "4.4", kHardwareAppletFile, kMinimumWidth, infoAnswers, {}, form};

}  // namespace

// One camera on DMA port 0 only: every other DMA index is refused with -2070 before the id is looked at.
// Bit 0 of Std_entry's flags is refused with -2070 before anything is created; "inspect.conf" keeps the
// case of its sections and keys. Lines of 64 to 16384 pixels in steps of 32 into two DRAM buffers; the
// line mirror keeps a line in four memories of width / 32 words. One 8-bit gray table of 256 entries
// ("[gray]", id 3). The simulator draws 20 pixels per 8 ns clock: 2.5e9 pixels per second, 2500 MHz.
const kit::gray_line_scan::Form& form() {
    static const kit::gray_line_scan::Form oneCamera{1,
                                                     kit::SettingsKeys::AsWritten,
                                                     tarv::framework::FlagBit0Policy::Refuse,
                                                     registerList,
                                                     32,
                                                     2,
                                                     4,
                                                     8,
                                                     kOutputFormat,
                                                     kit::grayLookupTable8(),
                                                     kit::kTwentyPixelsPerClockSimulator};
    return oneCamera;
}

const kit::AppletDefinition& definition() {
    return kit::gray_line_scan::definition<orlandry>();
}

}  // namespace tarv::orlandry
