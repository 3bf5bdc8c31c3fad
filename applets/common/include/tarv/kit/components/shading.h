// Shading correction of every camera port: the hardware subtracts an offset and multiplies by a gain per
// pixel, taken from two coefficient buffers per port that the host computes, edits and uploads.
//
//   computation   from a black and a gray reference image read through gatrix (FG_SHADING_ENABLE on,
//                 FG_SHADING_APPLY_SETTINGS): offsets from the black image (the entry maximum marks a
//                 dead pixel), gains that bring every pixel's black-corrected gray level to a target the
//                 gain correction mode chooses; then the upload
//   line edits    the access records of slots 17..25 (shading_slots.h): per-pixel values of one line,
//                 written into the port's buffers, uploaded when access is released
//   upload        each buffer written to temporary image files through gatrix, the names given to the
//                 port's coefficient-file registers, then the load register written with 1 (the layout
//                 chooses one file per buffer or an even/odd pair of byte files per buffer)
//
// Handlers follow the set-handler frame (handler_frame.h). File names that cannot be kept or saved
// (storableFileName: above 1023 bytes, control characters, ';', '=', '\'') and normalisation values that
// are not finite are refused with -6000. A reference image that cannot be read, is not one sample per
// pixel of 8 or 16 bits, or has no pixels gives -2076 before any buffer changes. Buffers are allocated on
// first use (-2020 when that fails) and live as long as the component. A reset (a new record, a
// computation) sets every entry back, whoever wrote it: the component, or a caller through a record's
// buffer pointers, uploaded or not. The buffers are memory that returns to a pattern (PatternMemory), so
// a reset costs the pages touched since the last one where the system tracks them, else the buffers'
// size. A computation costs the reference images' pixels; an upload writes the whole buffers.
//
// Access records: the component keeps every record it handed out and works on its own copy of what a
// record describes (port, geometry, acquired state); pixel and channel are bounded by what was allocated
// as well as by the record's fields, and nothing is written or called through the pointers of a record.
// Records not freed are freed with the component.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/shading_slots.h"
#include "tarv/kit/tables.h"
#include "tarv/platform/platform.h"

namespace tarv::kit {

// How the coefficient buffers reach the hardware.
enum class ShadingUploadLayout : std::uint8_t {
    // One file per buffer of the buffer's entries (offsets to coefficient-file register 0, gains to 1),
    // then one load (instance 0).
    OneFilePerBuffer,
    // Per buffer b (offsets 0, gains 1) an even and an odd file, each holding that half of every line's
    // entries as 8-bit samples (a 16-bit entry as two samples, low byte first), named in coefficient-file
    // instances 2b and 2b + 1, then load instance b; the buffer width must be even.
    EvenOddPairs,
};

// Gain correction modes: how the gain target is chosen.
enum ShadingGainCorrectionMode : std::int32_t {
    kShadingMaxValue = 0,     // the largest black-corrected gray level
    kShadingMeanValue = 1,    // their mean
    kShadingMaxRange = 2,     // full scale
    kShadingCustomValue = 3,  // the normalisation value / scale
};

// Per-applet constants of shading correction. Registers by role per port: ShadingEnable,
// ShadingVirtualTrash, DeadPixelReplacement, ShadingCoefficientFile and ShadingLoadCoefficients (the
// instances the upload layout names).
struct ShadingConfig {
    std::int32_t bufferWidth;  // entries per buffer line (16384)
    std::int32_t bufferLines;  // buffer lines (8192)
    std::int32_t maxLine;      // what Shad_GetMaxLine answers
    std::uint32_t entryBits;   // 8 or 16; the entry maximum (2^bits - 1) marks a dead pixel
    // A black sample v of depth B gives the offset trunc(v * 2^(pixelBits + fractionBits) / 2^B + 0.5),
    // at most one below the dead mark.
    std::uint32_t offsetPixelBits;
    std::uint32_t offsetFractionBits;
    std::uint32_t gainFractionBits;  // unity gain 2^bits
    // Scale of the normalisation value (target x scale), the maximum of the normalisation value and the
    // dead-pixel threshold, and the value the full-range mode sets.
    double normalisationScale;
    ShadingUploadLayout upload;
    EnumerationTable onOff;                // FG_SHADING_ENABLE, dead-pixel interpolation
    EnumerationTable apply;                // FG_SHADING_APPLY_SETTINGS
    EnumerationTable gainCorrectionModes;  // values of ShadingGainCorrectionMode
};

// The 8-bit coefficient format: 16384 x 8192 entries of 8 bits, offsets in 8-bit levels (255 marks a dead
// pixel), gains with 6 fraction bits (64 = 1.0), normalisation values and the dead-pixel threshold up to
// 255; the buffers reach the hardware in the given layout.
ShadingConfig eightBitShading(ShadingUploadLayout upload);

class Shading final : public BoundComponent<Shading>, public ShadingSlots {
  public:
    // What the component reaches outside its memory besides gatrix and the registers; tests replace
    // them to make a step fail.
    struct Services {
        std::unique_ptr<char[]> (*makeTempName)();    // a new empty temporary file, or null
        void (*removeTemp)(std::unique_ptr<char[]>);  // deletes the file, frees the name
        void* (*allocate)(std::size_t bytes);         // null on failure; released with releaseBuffer
        // A coefficient buffer of `bytes` bytes, each unit (an entry's bytes) a copy of unit; null on
        // failure.
        std::unique_ptr<platform::PatternMemory> (*patternMemory)(std::size_t bytes, const void* unit,
                                                                  std::size_t unitBytes);
    };
    static Services defaultServices();
    static void releaseBuffer(void* memory);

