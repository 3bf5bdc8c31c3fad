// The pixel format of a Bayer camera and the Bayer phase of its port: which of the four 2 x 2 colour
// arrangements the first pixel of the region of interest has. The pixel format names the camera's
// arrangement at the sensor's pixel (0, 0), its pattern code 0..3; the parity of the region's x and y
// offsets moves it: phase = pattern XOR (x & 1) XOR ((y & 1) << 1) (a pattern outside 0..3 is written as
// it is). The two stages that need the phase get it in their BayerInit register (role BayerInit), the
// white-balance stage's (instance 0) first, then the Bayer stage's (instance 1); the first failed write
// ends it. Where the camera path takes several pixel depths, the selector word of the format's depth
// follows the phase (role PixelDepthSelect).
//
// The component serves the pixel format: a value not among its rows is refused (-6000); the pattern of
// the format is kept per port (2 until the first format), and a failed write puts back the format and
// the pattern, so that a later offset change writes the phase of the format in effect. It follows the
// region's offsets as the applet's region-offset listener: the kept pattern with the new parity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"

namespace tarv::kit {

// One pixel format of the camera: its FG_PIXELFORMAT value, the pattern code of its colour order and
// its pixel depth.
struct BayerPixelFormat {
    std::int32_t value;
    std::int32_t pattern;
    std::int32_t depth;
};

// The selector word of a pixel depth.
struct PixelDepthWord {
    std::int32_t depth;
    std::uint32_t word;
};

struct BayerPhaseConfig {
    Table<BayerPixelFormat> pixelFormats;  // scanned in this order
    Table<PixelDepthWord> depthWords;      // none: the camera path has no depth selector
};

// The 8-bit Bayer formats: BayerGR8 785 (pattern 3), BayerRG8 801 (2), BayerGB8 817 (0), BayerBG8 833 (1).
extern const BayerPixelFormat bayerPixelFormats8[4];
// The 8- and 10-bit Bayer formats of a camera path that takes either depth: each order's 8-bit format, then
// its 10-bit one (BayerGR8 785, BayerGR10 786, RG 801/802, GB 817/818, BG 833/834).
extern const BayerPixelFormat bayerPixelFormats8And10[8];
// The camera path's depth selector for those: 0 for 8 bits, 1 for 10 bits.
extern const PixelDepthWord bayerDepthWords10[2];
// The 8-, 10- and 12-bit Bayer formats of a camera path that takes any of the three depths: each order's
// 8-, 10- and 12-bit format in turn (BayerGR8 785, BayerGR10 786, BayerGR12 787, RG 801..803, GB 817..819,
// BG 833..835).
extern const BayerPixelFormat bayerPixelFormats8To12[12];
// The camera path's depth selector for those: 0 for 8 bits, 1 for 10 bits, 2 for 12 bits.
extern const PixelDepthWord bayerDepthWords12[3];

class BayerPhase final : public BoundComponent<BayerPhase>, public RegionOffsetListener {
  public:
    // The pattern of every port before its first pixel format.
    static constexpr std::int32_t kStartPattern = 2;

    // Registers itself as the applet's region-offset listener; std::logic_error when the applet has one
    // already or its tables lack a register, std::invalid_argument for a format whose depth has no word.
    BayerPhase(const ComponentContext& context, const BayerPhaseConfig& config);
    ~BayerPhase() override;
    BayerPhase(const BayerPhase&) = delete;
    BayerPhase& operator=(const BayerPhase&) = delete;

    static Table<Row> operationRows();

    std::int32_t setPixelFormat(int port, std::int32_t value, bool throwOnError);
    void regionOffsetChanged(int port) override;
    // The post-tree start-up's step, before the trigger's: the port's pattern is the start pattern until
    // the defaults give the first pixel format. Writes nothing.
    void postTreeInit(int port) override;

    // The phase of a pattern at the offsets' parities.
    static std::uint32_t phaseOf(std::int32_t pattern, std::uint32_t xOffset, std::uint32_t yOffset);
    // Keeps the pattern and writes its phase at the port's cached offsets; throws the SDK's code.
    void writePhase(int port, std::int32_t pattern);
    std::int32_t pattern(int port) const { return patterns_.at(static_cast<std::size_t>(port)); }

  private:
    const BayerPixelFormat* formatOf(std::int32_t value) const;
    std::uint32_t wordOf(std::int32_t depth) const;

    RegisterIo& io_;
    ComponentLinks* links_;
    BayerPhaseConfig config_;
    CacheKey pixelFormat_, xOffset_, yOffset_;
    std::vector<std::size_t> whiteBalanceInit_, bayerInit_, depthSelect_;  // per port
    std::vector<std::int32_t> patterns_;                                   // per port
};

}  // namespace tarv::kit
