/*
 * Builds per-port shading coefficients, an offset buffer and a gain buffer of 8- or 16-bit
 * entries, from black and gray reference images, and lets callers also fill them line by line
 * through access records. Set handlers check and cache values; enabling or applying settings runs
 * computeCoefficients, which rebuilds both buffers from the cached names and modes and then calls
 * upload. upload writes the buffers to temporary image files, whole or split into even and odd
 * columns, passes the names to coefficient-file registers and writes a load register. Access
 * records go allocShading, getAccess, per-pixel setters and writeActLine, freeAccess (which
 * uploads), then freeShading.
 */
#include "tarv/kit/components/shading.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

#include "tarv/abi/errors.h"
#include "tarv/abi/gatrix.h"
#include "tarv/abi/value_types.h"
#include "tarv/framework/temp_file.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/configuration_keys.h"
#include "tarv/kit/handler_frame.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit {

namespace {

// Node access levels given to setNodeAccess: read-write for the custom gain mode, read-only
// otherwise.
constexpr std::int32_t kReadWrite = 7;
constexpr std::int32_t kReadOnly = 1;
// The on/off entry value that means on, for enable and dead-pixel interpolation.
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kChannels = 1;  // values per pixel the line records hold
// Line records of freed records kept for the next ones (a record's are 192 KiB): allocating and freeing
// records costs zeroing them, not the allocator's round trip through the system (milliseconds where the
// allocator maps such blocks for each request).
constexpr std::size_t kSpareLineRecords = 2;

// A reference image as gatrix's reader hands it out; released when the computation ends, however.
class ReferenceImage {
  public:
    ReferenceImage() = default;
    // Frees only a buffer gatrix handed out; read clears the pointer when the read fails outright.
    ~ReferenceImage() {
        if (buffer_ != nullptr) gatrix_free_buffer(buffer_);
    }
    ReferenceImage(const ReferenceImage&) = delete;
    ReferenceImage& operator=(const ReferenceImage&) = delete;

    // Reads the file: -2076 when it cannot be read or is not one sample per pixel of 8 or 16 bits with
    // at least one pixel.
    void read(const std::string& path) {
        std::int32_t samplesPerPixel = 0;
        const std::int32_t result =
            gatrix_read_image(path.c_str(), &buffer_, &width_, &height_, &bits_, &samplesPerPixel);
        // A zero result is a failed read; buffer_ is cleared before throwing so the destructor
        // frees nothing.
        if (result == 0) {
            buffer_ = nullptr;
            throwCode(FG_ERR_FILE_NOT_FOUND);
        }
        // A read that succeeded but gives an unusable image throws the same code; buffer_ stays
        // set here, so the destructor releases it.
        if (buffer_ == nullptr || samplesPerPixel != 1 || (bits_ != 8 && bits_ != 16) || width_ <= 0 ||
            height_ <= 0) {
            throwCode(FG_ERR_FILE_NOT_FOUND);
        }
    }

    bool present() const { return buffer_ != nullptr; }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    std::int32_t bits() const { return bits_; }
    // Largest sample value: 255 for 8 bits, 65535 for 16.
    double fullScale() const { return std::ldexp(1.0, bits_) - 1.0; }
    // An absent image covers nothing; only upper bounds are tested, so callers pass non-negative
    // coordinates.
    bool covers(std::int32_t x, std::int32_t y) const { return present() && x < width_ && y < height_; }
    std::uint32_t at(std::int32_t x, std::int32_t y) const {
        const std::size_t i =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
        if (bits_ == 8) return static_cast<const std::uint8_t*>(buffer_)[i];
        std::uint16_t sample;
        // Copied with memcpy so the buffer need not be aligned for uint16_t; samples are read in
        // host byte order.
        std::memcpy(&sample, static_cast<const unsigned char*>(buffer_) + 2 * i, sizeof sample);
        return sample;
    }

