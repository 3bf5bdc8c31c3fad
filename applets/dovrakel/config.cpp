#include "config.h"

#include "tables/enumerations.h"

namespace tarv::dovrakel {

// 24-bit colour out; the pixel format is the Bayer phase's. The timeout is the SDK's own, handed on for
// the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config = kit::outputFormat(
        {}, kit::cxpTriggerPacketModeEntries, kit::colorFormatEntries, kit::bitAlignmentEntries);
    return config;
}

// The four 8-bit Bayer orders in (BayerGR8, BayerRG8, BayerGB8, BayerBG8); the camera path takes 8 bits
// only, so there is no depth selector.
const kit::BayerPhaseConfig& bayerPhaseConfig() {
    static const kit::BayerPhaseConfig config{kit::bayerPixelFormats8, {}};
    return config;
}

// Two links per camera: the kit's frame buffer with regions of at least 32 x 2 pixels.
const kit::RegionOfInterestConfig& regionOfInterestConfig() {
    static const kit::RegionOfInterestConfig config = kit::frameBufferRegionOfInterest(32, 2);
    return config;
}

// Version 3.0 of the hardware applet, 8 bits per colour component, four CoaXPress channels on the board.
const kit::StatusValuesConfig& statusValuesConfig() {
    static const kit::StatusValuesConfig config = kit::version3Status8Bit(kHardwareAppletFile);
    return config;
}

// 12 pixels per 8 ns clock: 1.5 * 10^9 pixels per second, reported as 1500 MHz.
const kit::CameraSimulatorConfig& cameraSimulatorConfig() {
    return kit::twelvePixelsPerClockSimulator();
}

// Four pulse-form generators and four trigger outputs per port over the twelve-row output-source table;
// only port 1 has a slave mode, so only it can follow port 0's trigger.
const kit::TriggerConfig& triggerConfig() {
    return kit::fourGeneratorTrigger();
}

}  // namespace tarv::dovrakel
