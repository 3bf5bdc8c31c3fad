#include "config.h"

#include "tables/enumerations.h"

namespace tarv::elvanor {

// The line-scan trigger block as every line-scan design has it.
const kit::LineScanTriggerConfig& lineScanTriggerConfig() {
    return kit::lineScanTriggerBlock();
}

// 8-bit RGB in, 24-bit colour out; the timeout is the SDK's own, handed on for the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config =
        kit::outputFormat(pixelFormatRgb8Entries, kit::cxpTriggerPacketModeEntries, kit::colorFormatEntries,
                          kit::bitAlignmentEntries);
    return config;
}

// Lines of 8 to 16384 pixels in steps of 4 into one DRAM buffer per port; the line mirror keeps a line in
// two memories of width / 4 words.
const kit::RegionOfInterestConfig& regionOfInterestConfig() {
    static const kit::RegionOfInterestConfig config = kit::lineScanRegionOfInterest(8, 4, 1, 2);
    return config;
}

// Version 3.0 of the hardware applet, 8 bits per colour component, four CoaXPress channels on the board.
const kit::StatusValuesConfig& statusValuesConfig() {
    static const kit::StatusValuesConfig config = kit::version3Status8Bit(kHardwareAppletFile);
    return config;
}

}  // namespace tarv::elvanor