  private:
    void* buffer_ = nullptr;
    std::int32_t width_ = 0, height_ = 0, bits_ = 0;
};

// A temporary coefficient file: deleted and its name freed when the upload ends, however.
class TempFile {
  public:
    explicit TempFile(const Shading::Services& services)
        : services_(services), name_(services.makeTempName()) {
        // Throwing here means the destructor never runs, so no removal is attempted for a missing
        // name.
        if (name_ == nullptr) throwCode(FG_ERR_INVALID_PARAMETER);
    }
    // The name's ownership passes to removeTemp.
    ~TempFile() { services_.removeTemp(std::move(name_)); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const char* name() const { return name_.get(); }

  private:
    const Shading::Services& services_;
    std::unique_ptr<char[]> name_;
};

// A double as a coefficient entry: truncated toward zero; below 0 gives 0, at or above max + 1 gives max,
// a value that is not a number 0. No conversion is undefined.
std::uint32_t clampedEntry(double value, std::uint32_t max) {
    // Negated test so NaN, which compares false, also gives 0; with max 255, 12.9 gives 12 and
    // 300.7 gives 255.
    if (!(value >= 0.0)) return 0;
    if (value >= static_cast<double>(max) + 1.0) return max;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

ShadingConfig eightBitShading(ShadingUploadLayout upload) {
    // 8-bit coefficients for a 16384 x 8192 buffer: six gain fraction bits store a gain of 1.0 as
    // 64, and normalisation values run up to 255.
    ShadingConfig c{};
    c.bufferWidth = 16384;
    c.bufferLines = 8192;
    c.maxLine = 16384;
    c.entryBits = 8;
    c.offsetPixelBits = 8;
    c.offsetFractionBits = 0;
    c.gainFractionBits = 6;
    c.normalisationScale = 255.0;
    c.upload = upload;
    c.onOff = onOffEntries;
    c.apply = applyEntries;
    c.gainCorrectionModes = gainCorrectionModeEntries;
    return c;
}

// ---- services and buffers -------------------------------------------------------------------------------

Shading::Services Shading::defaultServices() {
    // Temporary files come from the framework, allocation uses nothrow new so failure yields null,
    // and pattern memory comes from the platform.
    return Services{[] { return tarv::framework::makeTempFileName(); },
                    [](std::unique_ptr<char[]> name) { tarv::framework::removeTempFile(std::move(name)); },
                    [](std::size_t bytes) { return ::operator new(bytes, std::nothrow); },
                    &platform::PatternMemory::make};
}

// Pairs with the nothrow operator new of the default allocate service.
void Shading::releaseBuffer(void* memory) {
    ::operator delete(memory);
}

void Shading::Buffer::reset(const Services& services, std::size_t entries, std::uint32_t entryBits,
                            std::uint32_t value) {
    // Once allocated, a buffer keeps its entry width and only resets its pattern memory; entryBits
    // and value take effect on the first call only.
    if (memory_ != nullptr) {
        memory_->reset();
        return;
    }
    wide_ = entryBits > 8;
    // The fill value is truncated to the entry width before it becomes the repeated pattern.
    const auto narrow = static_cast<std::uint8_t>(value);
    const auto word = static_cast<std::uint16_t>(value);
    const std::size_t entryBytes = wide_ ? sizeof word : sizeof narrow;
    memory_ = services.patternMemory(entries * entryBytes, wide_ ? static_cast<const void*>(&word) : &narrow,
                                     entryBytes);
    // A null pattern memory from the service throws the out-of-memory code, leaving the buffer
    // unallocated.
    if (memory_ == nullptr) throwCode(FG_ERR_OUT_OF_MEMORY);
}

std::uint32_t Shading::Buffer::at(std::size_t i) const {
    // memory_ must be allocated before at or set is called; the index is not checked.
    const void* entries = memory_->data();
    return wide_ ? static_cast<const std::uint16_t*>(entries)[i]
                 : static_cast<const std::uint8_t*>(entries)[i];
}

void Shading::Buffer::set(std::size_t i, std::uint32_t value) {
    void* entries = memory_->data();
    if (wide_) {
        static_cast<std::uint16_t*>(entries)[i] = static_cast<std::uint16_t>(value);
    } else {
        static_cast<std::uint8_t*>(entries)[i] = static_cast<std::uint8_t>(value);
    }
}

// ---- access records -------------------------------------------------------------------------------------

struct Shading::Access {
    ShadingAccess record{};
    std::unique_ptr<ShadingLineRecord[]> lines;  // bufferWidth x kChannels, zeroed
    int port = 0;
    // Set by getAccess and cleared by freeAccess; the line setters, getMaxLine and writeActLine
    // require it set.
    bool acquired = false;
};

// ---- construction ---------------------------------------------------------------------------------------

Shading::Shading(const ComponentContext& context, const ShadingConfig& config)
    : BoundComponent(context, FG_ERR_NOT_AVAILABLE),
      config_(config),
      registers_(context.io),
      services_(defaultServices()) {
    if (config_.entryBits != 8 && config_.entryBits != 16)
        throw std::invalid_argument("shading: entries of 8 or 16 bits");
    // Gain fraction bits must leave at least one integer bit, offset bits must fit in 30, and a
    // NaN normalisation scale fails the negated test.
    if (config_.bufferWidth <= 0 || config_.bufferLines <= 0 ||
        config_.gainFractionBits >= config_.entryBits ||
        config_.offsetPixelBits + config_.offsetFractionBits > 30 || !(config_.normalisationScale > 0.0))
        throw std::invalid_argument("shading: unusable geometry or format");
    const bool pairs = config_.upload == ShadingUploadLayout::EvenOddPairs;
    // The even/odd upload splits every row into two halves of equal width.
    if (pairs && config_.bufferWidth % 2 != 0)
        throw std::invalid_argument("shading: the even/odd upload needs an even buffer width");
    // 255 for 8-bit entries, 65535 for 16-bit ones.
    entryMax_ = (std::uint32_t{1} << config_.entryBits) - 1;

    using F = CacheForm;
    const auto key = [&](Operation operation, CacheForm form) {
        // Each handled operation gets a cache entry of the form its get and set handlers use.
        return cache_.require(context.idOf(operation), form);
    };
    keys_ = Keys{key(Operation::ShadingEnable, F::Int32),
                 key(Operation::ShadingApplySettings, F::Int32),
                 key(Operation::ShadingBlackFile, F::Text),
                 key(Operation::ShadingGrayFile, F::Text),
                 key(Operation::ShadingGainCorrectionMode, F::Int32),
                 key(Operation::ShadingGainNormalizationValue, F::Double),
                 key(Operation::ShadingDeadPixelInterpolation, F::Int32),
                 key(Operation::ShadingDeadPixelThreshold, F::Int32)};
    // Kept so attachTree can find the normalisation node of each port.
    ids_.normalisation = context.idOf(Operation::ShadingGainNormalizationValue);

    // freeShading keeps spare records only while the pool is below its capacity, which this sets
    // to at least kSpareLineRecords.
    spareLines_.reserve(kSpareLineRecords);
    ports_ = std::vector<PortState>(static_cast<std::size_t>(context.portCount));
    for (int port = 0; port < context.portCount; ++port) {
        PortState& p = state(port);
        p.enableSlot = context.slotOf(RegisterRole::ShadingEnable, port);
        p.virtualTrashSlot = context.slotOf(RegisterRole::ShadingVirtualTrash, port);
        p.deadPixelSlot = context.slotOf(RegisterRole::DeadPixelReplacement, port);
        // Even/odd pairs need four file registers, even and odd for each buffer, and two load
        // registers; the whole-buffer layout needs two files and one load.
        const int files = pairs ? 4 : 2, loads = pairs ? 2 : 1;
        for (int k = 0; k < files; ++k)
            p.fileSlots[k] = context.slotOf(RegisterRole::ShadingCoefficientFile, port, k);
        for (int b = 0; b < loads; ++b)
            p.loadSlots[b] = context.slotOf(RegisterRole::ShadingLoadCoefficients, port, b);
    }
}

Shading::~Shading() = default;

std::size_t Shading::entryCount() const {
    return static_cast<std::size_t>(config_.bufferWidth) * static_cast<std::size_t>(config_.bufferLines);
}

void Shading::attachTree(FgQmWrapper::ParameterMap& map) {
    const std::vector<ParameterNode*> nodes =
        nodesPerPort(map, ids_.normalisation, static_cast<int>(ports_.size()));
    // One normalisation node per port, so its access can be switched when the mode changes.
    for (std::size_t port = 0; port < ports_.size(); ++port) ports_[port].normalisationNode = nodes[port];
}

void Shading::postTreeInit(int port) {
    // The node starts read-only; afterConfigurationLoad opens it when the loaded mode is custom.
    setNodeAccess(state(port).normalisationNode, kReadOnly);
}

void Shading::afterConfigurationLoad(int port) noexcept {
    const bool custom = cache_.int32(port, keys_.mode) == kShadingCustomValue;
    setNodeAccess(state(port).normalisationNode, custom ? kReadWrite : kReadOnly);
}

Table<Shading::Row> Shading::operationRows() {
    using S = Shading;
    using C = ShadingConfig;
    // Shared by both file rows; the pointer is read as a text file name.
    static constexpr auto fileName = [](const S&, const SetCall& call) {
        return valueCheckCode(storableFileName(static_cast<const char*>(call.value.pointer)));
    };
    static const Row rows[] = {
        {Operation::ShadingEnable, handler<&S::setEnable>, cachedInt32<&Keys::enable, &S::keys_>,
         holds<&C::onOff, &S::config_>},
        {Operation::ShadingApplySettings, handler<&S::setApplySettings>, cachedInt32<&Keys::apply, &S::keys_>,
         holds<&C::apply, &S::config_>},
        {Operation::ShadingBlackFile, handler<&S::setBlackFile>,
         [](S& s, const GetCall& call) { s.getText(call.port, s.keys_.blackFile, call.value); }, fileName},
        {Operation::ShadingGrayFile, handler<&S::setGrayFile>,
         [](S& s, const GetCall& call) { s.getText(call.port, s.keys_.grayFile, call.value); }, fileName},
        {Operation::ShadingGainCorrectionMode, handler<&S::setGainCorrectionMode>,
         cachedInt32<&Keys::mode, &S::keys_>, holds<&C::gainCorrectionModes, &S::config_>},
        {Operation::ShadingGainNormalizationValue, handler<&S::setNormalisationValue>,
         cachedDouble<&Keys::normalisation, &S::keys_>,
         [](const S& s, const SetCall& call) {
             const double v = call.value.real;
             // Same bounds as setNormalisationValue; NaN fails both comparisons and is refused.
             return valueCheckCode(v >= 0.0 && v <= s.config_.normalisationScale);
         }},
        {Operation::ShadingDeadPixelInterpolation, handler<&S::setDeadPixelInterpolation>,
         cachedInt32<&Keys::deadPixel, &S::keys_>, holds<&C::onOff, &S::config_>},
        {Operation::ShadingDeadPixelThreshold, handler<&S::setDeadPixelThreshold>,
         cachedInt32<&Keys::threshold, &S::keys_>,
         [](const S& s, const SetCall& call) {
             // A negative input turns into a large unsigned value and fails the bound.
             return valueCheckCode(static_cast<std::uint32_t>(call.value.int32) <=
                                   s.config_.normalisationScale);
         }},
    };
    return rows;
}

// ---- set handlers ---------------------------------------------------------------------------------------

std::int32_t Shading::setEnable(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.onOff, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // Coefficients are computed and uploaded before the registers switch on; if that throws,
    // neither register is written.
    return frame.apply(cache_.int32(port, keys_.enable), value, [&] {
        const bool on = value == kOn;
        if (on) computeCoefficients(port);
        const PortState& p = state(port);
        registers_.write32(p.enableSlot, on ? 1 : 0, port);
        // The virtual-trash register is always written as the inverse of enable.
        registers_.write32(p.virtualTrashSlot, on ? 0 : 1, port);
    });
}

std::int32_t Shading::setApplySettings(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.apply, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // Any accepted apply value triggers a full recompute and upload.
    return frame.apply(cache_.int32(port, keys_.apply), value, [&] { computeCoefficients(port); });
}

std::int32_t Shading::setFileName(int port, CacheKey key, const char* path, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // A name refused by storableFileName leaves the cached name unchanged.
    if (!storableFileName(path)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.store(cache_.text(port, key), std::string(path));
}

std::int32_t Shading::setBlackFile(int port, const char* path, bool throwOnError) {
    return setFileName(port, keys_.blackFile, path, throwOnError);
}

std::int32_t Shading::setGrayFile(int port, const char* path, bool throwOnError) {
    return setFileName(port, keys_.grayFile, path, throwOnError);
}

// Modes other than custom fix the normalisation value (0 until measured, full scale for the full range)
// and make its node read-only; the custom mode opens the node and keeps the value. The access change is
// made before the value is set and stays if that fails.
std::int32_t Shading::setGainCorrectionMode(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.gainCorrectionModes, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, keys_.mode), value, [&] {
        ParameterNode* node = state(port).normalisationNode;
        if (value == kShadingCustomValue) {
            setNodeAccess(node, kReadWrite);
            return;
        }
        setNodeAccess(node, kReadOnly);
        // Max range fixes the value at normalisationScale, 255 in the 8-bit configuration; the
        // other non-custom modes reset it to 0 until computeCoefficients measures it.
        setNormalisationValue(port, value == kShadingMaxRange ? config_.normalisationScale : 0.0, true);
    });
}

std::int32_t Shading::setNormalisationValue(int port, double value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!(value >= 0.0 && value <= config_.normalisationScale))
        return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.store(cache_.real(port, keys_.normalisation), value);
}

std::int32_t Shading::setDeadPixelInterpolation(int port, std::int32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    if (!holdsValue(config_.onOff, value)) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.apply(cache_.int32(port, keys_.deadPixel), value, [&] {
        registers_.write32(state(port).deadPixelSlot, static_cast<std::uint32_t>(value), port);
    });
}

std::int32_t Shading::setDeadPixelThreshold(int port, std::uint32_t value, bool throwOnError) {
    const SetFrame frame(throwOnError);
    // The threshold is compared with the scale as a double, so 255 passes and 256 fails in the
    // 8-bit configuration.
    if (value > config_.normalisationScale) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return frame.store(cache_.int32(port, keys_.threshold), static_cast<std::int32_t>(value));
}

void Shading::getText(int port, CacheKey key, void* value) const {
    const std::string& text = cache_.text(port, key);
    // value must have room for text.size() + 1 bytes; the terminating null is copied too.
    std::memcpy(value, text.c_str(), text.size() + 1);
}

// ---- computation and upload -----------------------------------------------------------------------------

void Shading::resetOffsets(int port) {
    // Offsets use 0 as their pattern.
    state(port).offsets.reset(services_, entryCount(), config_.entryBits, 0);
}

void Shading::resetGains(int port) {
    // Gains use unity, 1 << gainFractionBits, which is 64 for six fraction bits.
    state(port).gains.reset(services_, entryCount(), config_.entryBits,
                            std::uint32_t{1} << config_.gainFractionBits);
}

void Shading::computeCoefficients(int port) {
    const std::string& blackName = cache_.text(port, keys_.blackFile);
    const std::string& grayName = cache_.text(port, keys_.grayFile);
    // With neither file named, nothing is computed or uploaded and the buffers keep their
    // contents.
    if (blackName.empty() && grayName.empty()) return;
    ReferenceImage black, gray;
    // An unreadable file throws before either buffer is reset.
    if (!blackName.empty()) black.read(blackName);
    if (!grayName.empty()) gray.read(grayName);

    PortState& p = state(port);
    const auto width = static_cast<std::size_t>(config_.bufferWidth);
    resetOffsets(port);
    if (black.present()) {
        // Rescales black samples to offset units: 8 offset pixel bits, no fraction bits and a
        // 16-bit image give 2^-8, so sample 512 becomes offset 2.
        const double scale = std::ldexp(
            1.0, static_cast<int>(config_.offsetPixelBits + config_.offsetFractionBits) - black.bits());
        const bool markDead = cache_.int32(port, keys_.deadPixel) == kOn;
        const std::int64_t threshold = static_cast<std::uint32_t>(cache_.int32(port, keys_.threshold));
        // A pixel is dead when its black sample exceeds the threshold or its gray sample is below
        // the black image's full scale minus the threshold; with threshold 20 and 8-bit black,
        // gray below 235.
        const std::int64_t grayFloor = static_cast<std::int64_t>(black.fullScale()) - threshold;
        // Only the overlap of image and buffer is written; the remaining entries keep the reset
        // offset.
        const std::int32_t lines = std::min(black.height(), config_.bufferLines);
        const std::int32_t columns = std::min(black.width(), config_.bufferWidth);
        for (std::int32_t y = 0; y < lines; ++y) {
            for (std::int32_t x = 0; x < columns; ++x) {
                const std::uint32_t b = black.at(x, y);
                // Ordinary offsets stop at entryMax_ - 1, keeping entryMax_ free as the dead mark.
                std::uint32_t offset = std::min(clampedEntry(b * scale + 0.5, entryMax_), entryMax_ - 1);
                // Marking also needs the gray image to cover the pixel.
                if (markDead && gray.covers(x, y) &&
                    (b > threshold || static_cast<std::int64_t>(gray.at(x, y)) < grayFloor)) {
                    offset = entryMax_;
                }
                p.offsets.set(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x), offset);
            }
        }
    }

