// What a port acquires and delivers: pixel format, CoaXPress trigger packet mode, acquisition timeout,
// output format and bit alignment. Pixel format, format and alignment are cached and, where the port's
// design selects them, written: the pixel format's and the format's words (by value) to the port's
// pixel-depth selector and output-format select, the alignment as it is; a design without them keeps the
// values only. A format may also select one of several output paths through a row of words to several
// registers (colourOutputPaths). The trigger packet mode is written to the port's camera register; the
// timeout goes to the SDK's own timeout parameter of the port's DMA channel. Each getter answers the cached
// value. An applet whose pixel format sets the Bayer phase (bayer_phase.h) gives no pixel formats here: that
// component serves the pixel format then. Likewise an applet without trigger packets or bit alignments (the
// board-test applet: format and timeout only) gives no table for them, and they are not served.
//
// Discovered output paths: a design may report its output paths at start-up (count, MaxBits, each path's
// format name and present flag, texts read by name). Each port's postTreeInit discovers them under a
// guard of its own: a failure ends the discovery only, with the paths filled so far. The format then
// selects a path that carries it (a format no path carries is refused before anything is written): every
// present path's trash enable, found by name, takes 0 for a path of that format and 1 for the others, in
// path order; the last path of the format is selected; then the DynamicShift register follows from
// MaxBits M, the path's bits b and the alignment (right aligned M - b up to 12 bits, else M - 12; left
// aligned M - b; custom shift s + M - b), a value outside 0..M-1 refused; then the path's number goes to
// the select register. The alignment reruns the format, the custom shift the alignment (also while the
// shift does not enter the value); each puts its own value back when what it reruns fails.
#pragma once

#include <array>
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
    EnumerationTable pixelFormats;           // none: the pixel format is not served here
    EnumerationTable cxpTriggerPacketModes;  // none: not served
    EnumerationTable formats;
    EnumerationTable bitAlignments;  // none: not served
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
    // Where the design reports its output paths at start-up: per port, its output-format module
    // ("Device1_Process0_OutputFormat"); none: the paths are the fixed ones above. The selected path's number
    // goes to role OutputFormatSelect, the shift to role OutputDynamicShift; FG_CUSTOM_BIT_SHIFT_RIGHT is
    // served.
    Table<const char*> discoveredPathModules{};
    // The pixel format, once cached, writes the region's width again (the buffer's x window depends on
    // the camera's pixels): a nested set through ComponentLinks::regionWidth.
    bool pixelFormatRewritesWidth = false;
};

// The output paths a design can report: the format name, its FG_FORMAT code and bits per pixel.
struct OutputPathFormat {
    const char* name;
    std::int32_t code;
    std::int32_t bits;
};
extern const OutputPathFormat outputPathFormats[15];

// Paths a design reports at most; MaxBits is taken from 1 to 64.
constexpr std::size_t kMaxOutputPaths = 16;
constexpr std::int32_t kMaxOutputBits = 64;
// The bit alignments of discovered paths, and the largest custom right shift.
constexpr std::int32_t kRightAligned = 0, kLeftAligned = 1, kCustomBitShift = 2;
constexpr std::uint32_t kCustomBitShiftMax = 15;

// One discovered output path: its format code and bits, whether it is present (only a present path has
// a trash enable, whose id the SDK gave its name).
struct OutputPath {
    std::int32_t code;
    std::int32_t bits;
    bool present;
    std::int32_t trashId;
};

// The paths of a port as discovered; count is the number filled (0 before or without a discovery).
struct DiscoveredOutputPaths {
    std::array<OutputPath, kMaxOutputPaths> paths{};
    std::size_t count = 0;
    std::int32_t maxBits = 0;
};

// DynamicShift for MaxBits, the selected path's bits, the alignment and the custom shift (used in the
// custom mode only); -6000 thrown for a value outside 0..maxBits - 1.
std::int32_t dynamicShift(std::int32_t maxBits, std::int32_t bits, std::int32_t alignment,
                          std::int32_t customShift);

// The SDK's own DMA timeout range, handed on for the port's DMA channel.
constexpr std::int32_t kSdkTimeoutMin = 2;
constexpr std::int32_t kSdkTimeoutMax = 0x7FFFFFFE;

// An output format over the given tables with the SDK's timeout range unless another is given.
constexpr OutputFormatConfig outputFormat(EnumerationTable pixelFormats,
                                          EnumerationTable cxpTriggerPacketModes, EnumerationTable formats,
                                          EnumerationTable bitAlignments,
                                          std::int32_t timeoutMin = kSdkTimeoutMin,
                                          std::int32_t timeoutMax = kSdkTimeoutMax) {
    OutputFormatConfig config{};
    config.pixelFormats = pixelFormats;
    config.cxpTriggerPacketModes = cxpTriggerPacketModes;
    config.formats = formats;
    config.bitAlignments = bitAlignments;
    config.timeoutMin = timeoutMin;
    config.timeoutMax = timeoutMax;
    return config;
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
    std::int32_t setPixelFormat(std::int32_t port, std::int32_t value, bool throwOnError);
    std::int32_t setFormat(std::int32_t port, std::int32_t value, bool throwOnError);
    std::int32_t setBitAlignment(std::int32_t port, std::int32_t value, bool throwOnError);
    std::int32_t setCustomBitShift(std::int32_t port, std::uint32_t value, bool throwOnError);

    // Discovers the port's output paths where the design reports them; never fails.
    void postTreeInit(int port) override;
    const DiscoveredOutputPaths& discoveredPaths(int port) const {
        return discovered_.at(static_cast<std::size_t>(port));
    }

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
    void writeSelect(const Select& to, std::int32_t port, std::int32_t value);

    bool discovers() const { return !discovered_.empty(); }
    // FG_OK for a format of the enumeration that (with discovered paths) a path carries, else -6000.
    std::int32_t formatCheck(std::int32_t port, std::int32_t value) const;
    // The discovery of one port: throws at the first failure, the paths filled so far kept.
    void discoverPaths(int port);
    // Trash enables, DynamicShift and the select register of the paths of a format.
    void selectPath(std::int32_t port, std::int32_t format);

    RegisterIo& io_;
    OutputFormatConfig config_;
    std::int32_t timeoutId_;
    CacheKey pixelFormat_{};  // when the pixel format is served here
    CacheKey timeout_, format_;
    CacheKey cxpTriggerPacketMode_{}, bitAlignment_{};  // when served
    CacheKey customBitShift_{};                         // with discovered paths
    std::vector<std::size_t> triggerPacketModeSlots_;
    Select pixelFormatSelect_, formatSelect_, bitAlignmentSelect_;
    ComponentLinks* links_;
    // With discovered paths, per port: the paths, the select and DynamicShift registers.
    std::vector<DiscoveredOutputPaths> discovered_;
    std::vector<std::size_t> pathSelectSlots_, dynamicShiftSlots_;
};

}  // namespace tarv::kit
