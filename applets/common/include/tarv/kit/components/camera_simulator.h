// The area-scan camera simulator of every camera port: the image source switch and test pattern, the
// geometry (width and line gap in whole clocks, height and frame gap), the timing chosen by the select mode
// (pixel frequency, line rate or frame rate), the limit updaters that keep the geometry and rate maxima
// of the parameter tree in step with that state, and the access of the timing nodes by select mode.
// Configured per applet by a CameraSimulatorConfig (camera_simulator_math.h holds the arithmetic).
//
// Per port the simulator keeps, beside the parameter cache, the geometry in use (what the hardware was
// last given), the rate limit and the frame rate retained for the frame-rate mode. The constructor gives
// them their start values, so that a start-up that stops early leaves no port undefined.
//
// Handlers follow the set-handler frame (handler_frame.h): validate (-6000; a failing read while
// computing a maximum ends the handler with the SDK's code), cache, write in the documented order, on a
// thrown code restore only their own cached value, and run their limit updaters after success. The width
// deviates as documented: it has no cache of its own (its state is the width in use). The select mode
// changes node access before its writes; after a failure the access, the clock mode and the geometry
// registers follow the mode that stays, as the height's geometry follows the height that stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

class CameraSimulator final : public BoundComponent<CameraSimulator> {
  public:
    static constexpr std::uint32_t kStartWidth = 1024;
    static constexpr double kStartFrameRate = 10.0;  // retained frame rate until a timing sets it

    // Resolves every port's registers by role, the FG ids of its operations and the cache keys;
    // std::logic_error when the applet's tables lack one (a build fault, found at start-up).
    CameraSimulator(const ComponentContext& context, const CameraSimulatorConfig& config);

    // ---- ParameterComponent: an operation without a row is -2070 ----------------------------------------
    static Table<Row> operationRows();
    // Keeps the port's nodes of width, gaps, height and the three timings (null when the tree lacks one).
    void attachTree(FgQmWrapper::ParameterMap& nodes) override;
    // The clock's grid of the width, line gap and pixel frequency.
    std::optional<ValueGrid> grid(Operation operation, int port) const override;

    // ---- set handlers: FG_OK, or the code (thrown instead when throwOnError is set) -----------------
    std::int32_t setEnable(int port, std::int32_t value, bool throwOnError);
    std::int32_t setPattern(int port, std::int32_t value, bool throwOnError);
    std::int32_t setPatternOffset(int port, std::int32_t value, bool throwOnError);
    std::int32_t setRoll(int port, std::int32_t value, bool throwOnError);
    std::int32_t setTriggerMode(int port, std::int32_t value, bool throwOnError);
    std::int32_t setWidth(int port, std::uint32_t value, bool throwOnError);
    std::int32_t setLineGap(int port, std::uint32_t value, bool throwOnError);
    std::int32_t setHeight(int port, std::uint32_t value, bool throwOnError);
    std::int32_t setFrameGap(int port, std::uint32_t value, bool throwOnError);
    std::int32_t setSelectMode(int port, std::int32_t value, bool throwOnError);
    std::int32_t setPixelFrequency(int port, double megahertz, bool throwOnError);
    std::int32_t setLineRate(int port, double hertz, bool throwOnError);
    std::int32_t setFrameRate(int port, double hertz, bool throwOnError);

    // ---- hardware helpers; throw -6000, -2075 or the SDK's code ----------------------------------------
    // Width and line gap rounded up to whole clocks; -6000 when they do not fit (nothing stored).
    void writeLineGeometry(int port, std::uint32_t width, std::uint32_t lineGap);
    void writeFrameGeometry(int port, std::uint32_t height, std::uint32_t frameGap);
    double pixelFrequency(int port, std::int32_t mode);  // MHz
    double lineRate(int port, std::int32_t mode);        // Hz
    double frameRate(int port, std::int32_t mode);       // Hz

    // ---- limit updaters: never throw; a failure leaves the node as it was ----------------------------
    void updateWidthLimit(int port) noexcept;
    void updateLineGapLimit(int port) noexcept;
    void updateHeightLimit(int port) noexcept;
    void updateFrameGapLimit(int port) noexcept;
    void updateLineRateLimit(int port) noexcept;
    void updateFrameRateLimit(int port) noexcept;

