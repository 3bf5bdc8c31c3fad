// The line-scan trigger of every camera port: the line trigger that paces the camera's lines through the
// ExSync output (the grabber's own generator or an external input, each also gated, with a shaft-encoder
// filter over two inputs), the image trigger that groups the lines into frames, the flash, the software
// trigger, the two digital outputs and the input status word. Configured per applet by enumerations and
// ranges; the registers come from the applet's register list by role, for as many ports as the applet has.
//
// Register encodings of the trigger block, the same in every line-scan design:
//   input source        TRGINSRC_0..3 -> 0..3, TRGINSRC_4..7 -> 5..8, TRGINSOFTWARE (image trigger) -> 4
//   line trigger mode   GRABBER_CONTROLLED 0, ASYNC_TRIGGER 1, GRABBER_CONTROLLED_GATED 2, ASYNC_GATED 3
//   image trigger mode  FREE_RUN 0, ASYNC_TRIGGER(_MULTIFRAME) 1, ASYNC_GATED(_MULTIFRAME) 2; MaxGatedHeight
//                       1 for the gated multi-buffer mode only
//   polarity            1 is low active: input polarities as given, ExSync and flash 1 for FG_LOW
// Times are microseconds written unchanged as doubles; the design turns them into clock ticks.
//
// Handlers follow the set-handler frame. The two mode parameters switch the access codes of the inputs
// they make relevant before their register writes (the switches stay after a failed write); the shaft
// encoder switches its nodes after its write, copying the access its own node has then. The shared digital
// outputs and input status are one register each for all ports, written and read with the calling port's
// DMA index: the later write wins while each port keeps its own cached value.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/components/trigger_line_window.h"
#include "tarv/kit/parameter_cache.h"

namespace tarv::kit {

// A closed range of a 32-bit parameter, taken as an unsigned word (a negative value fails it).
struct WordRange {
    std::uint32_t min, max;
    bool holds(std::int32_t value) const {
        const auto word = static_cast<std::uint32_t>(value);
        return word >= min && word <= max;
    }
};

// A closed range of microseconds; a value that is not finite fails it.
struct TimeRange {
    double min, max;
    bool holds(double value) const { return std::isfinite(value) && value >= min && value <= max; }
};

struct LineScanTriggerConfig {
    EnumerationTable lineTriggerModes;
    EnumerationTable inputSources;         // line trigger and shaft encoder inputs
    EnumerationTable imageTriggerSources;  // the inputs and the software trigger
    EnumerationTable inputPolarities;
    EnumerationTable lowHigh;  // ExSync and flash polarity, software trigger level
    EnumerationTable onOff;
    EnumerationTable shaftEncoderModes;
    EnumerationTable leadingSignals;
    EnumerationTable imageTriggerModes;
    EnumerationTable apply;  // the software trigger pulse
    TimeRange debounce;      // both debouncing times
    TimeRange period;        // ExSync period
    TimeRange exposure;      // ExSync exposure; grabber-controlled modes also bound it by the period
    TimeRange delay;         // ExSync delay
    WordRange downscale;     // line downscale and its phase
    WordRange compensationCount;
    WordRange lineDelay;  // image trigger gate delay and flash delay, in lines
    WordRange asyncHeight;
    WordRange digitalOutputs;
};

// The trigger block of the line-scan designs: the kit's line-scan enumerations, debouncing 0.008 to 30 µs,
// period 0.512 to 2097.144 µs, exposure 0.512 to 1048.568 µs, delay 0 to 1048.568 µs (multiples of 8 ns),
// downscale 1 to 255, compensation count 0 to 2^20 - 1, delays in lines 0 to 65535, multi-buffer height 8
// to 2^24 lines, digital outputs 0 to 3.
const LineScanTriggerConfig& lineScanTriggerBlock();

class LineScanTrigger final : public BoundComponent<LineScanTrigger> {
  public:
    static constexpr std::int32_t kReadOnly = 1;
    static constexpr std::int32_t kReadWrite = 7;

    // Resolves every port's registers by role, the cache keys and node ids of the FG ids the dispatch rows
    // bind to its operations, and the cached height and Y offset of the region of interest;
    // std::logic_error when the applet's tables lack one.
    LineScanTrigger(const ComponentContext& context, const LineScanTriggerConfig& config);

    // A set of FG_IMGTRIGGER_IS_BUSY or FG_DIGIO_INPUT is -12.
    static Table<Row> operationRows();
    void attachTree(FgQmWrapper::ParameterMap& nodes) override;

    // ---- parameters of one register (tables in line_scan_trigger.cpp), by their row ---------------------
    template <std::size_t W>
    std::int32_t setWord(int port, std::int32_t value, bool throwOnError);
    template <std::size_t W>
    void getWord(int port, void* value);
    template <std::size_t T>
    std::int32_t setTime(int port, double value, bool throwOnError);
    template <std::size_t T>
    double time(int port) const;

