/*
 * Builds the RGB line-scan output-format settings once, on first call, from its RGB8,
 * trigger-packet, colour-format and alignment entries.
 */
#include "tarv/kit/rgb_line_scan/definition.h"

namespace tarv::kit::rgb_line_scan {

const OutputFormatConfig& outputFormatConfig() {
    static const OutputFormatConfig config = outputFormat(pixelFormatRgb8Entries, cxpTriggerPacketModeEntries,
                                                          colorFormatEntries, bitAlignmentEntries);
    return config;
}

}  // namespace tarv::kit::rgb_line_scan
