#include "config.h"

#include "tables/enumerations.h"

namespace tarv::elvanor {

// 8-bit RGB in, 24-bit colour out; the timeout is the SDK's own, handed on for the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config = [] {
        kit::OutputFormatConfig c{};
        c.pixelFormats = pixelFormatRgb8Entries;
        c.cxpTriggerPacketModes = kit::cxpTriggerPacketModeEntries;
        c.formats = kit::colorFormatEntries;
        c.bitAlignments = kit::bitAlignmentEntries;
        c.timeoutMin = 2;
        c.timeoutMax = 0x7FFFFFFE;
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

}  // namespace tarv::elvanor
