#include "config.h"

#include "tables/enumerations.h"

namespace tarv::dovrakel {

// 24-bit colour out; the pixel format is the Bayer phase's. The timeout is the SDK's own, handed on for
// the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config = [] {
        kit::OutputFormatConfig c{};
        c.cxpTriggerPacketModes = kit::cxpTriggerPacketModeEntries;
        c.formats = kit::colorFormatEntries;
        c.bitAlignments = kit::bitAlignmentEntries;
        c.timeoutMin = 2;
        c.timeoutMax = 0x7FFFFFFE;
        return c;
    }();
    return config;
}

// The four 8-bit Bayer orders in (BayerGR8, BayerRG8, BayerGB8, BayerBG8); the camera path takes 8 bits
// only, so there is no depth selector.
const kit::BayerPhaseConfig& bayerPhaseConfig() {
    static const kit::BayerPhaseConfig config{kit::bayerPixelFormats8, {}};
    return config;
}

// Two links per camera: lines of 32 up to 16384 pixels in 16-pixel words, at least 2 and up to 65535
// lines; the image selector counts periods of up to 256 images.
const kit::RegionOfInterestConfig& regionOfInterestConfig() {
    static const kit::RegionOfInterestConfig config = [] {
        kit::RegionOfInterestConfig c{};
        c.widthMin = 32;
        c.alignment = 16;
        c.xExtent = 16384;
        c.heightMin = 2;
        c.yExtent = 65535;
        c.periodMax = 256;
        return c;
    }();
    return config;
}

// Version 3.0 of the hardware applet, 8 bits per colour component, four CoaXPress channels on the board.
const kit::StatusValuesConfig& statusValuesConfig() {
    static const kit::StatusValuesConfig config = [] {
        kit::StatusValuesConfig c{};
        c.appletVersion = 3;
        c.appletRevision = 0;
        c.pixelDepth = 8;
        c.hardwareAppletFile = kHardwareAppletFile;
        c.channelCount = 4;
        return c;
    }();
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
