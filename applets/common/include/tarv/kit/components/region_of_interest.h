// Region of interest (width, height, x and y offset of the window the port's frame buffer cuts from the
// camera image) and image selection (a period and the phase within it).
//
// The window stays inside the buffer: width + x offset <= xExtent, height + y offset <= yExtent, width and
// x offset multiples of the alignment (-7080 otherwise, checked after the range). After each accepted
// region value the partner's node maximum follows (the offset's for a size, the size's for an offset).
// The selector keeps 0 <= phase < period <= periodMax; it caches before the partner check and puts the
// old value back when that check refuses. All arithmetic is unsigned 32-bit, as the caller's word is.
//
// An area-scan port may hold several DRAM buffers (role instance = buffer) that each take every region
// value. A buffer may take the region on a coarser x grid than the region's own: it then starts at the
// grid step at or below the x offset and spans whole steps, and the region stage (roles RoiStageXLength,
// RoiStageXOffset) cuts the region from it: the width first goes to the stage, the x offset's distance
// from the step goes there before the buffers' offsets. Where the buffers' x length depends on the x
// offset, the x offset rewrites the lengths before its own registers.
//
// Buffers may instead keep whole lines of a parallelism P that the design reports (a text read by name
// at each width and x offset, C prefix rules; unreadable or below 1: -2031, the value put back): their x
// length is the window's end w + x rounded up to a multiple of P, written before the x range of the
// window in 16-pixel words (roles RoiXRangeFrom, RoiXRangeTo): the x offset writes its first word x / 16,
// width and x offset then the last word ceil((w + x) / 16) - 1. The x offset has no buffer register of
// its own then. Such a region writes its width again for another component (ComponentLinks::regionWidth).
//
// A region may be followed by shading-buffer windows (registers by role, instance = window): after each
// value's buffer register, the part of the region that falls into the shading buffer is written to the
// window's registers and the window is told to take it (UpdateRoi 1); a y offset writes every window's y
// length before the windows' offsets. A failed window write restores the cached value like any other; the
// buffer register written before it stays.
//
// After an offset's registers (and its windows') the applet's region-offset listener, where one is
// linked (the Bayer phase), follows the new offset within the same steps: its failure restores the
// cached offset, the registers already written stay.
//
// The line-scan form writes the region to each DRAM buffer of the port (role instance = buffer): the width
// also to each line-mirror memory (width / alignment words) and to the mirror's address generator
// (width / alignment - 1); the height, after the buffers, and the y offset only to the image trigger's line
// window (trigger_line_window.h) in the port's cached image trigger mode. Height and y offset are bounded
// each on its own (the window does not cut lines from a buffer); only width and x offset limit each other.
// It also serves line mirroring: 0 or 1, written 1 when nonzero.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/components/trigger_line_window.h"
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

// The buffers of a line-scan port. No DRAM buffers: the area-scan frame buffer.
struct LineScanBuffers {
    std::uint32_t dramBuffers;     // 1: each takes the region (role instance = buffer)
    std::uint32_t mirrorMemories;  // 2: each holds a line of width / alignment words
    std::uint32_t yOffsetMax;      // 16777216: the first line of an image, in the line window only
};

// The x window of an area-scan port's DRAM buffers.
struct DramXWindow {
    std::uint32_t grid = 0;             // 25: buffers start and span whole steps (0: the region as it is)
    bool offsetRewritesLength = false;  // the x offset writes the buffers' x lengths first
    // Per port, the design parameter that reports the buffers' parallelism
    // ("Device1_Process0_Buffer_0_DRAM_A_0_ParallelismAtBuffer"); none: no parallelism.
    Table<const char*> parallelism{};
};

// The width of the words the x range of a buffer on a parallelism counts in.
constexpr std::uint32_t kXRangeWord = 16;

struct RegionOfInterestConfig {
    std::uint32_t widthMin;               // 16
    std::uint32_t alignment;              // 16: width and x offset
    std::uint32_t xExtent;                // 16384: width + x offset at most
    std::uint32_t heightMin;              // 1
    std::uint32_t yExtent;                // 65535: height + y offset at most (line scan: the height)
    std::uint32_t periodMax;              // 256
    Table<ShadingWindow> shadingWindows;  // none, or one per shading buffer of a port
    LineScanBuffers lineScan;             // area scan: none
    std::uint32_t frameBuffers = 1;       // area scan: DRAM buffers of a port, each taking the region
    DramXWindow dramX = {};               // area scan
};

// The area-scan frame buffer: lines of up to 16384 pixels in 16-pixel words and up to 65535 lines; the
// image selector counts periods of up to 256 images. The smallest region and the shading windows are the
// applet's.
constexpr RegionOfInterestConfig frameBufferRegionOfInterest(std::uint32_t widthMin, std::uint32_t heightMin,
                                                             Table<ShadingWindow> shadingWindows = {}) {
    RegionOfInterestConfig c{};
    c.widthMin = widthMin;
    c.alignment = 16;
    c.xExtent = 16384;
    c.heightMin = heightMin;
    c.yExtent = 65535;
    c.periodMax = 256;
    c.shadingWindows = shadingWindows;
    return c;
}

