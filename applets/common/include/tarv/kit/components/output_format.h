// What a port acquires and delivers: pixel format, CoaXPress trigger packet mode, acquisition timeout,
// output format and bit alignment. Pixel format, format and alignment are cached and, where the port's
// design selects them, written: the pixel format's and the format's words (by value) to the port's
// pixel-depth selector and output-format select, the alignment as it is; a design without them keeps the
// values only. A format may also select one of several output paths through a row of words to several
// registers (colourOutputPaths). The trigger packet mode is written to the port's camera register; the
// timeout goes to the SDK's own timeout parameter of the port's DMA channel. Each getter answers the cached
// value. An applet whose pixel format sets the Bayer phase (bayer_phase.h) gives no pixel formats here: that
// component serves the pixel format then.
#pragma once

#include <cstddef>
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

// A value of an enumeration and the words of several select registers for it: register k (role instance k)
// takes words[k].
constexpr std::size_t kMaxSelectWords = 4;
struct ValueWords {
    std::int32_t value;
    std::uint32_t words[kMaxSelectWords];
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
    // Where the format selects one output path and switches the others off through several registers
    // (role OutputFormatSelect, instances 0 .. formatRegisters - 1, written in that order): a row of
    // words per format, in place of formatWords.
    Table<ValueWords> formatWordRows{};
    std::size_t formatRegisters = 0;
    // Where the design reports its output paths at start-up (each path's format and bits): the format, the
    // alignment, the custom shift and the pixel format follow those paths and are not served here (-12).
    bool discoveredPaths = false;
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

// The colour output paths of the one-camera Bayer applets, selected by FG_FORMAT: FG_COL24 (2), FG_COL30
// (5) and FG_COL48 (6) each choose their path (select word 1, 2, 0) and switch the other two off through
// the 16-, 8- and 10-bit trash enables; four registers in this order.
extern const ValueWords colourOutputPathWords[3];

// An output format of those paths over the applet's enumeration of them, the bit alignment written as it
// is; no pixel formats (the Bayer phase serves them); the SDK's timeout range.
OutputFormatConfig colourOutputPaths(EnumerationTable cxpTriggerPacketModes, EnumerationTable formats,
                                     EnumerationTable bitAlignments);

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
    // Where a value goes: the port's registers, per register (none: only cached), and the words of each
    // value, a row of one word per register (no rows: the value itself).
    struct Select {
        std::vector<std::vector<std::size_t>> slots;  // per register, per port
        std::vector<std::int32_t> values;
        std::vector<std::uint32_t> words;  // row r of values[r]: words[r * registers + k]
    };
    // The select of an enumeration whose values have rows of `registers` words each (none: only cached).
    static Select selectOf(const ComponentContext& context, RegisterRole role, EnumerationTable entries,
                           std::size_t registers, std::vector<std::int32_t> values,
                           std::vector<std::uint32_t> words);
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
