#include "parameters.h"
#include "tables/enumerations.h"
#include "tables/parameter_ids.h"

namespace tarv::brelmont {

// Mono8 only, gray 8-bit output; the timeout is the SDK's own, handed on for the port's DMA channel.
const kit::OutputFormatConfig& outputFormatConfig() {
    static const kit::OutputFormatConfig config{
        FG_PIXELFORMAT,     FG_CXP_TRIGGER_PACKET_MODE,  FG_TIMEOUT,    FG_FORMAT,           FG_BITALIGNMENT,
        pixelFormatEntries, cxpTriggerPacketModeEntries, formatEntries, bitAlignmentEntries, 2,
        0x7FFFFFFE,
    };
    return config;
}

// The frame buffer holds lines of up to 16384 pixels in 16-pixel words and up to 65535 lines; the image
// selector counts periods of up to 256 images.
const kit::RegionOfInterestConfig& regionOfInterestConfig() {
    static const kit::RegionOfInterestConfig config{
        FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET, FG_IMG_SELECT_PERIOD, FG_IMG_SELECT, 16, 16,
        16384,    1,         65535,      256,
    };
    return config;
}

}  // namespace tarv::brelmont