    resetGains(port);
    if (gray.present()) {
        // Without a black image the difference is the normalised gray value alone.
        const double grayScale = gray.fullScale(), blackScale = black.present() ? black.fullScale() : 1.0;
        const auto difference = [&](std::int32_t x, std::int32_t y) {
            const double d = gray.at(x, y) / grayScale;
            return black.covers(x, y) ? d - black.at(x, y) / blackScale : d;
        };
        const std::int32_t mode = cache_.int32(port, keys_.mode);
        double target = 1.0;
        // Max and mean targets are measured over the whole gray image, not only the part that fits
        // the buffer.
        if (mode == kShadingMaxValue || mode == kShadingMeanValue) {
            double largest = 0.0, sum = 0.0;
            for (std::int32_t y = 0; y < gray.height(); ++y) {
                for (std::int32_t x = 0; x < gray.width(); ++x) {
                    const double d = difference(x, y);
                    largest = std::max(largest, d);
                    sum += d;
                }
            }
            const double pixels = static_cast<double>(gray.width()) * static_cast<double>(gray.height());
            // A gray image whose differences average 0.4 gives a mean target of 0.4.
            target = mode == kShadingMaxValue ? largest : sum / pixels;
        } else if (mode == kShadingCustomValue) {
            // The cached value is read as a fraction of the scale: 127.5 of 255 gives 0.5.
            target = cache_.real(port, keys_.normalisation) / config_.normalisationScale;
        }
        // The target is written back scaled to the normalisation value; for max range, target is
        // 1.0 and the fixed value is kept.
        if (mode != kShadingMaxRange) setNormalisationValue(port, target * config_.normalisationScale, true);

        // Gains are target / difference in fraction units, rounded: six fraction bits, target 0.8
        // and difference 0.4 give 2 * 64 = 128.
        const double unity = std::ldexp(1.0, static_cast<int>(config_.gainFractionBits));
        const std::int32_t lines = std::min(gray.height(), config_.bufferLines);
        const std::int32_t columns = std::min(gray.width(), config_.bufferWidth);
        for (std::int32_t y = 0; y < lines; ++y) {
            for (std::int32_t x = 0; x < columns; ++x) {
                // A zero difference (no finite quotient) and a quotient below zero give the maximum.
                const double q = std::trunc(target / difference(x, y) * unity + 0.5);
                // Quotients past entryMax_ saturate: target 1 and difference 0.01 at six bits give
                // 6400, stored as 255 for 8-bit entries.
                const std::uint32_t gain = std::isfinite(q) && q >= 0.0 && q <= entryMax_
                                               ? static_cast<std::uint32_t>(q)
                                               : entryMax_;
                p.gains.set(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x), gain);
            }
        }
    }
    // Upload runs even when only one of the two images was given.
    upload(port);
}

