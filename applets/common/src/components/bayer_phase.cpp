/*
 * Keeps each port's Bayer phase registers in step with the pixel format and the region offsets. A
 * pixel format value is looked up in the configured table, which gives its pattern and depth.
 * writePhase combines the pattern with the parity of the cached X and Y offsets and writes the
 * result to both BayerInit registers. When the configuration has depth words, the depth also
 * selects a word for the depth selector. The component registers itself in links_, so offset
 * changes call regionOffsetChanged, which rewrites the phase from the remembered pattern.
 */
#include "tarv/kit/components/bayer_phase.h"

#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

const BayerPixelFormat bayerPixelFormats8[4] = {{785, 3, 8}, {801, 2, 8}, {817, 0, 8}, {833, 1, 8}};
const BayerPixelFormat bayerPixelFormats8And10[8] = {{785, 3, 8}, {786, 3, 10}, {801, 2, 8}, {802, 2, 10},
                                                     {817, 0, 8}, {818, 0, 10}, {833, 1, 8}, {834, 1, 10}};
const PixelDepthWord bayerDepthWords10[2] = {{8, 0}, {10, 1}};
const BayerPixelFormat bayerPixelFormats8To12[12] = {{785, 3, 8},  {786, 3, 10}, {787, 3, 12}, {801, 2, 8},
                                                     {802, 2, 10}, {803, 2, 12}, {817, 0, 8},  {818, 0, 10},
                                                     {819, 0, 12}, {833, 1, 8},  {834, 1, 10}, {835, 1, 12}};
const PixelDepthWord bayerDepthWords12[3] = {{8, 0}, {10, 1}, {12, 2}};

BayerPhase::BayerPhase(const ComponentContext& context, const BayerPhaseConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      io_(context.io),
      links_(context.links),
      config_(config),
      pixelFormat_(cache_.require(context.idOf(Operation::PixelFormat), CacheForm::Int32)),
      xOffset_(cache_.require(context.idOf(Operation::RoiXOffset), CacheForm::Int32)),
      yOffset_(cache_.require(context.idOf(Operation::RoiYOffset), CacheForm::Int32)),
      whiteBalanceInit_(context.slotsPerPort(RegisterRole::BayerInit, 0)),
      bayerInit_(context.slotsPerPort(RegisterRole::BayerInit, 1)),
      patterns_(static_cast<std::size_t>(context.portCount), kStartPattern) {
    // Every configured format's depth is resolved once here, so a table with a depth that has no
    // selector word throws at construction, not while setting a format.
    if (config_.depthWords.size() > 0) {
        depthSelect_ = context.slotsPerPort(RegisterRole::PixelDepthSelect);
        for (const BayerPixelFormat& format : config_.pixelFormats) wordOf(format.depth);
    }
    // Only one component may follow the region offsets. The destructor clears the link only while
    // it still points to this object.
    if (links_ != nullptr) {
        if (links_->regionOffsets != nullptr)
            throw std::logic_error("Bayer phase: the applet follows its region offsets already");
        links_->regionOffsets = this;
    }
}

BayerPhase::~BayerPhase() {
    if (links_ != nullptr && links_->regionOffsets == this) links_->regionOffsets = nullptr;
}

Table<BayerPhase::Row> BayerPhase::operationRows() {
    using B = BayerPhase;
    static const Row rows[] = {
        {Operation::PixelFormat, handler<&B::setPixelFormat>, cachedInt32<&B::pixelFormat_>,
         [](const B& b, const SetCall& call) {
             return valueCheckCode(b.formatOf(call.value.int32) != nullptr);
         }},
    };
    return rows;
}

const BayerPixelFormat* BayerPhase::formatOf(std::int32_t value) const {
    for (const BayerPixelFormat& format : config_.pixelFormats) {
        if (format.value == value) return &format;
    }
    return nullptr;
}

std::uint32_t BayerPhase::wordOf(std::int32_t depth) const {
    for (const PixelDepthWord& entry : config_.depthWords) {
        if (entry.depth == depth) return entry.word;
    }
    throw std::invalid_argument("Bayer phase: a pixel format whose depth has no selector word");
}

std::uint32_t BayerPhase::phaseOf(std::int32_t pattern, std::uint32_t xOffset, std::uint32_t yOffset) {
    const auto code = static_cast<std::uint32_t>(pattern);
    // Patterns above 3 pass through unchanged. For 0 to 3, an odd X offset flips bit 0 and an odd
    // Y offset flips bit 1: pattern 2 with offsets (1, 1) gives 2 ^ 1 ^ 2 = 1.
    if (code > 3) return code;
    return code ^ (xOffset & 1u) ^ ((yOffset & 1u) << 1);
}

void BayerPhase::writePhase(int port, std::int32_t pattern) {
    const auto p = static_cast<std::size_t>(port);
    // The pattern is stored before the writes so regionOffsetChanged can rebuild the phase later.
    // at() throws for a port outside the table.
    patterns_.at(p) = pattern;
    const std::uint32_t phase = phaseOf(pattern, static_cast<std::uint32_t>(cache_.int32(port, xOffset_)),
                                        static_cast<std::uint32_t>(cache_.int32(port, yOffset_)));
    io_.write32(whiteBalanceInit_[p], phase, port);
    io_.write32(bayerInit_[p], phase, port);
}

void BayerPhase::postTreeInit(int port) {
    // After the tree is built, each port restarts at kStartPattern; no register is written here.
    patterns_.at(static_cast<std::size_t>(port)) = kStartPattern;
}

void BayerPhase::regionOffsetChanged(int port) {
    writePhase(port, pattern(port));
}

std::int32_t BayerPhase::setPixelFormat(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    const BayerPixelFormat* format = formatOf(value);
    if (format == nullptr) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, pixelFormat_), value, [&] {
        // If a write throws, the earlier pattern is put back before rethrowing, so the remembered
        // pattern stays the one in effect before the call.
        const std::int32_t kept = pattern(port);
        try {
            writePhase(port, format->pattern);
            if (!depthSelect_.empty())
                io_.write32(depthSelect_[static_cast<std::size_t>(port)], wordOf(format->depth), port);
        } catch (...) {
            patterns_[static_cast<std::size_t>(port)] = kept;
            throw;
        }
    });
}

}  // namespace tarv::kit
