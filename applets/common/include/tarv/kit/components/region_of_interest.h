// Region of interest (width, height, x and y offset of the window the port's frame buffer cuts from the
// camera image) and image selection (a period and the phase within it).
//
// The window stays inside the buffer: width + x offset <= xExtent, height + y offset <= yExtent, width and
// x offset multiples of the alignment (-7080 otherwise, checked after the range). After each accepted
// region value the partner's node maximum follows (the offset's for a size, the size's for an offset).
// The selector keeps 0 <= phase < period <= periodMax; it caches before the partner check and puts the
// old value back when that check refuses. All arithmetic is unsigned 32-bit, as the caller's word is.
//
// A region may be followed by shading-buffer windows (registers by role, instance = window): after each
// value's buffer register, the part of the region that falls into the shading buffer is written to the
// window's registers and the window is told to take it (UpdateRoi 1). A failed window write restores the
// cached value like any other; the buffer register written before it stays.
//
// After an offset's registers (and its windows') the applet's region-offset listener, where one is
// linked (the Bayer phase), follows the new offset within the same steps: its failure restores the
// cached offset, the registers already written stay.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/kit/parameter_cache.h"

namespace tarv::kit {

// A shading buffer that follows the region of interest. Its x lengths and offsets are counted in units of
// xUnit pixels; offsets beyond the last place a narrowest region fits are written as that place.
struct ShadingWindow {
    std::uint32_t xUnit;       // 8
    std::uint32_t xOffsetMax;  // 16352: pixels, the largest x offset written
    std::uint32_t yExtent;     // 8192: lines of the buffer
    std::uint32_t yOffsetMax;  // 8190: the largest y offset written
};

struct RegionOfInterestConfig {
    std::uint32_t widthMin;               // 16
    std::uint32_t alignment;              // 16: width and x offset
    std::uint32_t xExtent;                // 16384: width + x offset at most
    std::uint32_t heightMin;              // 1
    std::uint32_t yExtent;                // 65535: height + y offset at most
    std::uint32_t periodMax;              // 256
    Table<ShadingWindow> shadingWindows;  // none, or one per shading buffer of a port
};

// The area-scan frame buffer: lines of up to 16384 pixels in 16-pixel words and up to 65535 lines; the
// image selector counts periods of up to 256 images. The smallest region and the shading windows are the
// applet's.
constexpr RegionOfInterestConfig frameBufferRegionOfInterest(std::uint32_t widthMin, std::uint32_t heightMin,
                                                             Table<ShadingWindow> shadingWindows = {}) {
    return {widthMin, 16, 16384, heightMin, 65535, 256, shadingWindows};
}

class RegionOfInterest final : public BoundComponent<RegionOfInterest> {
  public:
    RegionOfInterest(const ComponentContext& context, const RegionOfInterestConfig& config);

    static Table<Row> operationRows();
    void attachTree(FgQmWrapper::ParameterMap& nodes) override;

    std::int32_t setWidth(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setHeight(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setXOffset(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setYOffset(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setSelectPeriod(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setSelect(std::int32_t port, std::uint32_t value, bool throwOnError);

  private:
    enum Value { Width, Height, XOffset, YOffset, SelectPeriod, Select, kValues };

    std::uint32_t cached(std::int32_t port, Value which) const;
    template <Value which>
    std::uint32_t cachedValue(std::int32_t port) const {
        return cached(port, which);
    }
    std::int32_t& cacheOf(std::int32_t port, Value which);
    // Caches the value and writes it to the port's register of that value, then to the shading windows.
    std::int32_t storeAndWrite(const SetFrame& frame, std::int32_t port, Value which, std::uint32_t value);
    // FG_OK for a value within [min, max] and aligned, else -6000 or -7080.
    std::int32_t alignedWithin(std::uint32_t value, std::uint32_t min, std::uint32_t max) const;
    // The shading windows' share of a region value just cached (Width .. YOffset).
    void writeWindows(std::int32_t port, Value which);
    bool periodAccepted(std::uint32_t value) const { return value >= 1 && value <= config_.periodMax; }
    bool phaseAccepted(std::uint32_t value) const { return value <= config_.periodMax - 1; }
    // The window's room left beside a partner value (0 when the partner already fills it).
    static std::uint32_t roomBeside(std::uint32_t extent, std::uint32_t partner);
    void updateMaximum(std::int32_t port, Value node, std::uint32_t maximum);

    RegisterIo& io_;
    ComponentLinks* links_;
    int portCount_;
    RegionOfInterestConfig config_;
    std::array<std::int32_t, kValues> ids_;
    std::array<CacheKey, kValues> keys_;
    std::array<std::vector<std::size_t>, kValues> slots_;
    std::array<std::vector<ParameterNode*>, 4> nodes_;  // width, height, x offset, y offset; per port
    struct WindowSlots {
        std::size_t xLength, yLength, xOffset, yOffset, updateRoi;
    };
    std::vector<std::vector<WindowSlots>> windowSlots_;  // per port, per window
};

}  // namespace tarv::kit