// One file per buffer: offsets to the first coefficient-file register, gains to the second, then the
// load. Even/odd pairs: the offset buffer's pair and load, then the gain buffer's. Each file is deleted
// when its buffer's upload ends; the registers already written keep their values after a failure.
void Shading::upload(int port) {
    PortState& p = state(port);
    // Buffers never computed are reset first, so upload always has two allocated buffers to write.
    if (!p.offsets.allocated()) resetOffsets(port);
    if (!p.gains.allocated()) resetGains(port);
    if (config_.upload == ShadingUploadLayout::EvenOddPairs) {
        uploadEvenOdd(port, p.offsets, 0);
        uploadEvenOdd(port, p.gains, 1);
        return;
    }
    // Writes a whole buffer as one sample per pixel at entry width, bufferWidth x bufferLines,
    // then passes the name to the register.
    const auto writeFile = [&](const TempFile& file, Buffer& buffer, std::size_t slot) {
        const auto bits = static_cast<std::int32_t>(config_.entryBits);
        if (gatrix_write_image(file.name(), buffer.data(), config_.bufferWidth, config_.bufferLines, bits,
                               1) != 0)
            throwCode(FG_ERR_IMAGE_WRITE_FAILED);
        registers_.write(slot, file.name(), port, FG_PARAM_TYPE_CHAR_PTR);
    };
    // Each TempFile is destroyed on unwinding, so the offsets file is still removed when writing
    // the gains file fails.
    const TempFile offsets(services_);
    writeFile(offsets, p.offsets, p.fileSlots[0]);
    const TempFile gains(services_);
    writeFile(gains, p.gains, p.fileSlots[1]);
    // The load register is written only after both names have been written.
    registers_.write32(p.loadSlots[0], 1, port);
}

