// What a port acquires and delivers: pixel format, CoaXPress trigger packet mode, acquisition timeout,
// output format and bit alignment. Pixel format, format and alignment are cached and, where the port's
// design selects them, written: the pixel format's and the format's words (by value) to the port's
// pixel-depth selector and output-format select, the alignment as it is; a design without them keeps the
// values only. The trigger packet mode is written to the port's camera register; the timeout goes to the
// SDK's own timeout parameter of the port's DMA channel. Each getter answers the cached value. An applet
// whose pixel format sets the Bayer phase (bayer_phase.h) gives no pixel formats here: that component serves
// the pixel format then.
#pragma once

#include <cstdint>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"

namespace tarv::kit {

// A value of an enumeration and the word the design's select register takes for it.
struct ValueWord {
    std::int32_t value;
    std::uint32_t word;
};

// The timeout's FG id is also the SDK's own parameter the timeout is handed to.
struct OutputFormatConfig {
    EnumerationTable pixelFormats;  // none: the pixel format is not served here
    EnumerationTable cxpTriggerPacketModes;
    EnumerationTable formats;
    EnumerationTable bitAlignments;
    std::int32_t timeoutMin;
    std::int32_t timeoutMax;
    // Where the design selects them: a word for every pixel format (role PixelDepthSelect) and every
    // format (role OutputFormatSelect), and the alignment as it is (role OutputBitAlignment). Empty, or
    // false: the value is only cached.
    Table<ValueWord> pixelFormatWords{};
    Table<ValueWord> formatWords{};
    bool writesBitAlignment = false;
};

// The SDK's own DMA timeout range, handed on for the port's DMA channel.
constexpr std::int32_t kSdkTimeoutMin = 2;
constexpr std::int32_t kSdkTimeoutMax = 0x7FFFFFFE;

// An output format over the given tables with the SDK's timeout range unless another is given.
constexpr OutputFormatConfig outputFormat(EnumerationTable pixelFormats,
                                          EnumerationTable cxpTriggerPacketModes, EnumerationTable formats,
                                          EnumerationTable bitAlignments,
                                          std::int32_t timeoutMin = kSdkTimeoutMin,
                                          std::int32_t timeoutMax = kSdkTimeoutMax) {
    return {pixelFormats, cxpTriggerPacketModes, formats, bitAlignments, timeoutMin, timeoutMax};
}

class OutputFormat final : public BoundComponent<OutputFormat> {
  public:
    OutputFormat(const ComponentContext& context, const OutputFormatConfig& config);

    static Table<Row> operationRows();

    std::int32_t setCxpTriggerPacketMode(std::int32_t port, std::int32_t value, bool throwOnError);
    std::int32_t setTimeout(std::int32_t port, std::int32_t value, bool throwOnError);

  private:
    bool timeoutAccepted(std::int32_t value) const {
        return value >= config_.timeoutMin && value <= config_.timeoutMax;
    }
    // Where a value goes: the port's register (none: only cached) and the words by value (none: the value
    // itself).
    struct Select {
        std::vector<std::size_t> slots;
        Table<ValueWord> words;
    };
    // A value of an enumeration (pixel format, format, alignment), cached and written through its select.
    template <CacheKey OutputFormat::*Key, EnumerationTable OutputFormatConfig::*Entries,
              Select OutputFormat::*To>
    std::int32_t setSelected(std::int32_t port, std::int32_t value, bool throwOnError);

    RegisterIo& io_;
    OutputFormatConfig config_;
    std::int32_t timeoutId_;
    CacheKey pixelFormat_{};  // when the pixel format is served here
    CacheKey cxpTriggerPacketMode_, timeout_, format_, bitAlignment_;
    std::vector<std::size_t> triggerPacketModeSlots_;
    Select pixelFormatSelect_, formatSelect_, bitAlignmentSelect_;
};

}  // namespace tarv::kit
