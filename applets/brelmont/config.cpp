#include "config.h"

#include "tables/enumerations.h"
#include "tables/trigger.h"

namespace tarv::brelmont {

// Mono8 only, gray 8-bit output; the timeout is the SDK's own, handed on for the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config = [] {
        kit::OutputFormatConfig c{};
        c.pixelFormats = pixelFormatEntries;
        c.cxpTriggerPacketModes = cxpTriggerPacketModeEntries;
        c.formats = formatEntries;
        c.bitAlignments = bitAlignmentEntries;
        c.timeoutMin = 2;
        c.timeoutMax = 0x7FFFFFFE;
        return c;
    }();
    return config;
}

// The frame buffer holds lines of up to 16384 pixels in 16-pixel words and up to 65535 lines; the image
// selector counts periods of up to 256 images.
const kit::RegionOfInterestConfig& regionOfInterestConfig() {
    static const kit::RegionOfInterestConfig config = [] {
        kit::RegionOfInterestConfig c{};
        c.widthMin = 16;
        c.alignment = 16;
        c.xExtent = 16384;
        c.heightMin = 1;
        c.yExtent = 65535;
        c.periodMax = 256;
        return c;
    }();
    return config;
}

// Version 3.0 of the hardware applet, 8-bit pixels, four CoaXPress channels.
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

// Two pulse-form generators and two trigger outputs per port, the eight-row output-source table; port 0
// has no slave mode, so it cannot follow another port. The transitions are the kit's.
const kit::TriggerConfig& triggerConfig() {
    static const kit::TriggerConfig config = [] {
        kit::TriggerConfig c{};
        c.generatorCount = 2;
        c.triggerOutputCount = 2;
        c.widthRounds[0] = true;  // generator 0's width rounds to the nearest tick, generator 1's truncates
        c.widthRounds[1] = false;
        c.outputSources = outputSources;
        c.constantLevelCode = kConstantLevelCode;
        c.sourceCodeBits = 2;  // source codes 0 to 3
        c.enumerations = kit::sharedTriggerEnumerations(pulseGeneratorEntries);
        c.accessNodes = kit::triggerAccessNodes(c.generatorCount, c.triggerOutputCount);
        c.transitions = kit::defaultTriggerTransitions();
        return c;
    }();
    return config;
}

// 8 pixels per 8 ns clock, so at most 10^9 pixels per second, reported as 999.9999999999999 MHz. The rate
// limit is the largest double below 10^9: the pixel rate must stay below the clock's 10^9.
const kit::CameraSimulatorConfig& cameraSimulatorConfig() {
    static const kit::CameraSimulatorConfig config = [] {
        kit::CameraSimulatorConfig c{};
        c.pixelsPerClock = 8;
        c.rateLimit = 999999999.9999999;
        c.reportedPixelFrequency = 999.9999999999999;
        return c;
    }();
    return config;
}

}  // namespace tarv::brelmont