// The staging buffer first (-2020), then both names (-2070); per half the staging buffer holds, row by
// row, the entries of columns k, k + 2, ... as bytes, low byte first. The files go odd first, then even.
void Shading::uploadEvenOdd(int port, Buffer& buffer, std::size_t b) {
    const PortState& p = state(port);
    // 1 for 8-bit entries, 2 for 16-bit ones.
    const std::size_t entryBytes = config_.entryBits / 8;
    const auto halfWidth = static_cast<std::size_t>(config_.bufferWidth) / 2;
    const std::size_t halfEntries = entryCount() / 2;
    const std::unique_ptr<void, void (*)(void*)> staging(services_.allocate(halfEntries * entryBytes),
                                                         &releaseBuffer);
    // A failed allocation throws before any temporary name is made.
    if (staging == nullptr) throwCode(FG_ERR_OUT_OF_MEMORY);
    const TempFile even(services_);
    const TempFile odd(services_);
    // k = 0 takes columns 0, 2, ... into the file named even and k = 1 columns 1, 3, ... into odd;
    // file register 2b + k receives each name.
    const TempFile* files[2] = {&even, &odd};
    auto* bytes = static_cast<std::uint8_t*>(staging.get());
    for (std::size_t k = 0; k < 2; ++k) {
        if (entryBytes == 2) {
            const auto* entries = static_cast<const std::uint16_t*>(buffer.data());
            // With an even bufferWidth, entry 2m + k is column 2(m mod halfWidth) + k of row m /
            // halfWidth, so each half stays row-aligned.
            for (std::size_t m = 0; m < halfEntries; ++m) {
                const std::uint16_t v = entries[2 * m + k];
                bytes[2 * m] = static_cast<std::uint8_t>(v & 0xFFu);
                bytes[2 * m + 1] = static_cast<std::uint8_t>(v >> 8);
            }
        } else {
            const auto* entries = static_cast<const std::uint8_t*>(buffer.data());
            for (std::size_t m = 0; m < halfEntries; ++m) bytes[m] = entries[2 * m + k];
        }
        // Written as an 8-bit image of halfWidth * entryBytes bytes per row: a 16384-wide 16-bit
        // buffer gives 16384 bytes per row.
        if (gatrix_write_image(files[k]->name(), bytes, static_cast<std::int32_t>(halfWidth * entryBytes),
                               config_.bufferLines, 8, 1) != 0)
            throwCode(FG_ERR_IMAGE_WRITE_FAILED);
        registers_.write(p.fileSlots[2 * b + k], files[k]->name(), port, FG_PARAM_TYPE_CHAR_PTR);
    }
    // The load for buffer b follows both of its names.
    registers_.write32(p.loadSlots[b], 1, port);
}