// The frame buffers of a one-camera port on four links: regions from widthMin x 2 pixels, width and x in
// steps of `step`, up to xExtent wide with the x offset, into the two DRAM buffers A_0 and A_1 on the given
// x window; shading windows where the applet has them.
constexpr RegionOfInterestConfig twoDramBufferRegionOfInterest(std::uint32_t widthMin, std::uint32_t step,
                                                               std::uint32_t xExtent, DramXWindow dramX,
                                                               Table<ShadingWindow> shadingWindows = {}) {
    RegionOfInterestConfig c = frameBufferRegionOfInterest(widthMin, 2, shadingWindows);
    c.alignment = step;
    c.xExtent = xExtent;
    c.frameBuffers = 2;
    c.dramX = dramX;
    return c;
}

// A line-scan port: lines of up to 16384 pixels in steps of `step`, images of 8 to 65535 lines that may
// start up to 16777216 lines into the camera's stream, the image selector as the area-scan one's. The
// smallest width, the step and the buffers are the applet's.
constexpr RegionOfInterestConfig lineScanRegionOfInterest(std::uint32_t widthMin, std::uint32_t step,
                                                          std::uint32_t dramBuffers,
                                                          std::uint32_t mirrorMemories) {
    RegionOfInterestConfig c{};
    c.widthMin = widthMin;
    c.alignment = step;
    c.xExtent = 16384;
    c.heightMin = 8;
    c.yExtent = 65535;
    c.periodMax = 256;
    c.lineScan.dramBuffers = dramBuffers;
    c.lineScan.mirrorMemories = mirrorMemories;
    c.lineScan.yOffsetMax = 16777216;
    return c;
}

class RegionOfInterest final : public BoundComponent<RegionOfInterest>, private RegionWidthRewriter {
  public:
    RegionOfInterest(const ComponentContext& context, const RegionOfInterestConfig& config);
    ~RegionOfInterest() override;
    RegionOfInterest(const RegionOfInterest&) = delete;
    RegionOfInterest& operator=(const RegionOfInterest&) = delete;

    static Table<Row> operationRows();
    void attachTree(FgQmWrapper::ParameterMap& nodes) override;

    std::int32_t setWidth(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setHeight(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setXOffset(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setYOffset(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setSelectPeriod(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setSelect(std::int32_t port, std::uint32_t value, bool throwOnError);
    std::int32_t setReverseX(std::int32_t port, std::int32_t value, bool throwOnError);

  private:
    // The values of the area-scan and the line-scan form, in the order of the rows; line mirroring after
    // them is the line-scan form's own.
    enum Value { Width, Height, XOffset, YOffset, SelectPeriod, Select, kValues };

    std::uint32_t cached(std::int32_t port, Value which) const;
    template <Value which>
    std::uint32_t cachedValue(std::int32_t port) const {
        return cached(port, which);
    }
    std::int32_t& cacheOf(std::int32_t port, Value which);
    bool lineScan() const { return config_.lineScan.dramBuffers > 0; }
    // Caches the value and writes it to the port's registers of that value (each buffer's), then to what
    // follows it: the line mirror, the line window, the shading windows, the offset listener.
    std::int32_t storeAndWrite(const SetFrame& frame, std::int32_t port, Value which, std::uint32_t value);
    // The room of a height or y offset: beside its partner (area scan) or on its own (line scan).
    std::uint32_t heightRoom(std::int32_t port) const;
    std::uint32_t yOffsetRoom(std::int32_t port) const;
    // FG_OK for a value within [min, max] and aligned, else -6000 or -7080.
    std::int32_t alignedWithin(std::uint32_t value, std::uint32_t min, std::uint32_t max) const;
    // The buffers' x length and offset of the region cached (on the grid, where one is configured).
    std::uint32_t dramXLength(std::int32_t port) const;
    std::uint32_t dramXOffset(std::int32_t port) const;
    // The distance of the x offset from the buffers' grid step.
    std::uint32_t stageXOffset(std::int32_t port) const;
    bool onParallelism() const { return config_.dramX.parallelism.size() > 0; }
    // The x window on a parallelism: the buffers' x lengths, the first word (x offset only), the last.
    void writeParallelWindow(std::int32_t port, bool firstWord);
    void rewriteWidth(int port) override;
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
    std::array<std::vector<std::vector<std::size_t>>, kValues> slots_;  // per value, per port, per buffer
    std::array<std::vector<ParameterNode*>, 4> nodes_;  // width, height, x offset, y offset; per port
    struct WindowSlots {
        std::size_t xLength, yLength, xOffset, yOffset, updateRoi;
    };
    std::vector<std::vector<WindowSlots>> windowSlots_;  // per port, per window
    struct StageSlots {
        std::size_t xLength, xOffset;
    };
    std::vector<StageSlots> stageSlots_;  // per port, with a DRAM x grid
    struct RangeSlots {
        std::size_t from, to;
    };
    std::vector<RangeSlots> rangeSlots_;  // per port, on a parallelism
    // Line scan: the mirror's memories and address generator, the switch, the line window.
    struct MirrorSlots {
        std::vector<std::size_t> memories;
        std::size_t widthMinus1, enable;
    };
    std::vector<MirrorSlots> mirrorSlots_;  // per port
    CacheKey reverseX_{}, imageTriggerMode_{};
    std::optional<TriggerLineWindow> lineWindow_;
};

}  // namespace tarv::kit
