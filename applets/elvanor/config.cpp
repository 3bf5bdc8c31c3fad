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

// 4 pixels per 8 ns clock. The pixel rate limit is 4 / 8e-9 as the clock arithmetic gives it, the largest
// double below 5 * 10^8 (not 5 * 10^8 itself), and so is the frequency reported outside pixel-frequency
// mode, in MHz.
const kit::CameraSimulatorConfig& cameraSimulatorConfig() {
    static const kit::CameraSimulatorConfig config = [] {
        kit::CameraSimulatorConfig c{};
        c.pixelsPerClock = 4;
        c.rateLimit = 499999999.99999994;
        c.reportedPixelFrequency = 499.99999999999994;
        return c;
    }();
    return config;
}

// One gain per colour, 0 to 4095 / 1024, handed to the stage as a double.
const kit::WhiteBalanceConfig& whiteBalanceConfig() {
    return kit::whiteBalanceGains4095();
}

// Three 8-bit colour tables of 256 entries; files with "[red]", "[green]" and "[blue]" sections.
const kit::LookupTableConfig& lookupTableConfig() {
    return kit::colourLookupTable8();
}

}  // namespace tarv::elvanor