bool Shading::hasBuffers(int port) const {
    const PortState& p = state(port);
    return p.offsets.allocated() && p.gains.allocated();
}

std::uint32_t Shading::offsetAt(int port, std::int32_t x, std::int32_t line) const {
    return state(port).offsets.at(static_cast<std::size_t>(line) *
                                      static_cast<std::size_t>(config_.bufferWidth) +
                                  static_cast<std::size_t>(x));
}

std::uint32_t Shading::gainAt(int port, std::int32_t x, std::int32_t line) const {
    return state(port).gains.at(static_cast<std::size_t>(line) *
                                    static_cast<std::size_t>(config_.bufferWidth) +
                                static_cast<std::size_t>(x));
}

// ---- slots 17..25 ---------------------------------------------------------------------------------------

ShadingAccess* Shading::allocShading(std::int32_t port) {
    // Returns null for a port outside ports_, for an int code thrown while resetting the buffers
    // and for a failed allocation.
    if (port < 0 || port >= static_cast<std::int32_t>(ports_.size())) return nullptr;
    try {
        // Allocating a record resets the port's buffers to their patterns.
        resetOffsets(port);
        resetGains(port);
        auto access = std::make_unique<Access>();
        const std::size_t records = static_cast<std::size_t>(config_.bufferWidth) * kChannels;
        // A reused spare is zeroed to match a freshly value-initialised array.
        if (spareLines_.empty()) {
            access->lines.reset(new ShadingLineRecord[records]());
        } else {
            access->lines = std::move(spareLines_.back());
            spareLines_.pop_back();
            std::memset(access->lines.get(), 0, records * sizeof(ShadingLineRecord));
        }
        access->port = port;
        ShadingAccess& r = access->record;
        r.width = config_.bufferWidth;
        r.maxLine = config_.maxLine;
        r.channels = kChannels;
        r.subBits = static_cast<std::int32_t>(config_.entryBits);
        r.subFractionBits = static_cast<std::int32_t>(config_.offsetFractionBits);
        r.multBits = static_cast<std::int32_t>(config_.entryBits);
        r.multFractionBits = static_cast<std::int32_t>(config_.gainFractionBits);
        r.offsetBuffer = state(port).offsets.data();
        r.gainBuffer = state(port).gains.data();
        r.lineRecords = access->lines.get();
        // The port number is stored as raw bytes in uploadOperation.
        std::memcpy(r.uploadOperation, &port, sizeof port);
        accesses_.push_back(std::move(access));
        // The returned address is the caller's handle; find and freeShading match records by it.
        return &accesses_.back()->record;
    } catch (int) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

Shading::Access* Shading::find(ShadingAccess* access) const {
    if (access == nullptr) return nullptr;
    for (const auto& a : accesses_) {
        if (&a->record == access) return a.get();
    }
    return nullptr;
}

std::int32_t Shading::freeShading(ShadingAccess* access) {
    const auto it = std::find_if(accesses_.begin(), accesses_.end(),
                                 [&](const std::unique_ptr<Access>& a) { return &a->record == access; });
    if (access == nullptr || it == accesses_.end()) return FG_ERR_INVALID_PARAMETER;
    // Line records go to the spare pool while it has room; otherwise they are freed with the
    // access.
    if (spareLines_.size() < spareLines_.capacity()) spareLines_.push_back(std::move((*it)->lines));
    accesses_.erase(it);
    return FG_OK;
}

ShadingLineRecord* Shading::lineRecord(ShadingAccess* access, std::int32_t x, std::int32_t channel) const {
    Access* a = find(access);
    if (a == nullptr || !a->acquired) return nullptr;
    // x and channel must fall within both the record's and the configured width and channel count.
    const std::int32_t width = std::min(a->record.width, config_.bufferWidth);
    const std::int32_t channels = std::min(a->record.channels, kChannels);
    if (x < 0 || x >= width || channel < 0 || channel >= channels) return nullptr;
    // Channels are stored in reverse within a pixel; with one channel the index is just x.
    return &a->lines[static_cast<std::size_t>(kChannels * x + (kChannels - 1 - channel))];
}

std::int32_t Shading::setSubValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                      float value) {
    ShadingLineRecord* r = lineRecord(access, x, channel);
    if (r == nullptr) return FG_ERR_INVALID_PARAMETER;
    r->subValue = value;
    r->subValid = 1;
    return FG_OK;
}

