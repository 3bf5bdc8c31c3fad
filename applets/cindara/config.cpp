#include "config.h"

#include "tables/enumerations.h"

namespace tarv::cindara {

// Mono8 only, gray 8-bit output; the timeout is the SDK's own, handed on for the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config =
        kit::outputFormat(kit::pixelFormatMono8Entries, kit::cxpTriggerPacketModeEntries,
                          kit::grayFormatEntries, kit::bitAlignmentEntries);
    return config;
}

// The shading buffer of each camera covers 16384 x 8192 pixels, its x values in units of 8 pixels; the
// window's offsets stop where a narrowest region (32 x 2) still fits.
constexpr kit::ShadingWindow kShadingWindows[] = {{8, 16352, 8192, 8190}};

// Two links per camera: the kit's frame buffer with regions of at least 32 x 2 pixels. The part of the
// region inside the shading buffer follows every region value.
const kit::RegionOfInterestConfig& regionOfInterestConfig() {
    static const kit::RegionOfInterestConfig config =
        kit::frameBufferRegionOfInterest(32, 2, kShadingWindows);
    return config;
}

// Version 3.0 of the hardware applet, 8-bit pixels, four CoaXPress channels on the board.
const kit::StatusValuesConfig& statusValuesConfig() {
    static const kit::StatusValuesConfig config = kit::version3Status8Bit(kHardwareAppletFile);
    return config;
}

// Four pulse-form generators and four trigger outputs per port over the twelve-row output-source table;
// port 0 has no slave mode, so it cannot follow port 1.
const kit::TriggerConfig& triggerConfig() {
    return kit::fourGeneratorTrigger();
}

// 12 pixels per 8 ns clock: 1.5 * 10^9 pixels per second, reported as 1500 MHz.
const kit::CameraSimulatorConfig& cameraSimulatorConfig() {
    return kit::twelvePixelsPerClockSimulator();
}

// Shading: 16384 x 8192 entries of 8 bits per port; offsets in 8-bit levels (255 marks a dead pixel), gains
// with 6 fraction bits (64 = 1.0); normalisation values 0..255; one file per buffer, loaded together.
const kit::ShadingConfig& shadingConfig() {
    static const kit::ShadingConfig config = kit::eightBitShading(kit::ShadingUploadLayout::OneFilePerBuffer);
    return config;
}

// The median noise filter of each port, switched On (1) or Off (0).
const kit::NoiseFilterConfig& noiseFilterConfig() {
    static const kit::NoiseFilterConfig config = [] {
        kit::NoiseFilterConfig c{};
        c.entries = kit::onOffEntries;
        return c;
    }();
    return config;
}

}  // namespace tarv::cindara