    // Resolves the registers of every port and the cache keys; std::logic_error when the applet's tables
    // lack one, std::invalid_argument for a configuration it cannot serve.
    Shading(const ComponentContext& context, const ShadingConfig& config);
    ~Shading() override;
    Shading(const Shading&) = delete;
    Shading& operator=(const Shading&) = delete;

    static Table<Row> operationRows();
    // Keeps each port's node of the normalisation value (its access follows the gain correction mode).
    void attachTree(FgQmWrapper::ParameterMap& nodes) override;
    // The port's normalisation value is read-only at start-up (the start mode is not custom).
    void postTreeInit(int port) override;
    // The normalisation value's access follows the gain correction mode a configuration file stored.
    void afterConfigurationLoad(int port) noexcept override;
    ShadingSlots* shadingSlots() override { return this; }

    void setServices(const Services& services) { services_ = services; }

    // ---- set handlers: FG_OK, or the code (thrown instead when throwOnError is set) -------------------
    std::int32_t setEnable(int port, std::int32_t value, bool throwOnError);
    std::int32_t setApplySettings(int port, std::int32_t value, bool throwOnError);
    std::int32_t setBlackFile(int port, const char* path, bool throwOnError);
    std::int32_t setGrayFile(int port, const char* path, bool throwOnError);
    std::int32_t setGainCorrectionMode(int port, std::int32_t value, bool throwOnError);
    std::int32_t setNormalisationValue(int port, double value, bool throwOnError);
    std::int32_t setDeadPixelInterpolation(int port, std::int32_t value, bool throwOnError);
    std::int32_t setDeadPixelThreshold(int port, std::uint32_t value, bool throwOnError);

    // ---- hardware helpers; throw int codes ------------------------------------------------------------
    // Both reference names empty: nothing. Otherwise reads the named images, fills both buffers from them
    // (reset first) and uploads.
    void computeCoefficients(int port);
    // The port's buffers to the hardware (see the layout).
    void upload(int port);
    // Allocate when needed (-2020), then offsets 0 / gains unity everywhere.
    void resetOffsets(int port);
    void resetGains(int port);

    // ---- what tests read ------------------------------------------------------------------------------
    bool hasBuffers(int port) const;
    std::uint32_t offsetAt(int port, std::int32_t x, std::int32_t line) const;
    std::uint32_t gainAt(int port, std::int32_t x, std::int32_t line) const;

    // ---- slots 17..25 ---------------------------------------------------------------------------------
    ShadingAccess* allocShading(std::int32_t port) override;
    std::int32_t freeShading(ShadingAccess* access) override;
    std::int32_t setSubValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                 float value) override;
    std::int32_t setMultValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                  float value) override;
    std::int32_t setFixedPatternNoiseLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                          std::int32_t on) override;
    std::int32_t getMaxLine(ShadingAccess* access) override;
    std::int32_t getAccess(ShadingAccess* access) override;
    std::int32_t freeAccess(ShadingAccess* access) override;
    std::int32_t writeActLine(ShadingAccess* access, std::int32_t line) override;

  private:
    // Entries of one coefficient buffer, 8 or 16 bits each, in memory from Services::patternMemory whose
    // pattern is the reset value.
    class Buffer {
      public:
        bool allocated() const { return memory_ != nullptr; }
        void* data() const { return memory_ != nullptr ? memory_->data() : nullptr; }
        // The first call allocates (-2020 when that fails) with every entry value; later calls set every
        // entry back to it.
        void reset(const Services& services, std::size_t entries, std::uint32_t entryBits,
                   std::uint32_t value);
        std::uint32_t at(std::size_t i) const;
        void set(std::size_t i, std::uint32_t value);

      private:
        std::unique_ptr<platform::PatternMemory> memory_;
        bool wide_ = false;
    };
    struct PortState {
        Buffer offsets, gains;
        ParameterNode* normalisationNode = nullptr;
        std::size_t enableSlot, virtualTrashSlot, deadPixelSlot;
        std::size_t fileSlots[4];  // coefficient-file instances the layout uses
        std::size_t loadSlots[2];  // load instances the layout uses
    };
    struct Keys {
        CacheKey enable, apply, blackFile, grayFile, mode, normalisation, deadPixel, threshold;
    };
    struct Ids {
        std::int32_t normalisation;
    };
    struct Access;  // a record handed out and what the component knows of it

    std::int32_t setFileName(int port, CacheKey key, const char* path, bool throwOnError);
    void getText(int port, CacheKey key, void* value) const;
    Access* find(ShadingAccess* access) const;
    // The record's value at (x, channel) while acquired; null when the call is refused.
    ShadingLineRecord* lineRecord(ShadingAccess* access, std::int32_t x, std::int32_t channel) const;
    std::size_t entryCount() const;
    // One buffer as an even and an odd file named in fileSlots[2b], [2b + 1], then loadSlots[b] := 1.
    void uploadEvenOdd(int port, Buffer& buffer, std::size_t b);
    PortState& state(int port) { return ports_.at(static_cast<std::size_t>(port)); }
    const PortState& state(int port) const { return ports_.at(static_cast<std::size_t>(port)); }

    ShadingConfig config_;
    RegisterIo& registers_;
    Services services_;
    Keys keys_{};
    Ids ids_{};
    std::uint32_t entryMax_;
    std::vector<PortState> ports_;
    std::vector<std::unique_ptr<Access>> accesses_;
    std::vector<std::unique_ptr<ShadingLineRecord[]>> spareLines_;  // of freed records, for new ones
};

}  // namespace tarv::kit
