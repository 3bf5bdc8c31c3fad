/*
 * Keeps each port's region of interest, image-select period and phase, and line-scan mirroring in
 * the component cache, and writes them to buffer, shading-window, line-mirror and line-window
 * registers. The constructor checks the configuration, collects per-value and per-buffer register
 * slots, and sets up one of three x layouts: plain, on a grid whose remainder goes to a stage, or
 * on a parallelism read from the design. Each setter checks the value against its partner's cached
 * value; storeAndWrite then caches it and writes every register that depends on it, and the
 * partner's node limit is moved afterwards. With a parallelism the region becomes the applet's
 * width link, so a pixel-format change can rewrite the width.
 */
#include "tarv/kit/components/region_of_interest.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/kit/rows/line_scan_enumerations.h"
#include "tarv/platform/platform.h"

namespace tarv::kit {

namespace {

// A parallelism that cannot be read, or is below 1.
constexpr std::int32_t kUnreadableDesignParameter = FG_ERR_SDK_LIBRARY_MISSING;

// Indexed by Value in the order of operationRows.
constexpr RegisterRole kRoles[] = {RegisterRole::RoiWidth,          RegisterRole::RoiHeight,
                                   RegisterRole::RoiXOffset,        RegisterRole::RoiYOffset,
                                   RegisterRole::ImageSelectPeriod, RegisterRole::ImageSelectPhase};

}  // namespace

RegionOfInterest::RegionOfInterest(const ComponentContext& context, const RegionOfInterestConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      io_(context.io),
      links_(context.links),
      portCount_(context.portCount),
      config_(config) {
    // Line-scan ports buffer in DRAM, others in frame buffers; each width, height and offset
    // register exists once per buffer.
    const std::uint32_t buffers = lineScan() ? config_.lineScan.dramBuffers : config_.frameBuffers;
    // A zero alignment would divide by zero, and widthMin of at least the alignment keeps the
    // line-scan mirror word count at 1 or more.
    if (config_.alignment == 0 || config_.widthMin < config_.alignment) {
        throw std::invalid_argument("region of interest: a width step of none or above the smallest width");
    }
    if (buffers == 0 || (lineScan() && (config_.dramX.grid != 0 || config_.dramX.offsetRewritesLength))) {
        throw std::invalid_argument("region of interest: no buffer, or a line-scan buffer on an x grid");
    }
    // A parallelism-based x window excludes line scan and a grid, and needs one design parameter
    // name per port.
    if (onParallelism() && (lineScan() || config_.dramX.grid != 0 ||
                            config_.dramX.parallelism.size() != static_cast<std::size_t>(portCount_))) {
        throw std::invalid_argument(
            "region of interest: a parallelism beside another x window, or not per port");
    }
    for (int v = 0; v < kValues; ++v) {
        // operationRows and kRoles are indexed by Value, so both must keep the order of Value.
        ids_[v] = context.idOf(operationRows()[static_cast<std::size_t>(v)].operation);
        keys_[v] = cache_.require(ids_[v], CacheForm::Int32);
        slots_[v].resize(static_cast<std::size_t>(portCount_));
        // A line-scan port's y offset has no register of its own: the line window takes it; nor has the
        // x offset of buffers on a parallelism: the x range takes it.
        if ((lineScan() && v == YOffset) || (onParallelism() && v == XOffset)) continue;
        // Only the four geometry values get a slot per buffer; period and phase get one slot per
        // port, which their setters reach with front().
        const bool perBuffer = v == Width || v == Height || v == XOffset || v == YOffset;
        for (int port = 0; port < portCount_; ++port) {
            for (std::uint32_t b = 0; b < (perBuffer ? buffers : 1); ++b) {
                slots_[v][static_cast<std::size_t>(port)].push_back(
                    context.slotOf(kRoles[v], port, static_cast<int>(b)));
            }
        }
    }
    if (lineScan()) {
        for (int port = 0; port < portCount_; ++port) {
            MirrorSlots mirror{{},
                               context.slotOf(RegisterRole::LineMirrorWidthMinus1, port),
                               context.slotOf(RegisterRole::MirrorEnable, port)};
            // One memory-length slot per mirror memory, each written with the width in alignment
            // words.
            for (std::uint32_t m = 0; m < config_.lineScan.mirrorMemories; ++m) {
                mirror.memories.push_back(
                    context.slotOf(RegisterRole::LineMirrorMemoryLength, port, static_cast<int>(m)));
            }
            mirrorSlots_.push_back(std::move(mirror));
        }
        reverseX_ = cache_.require(context.idOf(Operation::ReverseX), CacheForm::Int32);
        imageTriggerMode_ = cache_.require(context.idOf(Operation::ImageTriggerMode), CacheForm::Int32);
        // Built only for line scan; storeAndWrite writes it on height and y offset changes.
        lineWindow_.emplace(context);
    } else {
        // Without line scan there are no mirror slots, so reverse x is not offered.
        withhold(Operation::ReverseX);
    }
    if (config_.dramX.grid != 0) {
        for (int port = 0; port < portCount_; ++port) {
            stageSlots_.push_back({context.slotOf(RegisterRole::RoiStageXLength, port),
                                   context.slotOf(RegisterRole::RoiStageXOffset, port)});
        }
    }
    if (onParallelism()) {
        for (int port = 0; port < portCount_; ++port) {
            rangeSlots_.push_back({context.slotOf(RegisterRole::RoiXRangeFrom, port),
                                   context.slotOf(RegisterRole::RoiXRangeTo, port)});
        }
    }
    windowSlots_.resize(static_cast<std::size_t>(portCount_));
    for (int port = 0; port < portCount_; ++port) {
        for (std::size_t w = 0; w < config_.shadingWindows.count; ++w) {
            const ShadingWindow& shape = config_.shadingWindows[w];
            // xUnit divides the window's x values, and yOffsetMax below yExtent keeps yExtent
            // minus the clamped y offset at 1 or more in writeWindows.
            if (shape.xUnit == 0 || shape.yOffsetMax >= shape.yExtent) {
                throw std::invalid_argument("region of interest: a shading window without room");
            }
            const int window = static_cast<int>(w);
            const auto slot = [&](RegisterRole role) { return context.slotOf(role, port, window); };
            windowSlots_[static_cast<std::size_t>(port)].push_back(
                {slot(RegisterRole::ShadingWindowXLength), slot(RegisterRole::ShadingWindowYLength),
                 slot(RegisterRole::ShadingWindowXOffset), slot(RegisterRole::ShadingWindowYOffset),
                 slot(RegisterRole::ShadingWindowUpdateRoi)});
        }
    }
    // Linked last: a constructor that throws leaves no link behind.
    if (onParallelism()) {
        // Only one component may hold the width link; a second parallelism region is refused
        // instead of replacing the first.
        if (links_ == nullptr || links_->regionWidth != nullptr)
            throw std::logic_error("region of interest: a parallelism needs the applet's one width link");
        links_->regionWidth = this;
    }
}

RegionOfInterest::~RegionOfInterest() {
    // Clears the link only when it still points here, leaving another holder's link in place.
    if (links_ != nullptr && links_->regionWidth == this) links_->regionWidth = nullptr;
}

// In the order of Value.
Table<RegionOfInterest::Row> RegionOfInterest::operationRows() {
    using R = RegionOfInterest;
    // These checks compare each value with the extent only; the setters also count the partner's
    // cached value, so with xExtent 2048 and x offset 1024 an aligned width of 1536 passes here
    // and is refused by setWidth.
    static const Row rows[] = {
        {Operation::RoiWidth, handler<&R::setWidth>, getter<&R::cachedValue<Width>>,
         [](const R& r, const SetCall& call) {
             return r.alignedWithin(static_cast<std::uint32_t>(call.value.int32), r.config_.widthMin,
                                    r.config_.xExtent);
         }},
        {Operation::RoiHeight, handler<&R::setHeight>, getter<&R::cachedValue<Height>>,
         [](const R& r, const SetCall& call) {
             const auto value = static_cast<std::uint32_t>(call.value.int32);
             return valueCheckCode(value >= r.config_.heightMin && value <= r.config_.yExtent);
         }},
        {Operation::RoiXOffset, handler<&R::setXOffset>, getter<&R::cachedValue<XOffset>>,
         [](const R& r, const SetCall& call) {
             return r.alignedWithin(static_cast<std::uint32_t>(call.value.int32), 0, r.config_.xExtent);
         }},
        {Operation::RoiYOffset, handler<&R::setYOffset>, getter<&R::cachedValue<YOffset>>,
         [](const R& r, const SetCall& call) {
             // Line scan bounds the y offset by its own maximum rather than the height extent.
             const std::uint32_t bound = r.lineScan() ? r.config_.lineScan.yOffsetMax : r.config_.yExtent;
             return valueCheckCode(static_cast<std::uint32_t>(call.value.int32) <= bound);
         }},
        {Operation::ImageSelectPeriod, handler<&R::setSelectPeriod>, getter<&R::cachedValue<SelectPeriod>>,
         [](const R& r, const SetCall& call) {
             return valueCheckCode(r.periodAccepted(static_cast<std::uint32_t>(call.value.int32)));
         }},
        {Operation::ImageSelect, handler<&R::setSelect>, getter<&R::cachedValue<Select>>,
         [](const R& r, const SetCall& call) {
             return valueCheckCode(r.phaseAccepted(static_cast<std::uint32_t>(call.value.int32)));
         }},
        {Operation::ReverseX, handler<&R::setReverseX>, cachedInt32<&R::reverseX_>,
         [](const R&, const SetCall& call) {
             return valueCheckCode(holdsValue(falseTrueEntries, call.value.int32));
         }},
    };
    return rows;
}

void RegionOfInterest::attachTree(FgQmWrapper::ParameterMap& nodes) {
    for (std::size_t v = 0; v < nodes_.size(); ++v) {
        // One node per port for each value, used by updateMaximum.
        nodes_[v] = nodesPerPort(nodes, ids_[v], portCount_);
    }
}

std::uint32_t RegionOfInterest::cached(std::int32_t port, Value which) const {
    return static_cast<std::uint32_t>(cache_.int32(port, keys_[which]));
}

std::int32_t& RegionOfInterest::cacheOf(std::int32_t port, Value which) {
    return cache_.int32(port, keys_[which]);
}

std::int32_t RegionOfInterest::storeAndWrite(const SetFrame& frame, std::int32_t port, Value which,
                                             std::uint32_t value) {
    const auto p = static_cast<std::size_t>(port);
    const bool grid = config_.dramX.grid != 0;
    // The writes below read the cache, which already holds the new value when they run.
    return frame.apply(cacheOf(port, which), static_cast<std::int32_t>(value), [&] {
        // With a parallelism, width and offset both go through the parallel window; firstWord is
        // set only for an offset change.
        if (onParallelism() && (which == Width || which == XOffset)) {
            writeParallelWindow(port, which == XOffset);
        } else if (which == Width) {
            // On a grid the stage takes the exact width while each buffer takes the grid-rounded
            // span.
            if (grid) io_.write32(stageSlots_[p].xLength, value, port);
            for (std::size_t slot : slots_[Width][p]) io_.write32(slot, dramXLength(port), port);
        } else if (which == XOffset) {
            // When the configuration says so, the buffer length follows the offset, so the width
            // registers are rewritten too.
            if (config_.dramX.offsetRewritesLength) {
                for (std::size_t slot : slots_[Width][p]) io_.write32(slot, dramXLength(port), port);
            }
            if (grid) io_.write32(stageSlots_[p].xOffset, stageXOffset(port), port);
            for (std::size_t slot : slots_[XOffset][p]) io_.write32(slot, dramXOffset(port), port);
        } else {
            // Height and y offset go out unchanged to each buffer's slot; a line-scan y offset has
            // none.
            for (std::size_t slot : slots_[which][p]) io_.write32(slot, value, port);
        }
        if (lineScan() && which == Width) {
            // Example: width 1024 with alignment 16 gives 64 words per mirror memory and 63 in the
            // width-minus-one register.
            const std::uint32_t words = value / config_.alignment;
            for (std::size_t slot : mirrorSlots_[p].memories) io_.write32(slot, words, port);
            io_.write32(mirrorSlots_[p].widthMinus1, words - 1, port);
        }
        // The line window gets the trigger mode and both cached height and y offset, whichever of
        // them changed.
        if (lineWindow_ && (which == Height || which == YOffset)) {
            lineWindow_->write(port, cache_.int32(port, imageTriggerMode_), cached(port, Height),
                               cached(port, YOffset));
        }
        writeWindows(port, which);
        const bool offset = which == XOffset || which == YOffset;
        // Offset changes are reported to the offset link when one is set, after every register
        // write.
        if (offset && links_ != nullptr && links_->regionOffsets != nullptr)
            links_->regionOffsets->regionOffsetChanged(port);
    });
}

// The buffers keep lines of P pixels: the window's end rounded up to P (below 2^32 for any P of int32).
void RegionOfInterest::writeParallelWindow(std::int32_t port, bool firstWord) {
    const auto p = static_cast<std::size_t>(port);
    RegisterIo::DesignText text;
    if (io_.readDesignText(config_.dramX.parallelism[p], text, port) != FG_OK)
        throwCode(kUnreadableDesignParameter);
    const std::int32_t parallelism = tarv::platform::parseInt32(text.data());
    // A parallelism below 1 is refused, which also keeps the rounding below from dividing by zero.
    if (parallelism < 1) throwCode(kUnreadableDesignParameter);
    // Computed in 64 bits so width plus offset cannot wrap.
    const std::uint64_t end = std::uint64_t{cached(port, Width)} + cached(port, XOffset);
    const auto step = static_cast<std::uint64_t>(parallelism);
    // Example: width 1000, offset 100 and parallelism 8 give end 1100 and a length of 1104.
    const auto xLength = static_cast<std::uint32_t>((end + step - 1) / step * step);
    for (std::size_t slot : slots_[Width][p]) io_.write32(slot, xLength, port);
    // The first range word depends only on the offset, so a width change leaves it; the last is
    // the word holding pixel end - 1.
    if (firstWord) io_.write32(rangeSlots_[p].from, cached(port, XOffset) / kXRangeWord, port);
    io_.write32(rangeSlots_[p].to, static_cast<std::uint32_t>((end + kXRangeWord - 1) / kXRangeWord - 1),
                port);
}

void RegionOfInterest::rewriteWidth(int port) {
    // Re-runs the full width set with throwOnError, so range checks and every register write
    // repeat with the cached width.
    setWidth(port, cached(port, Width), true);
}

std::uint32_t RegionOfInterest::stageXOffset(std::int32_t port) const {
    // Example: grid 64 and x offset 100 give a stage offset of 36 and a DRAM offset of 64.
    return config_.dramX.grid == 0 ? 0 : cached(port, XOffset) % config_.dramX.grid;
}

std::uint32_t RegionOfInterest::dramXOffset(std::int32_t port) const {
    return cached(port, XOffset) - stageXOffset(port);
}

// The buffer spans the region and the part of the step before it, in whole steps.
std::uint32_t RegionOfInterest::dramXLength(std::int32_t port) const {
    const std::uint32_t span = cached(port, Width) + stageXOffset(port);
    const std::uint32_t grid = config_.dramX.grid;
    // Continuing: width 200 with stage offset 36 spans 236, rounded up to a 256-pixel buffer.
    return grid == 0 ? span : (span + grid - 1) / grid * grid;
}

// The window covers the part of the region inside the shading buffer. The y offset written is clamped so
// that at least the buffer's last lines remain, and the y length never reaches past the buffer's end: it
// follows the height and the y offset alike, so that a length clipped by a large offset grows back when
// the offset drops.
void RegionOfInterest::writeWindows(std::int32_t port, Value which) {
    const auto& windows = windowSlots_[static_cast<std::size_t>(port)];
    const auto yOffsetOf = [&](std::size_t w) {
        // Example: window yExtent 1000, yOffsetMax 900, y offset 950 and height 300 write y offset
        // 900 and y length min(300, 100) = 100.
        return std::min(cached(port, YOffset), config_.shadingWindows[w].yOffsetMax);
    };
    const auto yLengthOf = [&](std::size_t w) {
        return std::min(cached(port, Height), config_.shadingWindows[w].yExtent - yOffsetOf(w));
    };
    if (which == YOffset) {
        // A y offset change moves the room below every window, so all y lengths are rewritten
        // before the offsets.
        for (std::size_t w = 0; w < windows.size(); ++w) io_.write32(windows[w].yLength, yLengthOf(w), port);
    }
    for (std::size_t w = 0; w < windows.size(); ++w) {
        const ShadingWindow& window = config_.shadingWindows[w];
        const WindowSlots& slots = windows[w];
        switch (which) {
            case Width:
                // Window x values are counted in units of xUnit pixels.
                io_.write32(slots.xLength, cached(port, Width) / window.xUnit, port);
                break;
            case Height:
                io_.write32(slots.yLength, yLengthOf(w), port);
                break;
            case XOffset:
                io_.write32(slots.xOffset, std::min(cached(port, XOffset), window.xOffsetMax) / window.xUnit,
                            port);
                break;
            case YOffset:
                io_.write32(slots.yOffset, yOffsetOf(w), port);
                break;
            default:
                return;
        }
        // Each window's update register is pulsed after its new value is written.
        io_.write32(slots.updateRoi, 1, port);
    }
}

std::uint32_t RegionOfInterest::roomBeside(std::uint32_t extent, std::uint32_t partner) {
    // Zero, not a wrapped value, when the partner already fills the extent.
    return partner < extent ? extent - partner : 0;
}

// FG_OK for a value within [min, max] and aligned, whatever its partner.
std::int32_t RegionOfInterest::alignedWithin(std::uint32_t value, std::uint32_t min,
                                             std::uint32_t max) const {
    if (value < min || value > max) return FG_ERR_VALUE_OUT_OF_RANGE;
    return value % config_.alignment != 0 ? FG_ERR_WIDTH_NOT_ALIGNED : FG_OK;
}

void RegionOfInterest::updateMaximum(std::int32_t port, Value node, std::uint32_t maximum) {
    // nodes_.at throws for a value or port outside the attached nodes rather than writing past
    // them.
    updateQuietly([&] { setNodeMaximum(nodes_.at(node).at(static_cast<std::size_t>(port)), maximum); });
}

std::int32_t RegionOfInterest::setWidth(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // Range is tested before alignment, so an out-of-range unaligned width reports out of range.
    if (value < config_.widthMin || value > roomBeside(config_.xExtent, cached(port, XOffset))) {
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    if (value % config_.alignment != 0) return frame.refuse(FG_ERR_WIDTH_NOT_ALIGNED);
    const std::int32_t code = storeAndWrite(frame, port, Width, value);
    // Example: xExtent 2048 and a new width 1536 cap the x offset node at 512.
    if (code == FG_OK) updateMaximum(port, XOffset, config_.xExtent - value);
    return code;
}

std::uint32_t RegionOfInterest::heightRoom(std::int32_t port) const {
    // On line scan the height ignores the y offset and may use the whole extent.
    return lineScan() ? config_.yExtent : roomBeside(config_.yExtent, cached(port, YOffset));
}

std::uint32_t RegionOfInterest::yOffsetRoom(std::int32_t port) const {
    return lineScan() ? config_.lineScan.yOffsetMax : roomBeside(config_.yExtent, cached(port, Height));
}

std::int32_t RegionOfInterest::setHeight(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value < config_.heightMin || value > heightRoom(port)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code = storeAndWrite(frame, port, Height, value);
    // Line-scan height and y offset do not bound each other, so no node is moved.
    if (code == FG_OK && !lineScan()) updateMaximum(port, YOffset, config_.yExtent - value);
    return code;
}

std::int32_t RegionOfInterest::setXOffset(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value > roomBeside(config_.xExtent, cached(port, Width)))
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    if (value % config_.alignment != 0) return frame.refuse(FG_ERR_WIDTH_NOT_ALIGNED);
    const std::int32_t code = storeAndWrite(frame, port, XOffset, value);
    if (code == FG_OK) updateMaximum(port, Width, config_.xExtent - value);
    return code;
}

std::int32_t RegionOfInterest::setYOffset(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (value > yOffsetRoom(port)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code = storeAndWrite(frame, port, YOffset, value);
    if (code == FG_OK && !lineScan()) updateMaximum(port, Height, config_.yExtent - value);
    return code;
}

// The period is cached before it is compared with the phase (a refusal puts the old period back).
std::int32_t RegionOfInterest::setSelectPeriod(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!periodAccepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cacheOf(port, SelectPeriod), static_cast<std::int32_t>(value), [&] {
        // Example: with phase 3 cached, a period of 3 is refused and one of 4 accepted.
        if (value <= cached(port, Select)) throwCode(FG_ERR_VALUE_OUT_OF_RANGE);
        io_.write32(slots_[SelectPeriod][static_cast<std::size_t>(port)].front(), value, port);
    });
}

std::int32_t RegionOfInterest::setSelect(std::int32_t port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!phaseAccepted(value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cacheOf(port, Select), static_cast<std::int32_t>(value), [&] {
        // With period 4, phase 0 to 3 is accepted.
        if (value >= cached(port, SelectPeriod)) throwCode(FG_ERR_VALUE_OUT_OF_RANGE);
        io_.write32(slots_[Select][static_cast<std::size_t>(port)].front(), value, port);
    });
}

// Mirroring takes FG_FALSE or FG_TRUE; the switch is on for any nonzero value.
std::int32_t RegionOfInterest::setReverseX(std::int32_t port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(falseTrueEntries, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, reverseX_), value, [&] {
        // Only line scan builds mirror slots, and the operation is withheld elsewhere.
        io_.write32(mirrorSlots_[static_cast<std::size_t>(port)].enable, value != 0 ? 1u : 0u, port);
    });
}

}  // namespace tarv::kit