std::int32_t Shading::setMultValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                       float value) {
    ShadingLineRecord* r = lineRecord(access, x, channel);
    if (r == nullptr) return FG_ERR_INVALID_PARAMETER;
    r->multValue = value;
    r->multValid = 1;
    return FG_OK;
}

std::int32_t Shading::setFixedPatternNoiseLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                               std::int32_t on) {
    ShadingLineRecord* r = lineRecord(access, x, channel);
    if (r == nullptr) return FG_ERR_INVALID_PARAMETER;
    // Any nonzero value marks the pixel.
    r->fixedPatternNoise = on != 0 ? 1 : 0;
    r->fpnValid = 1;
    return FG_OK;
}

std::int32_t Shading::getMaxLine(ShadingAccess* access) {
    const Access* a = find(access);
    if (a == nullptr || !a->acquired) return FG_ERR_INVALID_PARAMETER;
    // Reports the configured maxLine, not the record's field.
    return config_.maxLine;
}

std::int32_t Shading::getAccess(ShadingAccess* access) {
    Access* a = find(access);
    // A record already acquired cannot be acquired again.
    if (a == nullptr || a->acquired) return FG_ERR_INVALID_PARAMETER;
    a->acquired = true;
    a->record.accessAcquired = 1;
    return FG_OK;
}