    // Start-up, after the tree: the port's start values, its pixel-frequency node maximum and the
    // retained frame rate.
    void postTreeInit(int port) override;
    // A configuration load in frame-rate mode selects the file's frame rate, not the one the object
    // retained from its last pixel-frequency or line-rate setting.
    void beforeConfigurationApply(int port) noexcept override;
    // After a load the access of the timing nodes and every limit follow the values in effect, also
    // where a value was refused and the state before it went back.
    void afterConfigurationLoad(int port) noexcept override;

    // ---- state, for getters, the configuration save and tests -----------------------------------------
    camsim::State state(int port) const;
    double rateLimit(int port) const { return at(port).rateLimit; }
    double retainedFrameRate(int port) const { return at(port).retainedFrameRate; }
    int portCount() const { return static_cast<int>(ports_.size()); }
    const CameraSimulatorConfig& config() const { return config_; }

  private:
    struct Slots {
        std::size_t imageWidth, lineGap, imageHeight, frameGap, activePixels, sequenceLength, repeatDivisor,
            pixelClockMode, enable, patternEnableX, patternYDivisor, patternOffset, rollDivisor,
            freeRunSelect, triggerValveMode;
    };
    struct Nodes {
        ParameterNode *width, *lineGap, *height, *frameGap, *pixelFrequency, *lineRate, *frameRate;
    };
    struct Ids {
        std::int32_t width, lineGap, height, frameGap, pixelFrequency, lineRate, frameRate;
    };
    struct Keys {
        CacheKey enable, pattern, patternOffset, roll, triggerMode, lineGap, height, frameGap, selectMode,
            pixelFrequency, lineRate, frameRate;
    };
    struct Port {
        Slots slots;
        Nodes nodes;
        std::uint32_t width, lineGap, frameGap;  // the geometry in use
        camsim::Timing timing;                   // the timing registers as last written
        double rateLimit;
        double retainedFrameRate;
    };

    void resolve(const ComponentContext& context);
    Port& at(int port);
    const Port& at(int port) const;
    void resetPort(Port& p);
    void write(int port, std::size_t slot, std::uint32_t value) { registers_.write32(slot, value, port); }
    std::uint32_t read(int port, std::size_t slot);
    std::int32_t mode(int port) const { return cache_.int32(port, keys_.selectMode); }
    std::uint32_t cachedUint32(int port, CacheKey key) const {
        return static_cast<std::uint32_t>(cache_.int32(port, key));
    }
    // The rate the maxima of the current mode depend on (see camsim::widthMaximum).
    double modeRate(int port);
    // The height maximum; in frame-rate mode from the requested frame rate, which the height handler
    // applies again, so that every height up to it is accepted.
    std::int64_t heightMaximum(int port);
    // A frame rate that lies above the port's frame-rate maximum only by a rounding step is that maximum.
    double frameRateWithinMaximum(int port, double rate) const;
    // The three rate nodes' maxima, never below the reading of the current mode.
    void updateRateLimits(int port) noexcept;
    // Every limit of the port.
    void updateLimits(int port) noexcept;
    void setTimingAccess(int port, std::int32_t mode);
    // Whether the port shows every value within its limits after a set that leaves `after` with `timing`.
    bool withinLimits(const camsim::State& after, camsim::Timing timing) const {
        return camsim::timingWithinLimits(after, timing, config_);
    }
    // After a rate set outside its own mode, the timing value of the mode in use (and the gaps it wrote
    // as 0 where that mode uses them) is cached as now in force, so that a later switch or a saved file
    // applies what is in effect.
    void adoptTimingInForce(int port, std::int32_t setMode, bool gapsWritten);
    // Writes the geometry registers back as they were for the geometry in use `before` a refused set.
    void restoreGeometry(int port, const Port& before) noexcept;

    CameraSimulatorConfig config_;
    Ids ids_{};
    RegisterIo& registers_;
    Keys keys_;
    std::vector<Port> ports_;
};

}  // namespace tarv::kit