    // ---- modes and their dependants (line_scan_trigger_modes.cpp) ----------------------------------------
    std::int32_t setLineTriggerMode(int port, std::int32_t mode, bool throwOnError);
    std::int32_t setLinePeriod(int port, double micros, bool throwOnError);
    // Above the bound of the cached mode and period: -6000.
    std::int32_t setLineExposure(int port, double micros, bool throwOnError);
    std::int32_t setShaftEncoderOn(int port, std::int32_t value, bool throwOnError);
    // Written only while the shaft encoder is on; otherwise it waits in the cache.
    std::int32_t setShaftEncoderMode(int port, std::int32_t mode, bool throwOnError);
    std::int32_t setImageTriggerMode(int port, std::int32_t mode, bool throwOnError);
    // Written to the line window only in the multi-buffer trigger mode; otherwise it waits in the cache.
    std::int32_t setImageTriggerAsyncHeight(int port, std::int32_t lines, bool throwOnError);
    std::int32_t setDigitalOutputs(int port, std::int32_t value, bool throwOnError);

    double linePeriod(int port) const;
    double lineExposure(int port) const;
    // The hardware's words, read afresh (value type 2 into the caller's value).
    void readBusy(int port, void* value);
    void readInputs(int port, void* value);

    // The exposure's tree maximum: the top of the exposure range in the external modes, else the period
    // clamped into [smallest normal double, top of the exposure range].
    void updateExposureLimit(int port);
    // The largest exposure the cached mode and period allow.
    double exposureBound(int port) const;
    // An exposure above that bound (after a shorter period, or a switch to a grabber-controlled mode) is
    // lowered to it, register first: no set leaves an exposure its own set, or a configuration load, refuses.
    void keepExposureWithinBound(int port);

  private:
    static constexpr std::size_t kWordCount = 19;
    static constexpr std::size_t kTimeCount = 3;
    static constexpr std::size_t kLineInputNodes = 6;  // the last is the shaft encoder's switch
    static constexpr std::size_t kEncoderNodes = 5;
    static constexpr std::size_t kImageInputNodes = 4;

    struct PortSlots {
        std::array<std::size_t, kWordCount> words;
        std::array<std::size_t, kTimeCount> times;
        std::size_t lineTriggerMode, period, exposure, encoderMode, imageTriggerMode, maxGatedHeight, busy,
            inputStatus;
        std::array<std::size_t, 2> outputs;  // output 3, output 7
    };
    struct PortNodes {
        std::array<ParameterNode*, kLineInputNodes> lineInputs{};
        std::array<ParameterNode*, kEncoderNodes> encoder{};
        std::array<ParameterNode*, kImageInputNodes> imageInputs{};
        ParameterNode* asyncHeight = nullptr;
        ParameterNode* exposure = nullptr;
    };

    template <std::size_t W>
    static std::int32_t checkWord(const LineScanTrigger& trigger, const SetCall& call);
    template <std::size_t T>
    static std::int32_t checkTime(const LineScanTrigger& trigger, const SetCall& call);
    template <std::size_t... W, std::size_t... T>
    static Table<Row> rows(std::index_sequence<W...>, std::index_sequence<T...>);
    bool wordAccepted(std::size_t row, std::int32_t value) const;

    const PortSlots& slots(int port) const { return slots_.at(static_cast<std::size_t>(port)); }
    const PortNodes& nodes(int port) const { return nodes_.at(static_cast<std::size_t>(port)); }
    std::int32_t& int32(int port, CacheKey key) { return cache_.int32(port, key); }
    double& real(int port, CacheKey key) { return cache_.real(port, key); }

    RegisterIo& io_;
    LineScanTriggerConfig config_;
    TriggerLineWindow window_;
    std::array<CacheKey, kWordCount> wordKeys_{};
    std::array<CacheKey, kTimeCount> timeKeys_{};
    CacheKey lineTriggerMode_, period_, exposure_, encoderOn_, encoderMode_, imageTriggerMode_, asyncHeight_,
        digitalOutputs_, height_, yOffset_;
    // FG ids of the nodes the updaters change, in the order of PortNodes.
    std::array<std::int32_t, kLineInputNodes> lineInputIds_{};
    std::array<std::int32_t, kEncoderNodes> encoderIds_{};
    std::array<std::int32_t, kImageInputNodes> imageInputIds_{};
    std::int32_t asyncHeightId_, exposureId_;
    std::vector<PortSlots> slots_;
    std::vector<PortNodes> nodes_;
};

}  // namespace tarv::kit