std::int32_t Shading::freeAccess(ShadingAccess* access) {
    Access* a = find(access);
    if (a == nullptr || !a->acquired) return FG_ERR_INVALID_PARAMETER;
    a->acquired = false;
    a->record.accessAcquired = 0;
    try {
        // Releasing access uploads the port's buffers; an int code thrown by the upload is
        // returned with acquired already cleared.
        upload(a->port);
    } catch (int code) {
        return code;
    }
    return FG_OK;
}

// The pending line into the buffers of the record's port: offset (sub value in fraction units, the dead
// mark for a fixed-pattern pixel), gain (mult value in fraction units); then the line starts empty.
std::int32_t Shading::writeActLine(ShadingAccess* access, std::int32_t line) {
    Access* a = find(access);
    if (a == nullptr || !a->acquired) return FG_ERR_INVALID_PARAMETER;
    // The record's width must not exceed the buffer width and its channel count must equal
    // kChannels.
    if (line < 0 || line >= config_.bufferLines || a->record.width > config_.bufferWidth ||
        a->record.channels != kChannels)
        return FG_ERR_VALUE_OUT_OF_RANGE;
    PortState& p = state(a->port);
    // Values are in units of one: a mult value 1.5 with six fraction bits becomes 96.5, stored as
    // 96.
    const float subScale = std::ldexp(1.0f, static_cast<int>(config_.offsetFractionBits));
    const float multScale = std::ldexp(1.0f, static_cast<int>(config_.gainFractionBits));
    // A negative record width writes nothing.
    const auto pixels = static_cast<std::size_t>(std::max(a->record.width, 0));
    const std::size_t first = static_cast<std::size_t>(line) * static_cast<std::size_t>(config_.bufferWidth);
    for (std::size_t x = 0; x < pixels; ++x) {
        const ShadingLineRecord& r = a->lines[x];
        const bool dead = r.fpnValid != 0 && r.fixedPatternNoise != 0;
        // Only records with a valid flag or the dead mark change the buffers; other entries keep
        // their values.
        if (r.subValid != 0 || dead) {
            p.offsets.set(first + x,
                          dead ? entryMax_ : clampedEntry(double{r.subValue * subScale} + 0.5, entryMax_));
        }
        if (r.multValid != 0) {
            p.gains.set(first + x, clampedEntry(double{r.multValue * multScale} + 0.5, entryMax_));
        }
    }
    // Clears just the pixels of the record's width, which then start empty for the next line.
    std::memset(a->lines.get(), 0, pixels * sizeof(ShadingLineRecord));
    return FG_OK;
}

}  // namespace tarv::kit
