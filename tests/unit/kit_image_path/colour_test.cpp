#include <gtest/gtest.h>
#include <array>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "brelmont/definition.h"
#include "role_registers.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/components/bayer_phase.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/white_balance.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;
using Role = kit::RegisterRole;

constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400, kPeriod = 25110,
                       kSelect = 25111, kPixelFormat = 200368;
// The white-balance gains of red, green and blue (the colour is the instance).
constexpr std::int32_t kGainIds[] = {13000, 13030, 13010};
constexpr std::int32_t kSdkFailure = -4711;
constexpr std::int32_t kGR8 = 785, kRG8 = 801, kGB8 = 817, kBG8 = 833;

struct ColourSetup {
    std::string name;
    int ports;
    kit::BayerPhaseConfig bayer;
    std::int32_t nextDepthFormat;  // BayerGR8's neighbour of the next depth, which the camera does not take
};

std::ostream& operator<<(std::ostream& os, const ColourSetup& s) {
    return os << s.name;
}

std::vector<ColourSetup> colourSetups() {
    return {{"Bayer8TwoPorts", 2, {kit::bayerPixelFormats8, {}}, 786},
            {"Bayer10OnePortWithSelector", 1, {kit::bayerPixelFormats8And10, kit::bayerDepthWords10}, 787},
            {"Bayer12OnePortWithSelector", 1, {kit::bayerPixelFormats8To12, kit::bayerDepthWords12}, 788}};
}

// Brelmont's region with odd offsets allowed (alignment 1), so that both halves of the phase move.
kit::RegionOfInterestConfig oddRegion() {
    kit::RegionOfInterestConfig c = *brelmont::constants().regionOfInterest;
    c.widthMin = 1;
    c.alignment = 1;
    return c;
}

constexpr kit::CacheRow kCache[] = {
    {kWidth, CacheForm::Int32, 1, 1024},      {kHeight, CacheForm::Int32, 1, 1024},
    {kXOffset, CacheForm::Int32, 1, 0},       {kYOffset, CacheForm::Int32, 1, 0},
    {kPeriod, CacheForm::Int32, 1, 1},        {kSelect, CacheForm::Int32, 1, 0},
    {kPixelFormat, CacheForm::Int32, 1, 785}, {kGainIds[0], CacheForm::Double, 1, 1.0},
    {kGainIds[1], CacheForm::Double, 1, 1.0}, {kGainIds[2], CacheForm::Double, 1, 1.0},
};

std::vector<kit::DispatchRow> colourDispatch() {
    using R = kit::DispatchRoute;
    using V = kit::ValueForm;
    std::vector<kit::DispatchRow> rows = {
        {kWidth, V::Int32, R::Handler, R::Handler, Operation::RoiWidth, 0},
        {kHeight, V::Int32, R::Handler, R::Handler, Operation::RoiHeight, 0},
        {kXOffset, V::Int32, R::Handler, R::Handler, Operation::RoiXOffset, 0},
        {kYOffset, V::Int32, R::Handler, R::Handler, Operation::RoiYOffset, 0},
        {kPeriod, V::Int32, R::Handler, R::Handler, Operation::ImageSelectPeriod, 0},
        {kSelect, V::Int32, R::Handler, R::Handler, Operation::ImageSelect, 0},
        {kPixelFormat, V::Int32, R::Handler, R::Handler, Operation::PixelFormat, 0}};
    for (std::int8_t c = 0; c < 3; ++c)
        rows.push_back({kGainIds[c], V::Double, R::Handler, R::Handler, Operation::WhiteBalanceGain, c});
    return rows;
}

// A Bayer camera's image path: the region, the Bayer phase linked to it and the white balance, over roles
// of `ports` ports (the region's values on `buffers` DRAM buffers, the region stage where they take the
// region on a grid).
class ColourBench : protected RoleComponentBench {
  protected:
    ColourBench(int ports, const kit::RegionOfInterestConfig& region, const kit::BayerPhaseConfig& bayer)
        : RoleComponentBench(kCache, ports, colourDispatch()) {
        const auto buffers = static_cast<int>(region.frameBuffers);
        for (Role role : {Role::RoiWidth, Role::RoiHeight, Role::RoiXOffset, Role::RoiYOffset})
            list_.add(role, ports, buffers);
        for (Role role : {Role::ImageSelectPeriod, Role::ImageSelectPhase}) list_.add(role, ports);
        if (region.dramX.grid > 0) {
            for (Role role : {Role::RoiStageXLength, Role::RoiStageXOffset}) list_.add(role, ports);
        }
        list_.add(Role::BayerInit, ports, 2);
        if (bayer.depthWords.size() > 0) list_.add(Role::PixelDepthSelect, ports);
        list_.add(Role::WhiteBalanceCoefficient, ports, 3);
        const kit::ComponentContext made = context(ports);
        roi_ = std::make_unique<kit::RegionOfInterest>(made, region);
        bayer_ = std::make_unique<kit::BayerPhase>(made, bayer);
        whiteBalance_ = std::make_unique<kit::WhiteBalance>(made, kit::whiteBalanceGains4095());
    }

    // The code thrown with the throw flag set, or FG_OK.
    std::int32_t setOffset(int port, Operation op, std::uint32_t value) {
        return thrownCode([&] {
            roi_->set(op,
                      {port, 0, kit::ParameterValue::ofInt32(static_cast<std::int32_t>(value)), false, true});
        });
    }
    std::int32_t setFormat(int port, std::int32_t value) {
        return thrownCode([&] {
            bayer_->set(Operation::PixelFormat, {port, 0, kit::ParameterValue::ofInt32(value), false, true});
        });
    }
    std::int32_t format(int port) {
        std::int32_t value = -1;
        bayer_->get(Operation::PixelFormat, {port, 0, &value, false});
        return value;
    }
    std::int32_t cached(int port, std::int32_t id) {
        return cache_.int32(port, cache_.require(id, CacheForm::Int32));
    }
    // The two BayerInit writes of a phase, white-balance stage first.
    static std::vector<RoleWrite> phaseWrites(int port, std::uint32_t phase) {
        return {{Role::BayerInit, port, 0, phase}, {Role::BayerInit, port, 1, phase}};
    }

    std::unique_ptr<kit::RegionOfInterest> roi_;
    std::unique_ptr<kit::BayerPhase> bayer_;
    std::unique_ptr<kit::WhiteBalance> whiteBalance_;
};

class ColourTest : public ::testing::TestWithParam<ColourSetup>, protected ColourBench {
  protected:
    ColourTest() : ColourBench(GetParam().ports, oddRegion(), GetParam().bayer) {}

    int ports() const { return GetParam().ports; }
    bool selector() const { return GetParam().bayer.depthWords.size() > 0; }
    std::vector<RoleWrite> formatWrites(int port, std::uint32_t phase, std::uint32_t word) const {
        std::vector<RoleWrite> writes = phaseWrites(port, phase);
        if (selector()) writes.push_back({Role::PixelDepthSelect, port, 0, word});
        return writes;
    }
};

struct PhaseCase {
    std::int32_t format;
    std::uint32_t xOffset, yOffset;
    std::uint32_t phase;
};

// Catches a phase that ignores an offset's parity, swaps the x and y halves, or uses another format's
// pattern (RG8 2, GR8 3, GB8 0, BG8 1); every row is written to both stages of the port, white balance
// first.
TEST_P(ColourTest, FormatAndOffsetParityGiveThePhase) {
    const PhaseCase cases[] = {
        {kRG8, 0, 0, 2}, {kRG8, 1, 0, 3}, {kRG8, 1, 1, 1}, {kRG8, 0, 1, 0}, {kGR8, 0, 0, 3}, {kGR8, 1, 0, 2},
        {kGR8, 0, 1, 1}, {kGB8, 2, 0, 0}, {kGB8, 3, 0, 1}, {kGB8, 3, 5, 3}, {kBG8, 0, 0, 1}, {kBG8, 1, 1, 2},
    };
    for (int port = 0; port < ports(); ++port) {
        for (const PhaseCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.format) + " at " + std::to_string(c.xOffset) + ", " +
                         std::to_string(c.yOffset) + " port " + std::to_string(port));
            ASSERT_EQ(setOffset(port, Operation::RoiXOffset, c.xOffset), FG_OK);
            ASSERT_EQ(setOffset(port, Operation::RoiYOffset, c.yOffset), FG_OK);
            registers_.writes.clear();
            EXPECT_EQ(setFormat(port, c.format), FG_OK);
            EXPECT_EQ(registers_.writes, formatWrites(port, c.phase, 0));
            EXPECT_EQ(format(port), c.format);
        }
    }
}

// Catches an offset change that keeps the old phase, recomputes it from another pattern than the kept
// one (the start pattern 2 before any format), writes it before the offset or to another port.
TEST_P(ColourTest, OffsetsMoveThePhaseOfTheKeptPattern) {
    const int port = ports() - 1;
    // Before any format: pattern 2.
    ASSERT_EQ(setOffset(port, Operation::RoiYOffset, 1), FG_OK);
    std::vector<RoleWrite> expected{{Role::RoiYOffset, port, 0, 1}};
    for (const RoleWrite& w : phaseWrites(port, 0)) expected.push_back(w);
    EXPECT_EQ(registers_.writes, expected);

    ASSERT_EQ(setOffset(port, Operation::RoiYOffset, 0), FG_OK);
    ASSERT_EQ(setOffset(port, Operation::RoiXOffset, 2), FG_OK);
    ASSERT_EQ(setFormat(port, kGB8), FG_OK);
    registers_.writes.clear();
    ASSERT_EQ(setOffset(port, Operation::RoiXOffset, 3), FG_OK);
    expected = {{Role::RoiXOffset, port, 0, 3}};
    for (const RoleWrite& w : phaseWrites(port, 1)) expected.push_back(w);
    EXPECT_EQ(registers_.writes, expected);
    EXPECT_EQ(bayer_->pattern(port), 0);
    for (int other = 0; other < port; ++other)
        EXPECT_EQ(bayer_->pattern(other), kit::BayerPhase::kStartPattern);

    // Width and height do not move the phase.
    registers_.writes.clear();
    ASSERT_EQ(setOffset(port, Operation::RoiWidth, 17), FG_OK);
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::RoiWidth, port, 0, 17}}));

    // The post-tree start-up puts the start pattern back, writing nothing.
    registers_.writes.clear();
    bayer_->postTreeInit(port);
    EXPECT_TRUE(registers_.writes.empty());
    EXPECT_EQ(bayer_->pattern(port), kit::BayerPhase::kStartPattern);

    // A pattern outside 0..3 is written as it is.
    registers_.writes.clear();
    bayer_->writePhase(port, 7);
    EXPECT_EQ(registers_.writes, phaseWrites(port, 7));
}

// Catches a format accepted outside the camera's rows (another depth, a neighbour value) and a refusal
// that still caches or writes.
TEST_P(ColourTest, UnknownFormatsAreRefused) {
    for (std::int32_t value : {GetParam().nextDepthFormat, 0, 800, -785}) {
        registers_.writes.clear();
        EXPECT_EQ(setFormat(0, value), FG_ERR_VALUE_OUT_OF_RANGE) << value;
        EXPECT_EQ(
            bayer_->set(Operation::PixelFormat, {0, 0, kit::ParameterValue::ofInt32(value), false, false}),
            FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(bayer_->checkValue(Operation::PixelFormat,
                                     {0, 0, kit::ParameterValue::ofInt32(value), false, false}),
                  FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_TRUE(registers_.writes.empty());
        EXPECT_EQ(format(0), kGR8);
    }
}

// Catches a depth selector not written after the phase, or with another depth's word (8 bits 0, 10 bits 1,
// 12 bits 2), for every format of the camera in turn.
TEST_P(ColourTest, DepthSelectorFollowsThePhase) {
    if (!selector()) GTEST_SKIP() << "no depth selector";
    for (const kit::BayerPixelFormat& f : GetParam().bayer.pixelFormats) {
        registers_.writes.clear();
        ASSERT_EQ(setFormat(0, f.value), FG_OK);
        EXPECT_EQ(registers_.writes, formatWrites(0, static_cast<std::uint32_t>(f.pattern),
                                                  static_cast<std::uint32_t>(f.depth - 8) / 2))
            << f.value;
    }
}

// Catches a failed format write (either stage, or the selector) that keeps the new format or its
// pattern: a later offset change would then write the phase of a format not in effect.
TEST_P(ColourTest, FailedFormatPutsBackFormatAndPattern) {
    const int port = ports() - 1;
    ASSERT_EQ(setFormat(port, kGR8), FG_OK);
    const int writesOfAFormat = selector() ? 3 : 2;
    for (int failing = 0; failing < writesOfAFormat; ++failing) {
        SCOPED_TRACE("write " + std::to_string(failing) + " fails");
        registers_.writes.clear();
        registers_.failWrite(failing, kSdkFailure);
        EXPECT_EQ(setFormat(port, kRG8), kSdkFailure);
        EXPECT_EQ(registers_.writes.size(), static_cast<std::size_t>(failing));  // earlier writes stay
        EXPECT_EQ(format(port), kGR8);
        EXPECT_EQ(bayer_->pattern(port), 3);
        registers_.writes.clear();
        ASSERT_EQ(setOffset(port, Operation::RoiYOffset, 1), FG_OK);
        EXPECT_EQ(registers_.writes.back(), (RoleWrite{Role::BayerInit, port, 1, 1}));  // GR8's phase
        ASSERT_EQ(setOffset(port, Operation::RoiYOffset, 0), FG_OK);
    }
    // With the throw flag clear the code is returned.
    registers_.failWrite(1, kSdkFailure);
    EXPECT_EQ(
        bayer_->set(Operation::PixelFormat, {port, 0, kit::ParameterValue::ofInt32(kBG8), false, false}),
        kSdkFailure);
    EXPECT_EQ(format(port), kGR8);
}

// Catches a failed phase write after an offset that keeps the new offset cached, takes back the offset
// register written before it, or still moves the partner's limit.
TEST_P(ColourTest, FailedPhasePutsBackTheOffset) {
    const int port = ports() - 1;
    ASSERT_EQ(setFormat(port, kRG8), FG_OK);
    for (Operation op : {Operation::RoiXOffset, Operation::RoiYOffset}) {
        registers_.writes.clear();
        registers_.failWrite(2, kSdkFailure);  // the Bayer stage's write
        EXPECT_EQ(setOffset(port, op, 5), kSdkFailure);
        EXPECT_EQ(cached(port, op == Operation::RoiXOffset ? kXOffset : kYOffset), 0);
        ASSERT_EQ(registers_.writes.size(), 2u);
        EXPECT_EQ(registers_.writes[0].value, 5u);
        EXPECT_EQ(registers_.writes[1],
                  (RoleWrite{Role::BayerInit, port, 0, op == Operation::RoiXOffset ? 3u : 0u}));
    }
}

struct GainCase {
    double value;
    std::int32_t code;
};

// Catches gain bounds off by one step, NaN or infinities accepted (NaN fails every comparison), a gain
// written to another colour's or port's register or not as the double given, and a refusal that writes.
TEST_P(ColourTest, WhiteBalanceGains) {
    const GainCase cases[] = {
        {3.9990234375, FG_OK},
        {0.0, FG_OK},
        {1.5, FG_OK},
        {3.9990234376, FG_ERR_VALUE_OUT_OF_RANGE},
        {-0.0001, FG_ERR_VALUE_OUT_OF_RANGE},
        {std::nan(""), FG_ERR_VALUE_OUT_OF_RANGE},
        {std::numeric_limits<double>::infinity(), FG_ERR_VALUE_OUT_OF_RANGE},
    };
    for (int port = 0; port < ports(); ++port) {
        for (int colour = 0; colour < 3; ++colour) {
            for (const GainCase& c : cases) {
                SCOPED_TRACE("port " + std::to_string(port) + " colour " + std::to_string(colour) + " " +
                             std::to_string(c.value));
                registers_.doubleWrites.clear();
                double before = 0.0;
                whiteBalance_->get(Operation::WhiteBalanceGain, {port, colour, &before, false});
                const kit::SetCall call{port, colour, kit::ParameterValue::ofDouble(c.value), false, false};
                EXPECT_EQ(whiteBalance_->set(Operation::WhiteBalanceGain, call), c.code);
                EXPECT_EQ(whiteBalance_->checkValue(Operation::WhiteBalanceGain, call), c.code);
                double after = 0.0;
                whiteBalance_->get(Operation::WhiteBalanceGain, {port, colour, &after, false});
                if (c.code == FG_OK) {
                    EXPECT_EQ(registers_.doubleWrites,
                              (std::vector<RoleDoubleWrite>{
                                  {Role::WhiteBalanceCoefficient, port, colour, c.value}}));
                    EXPECT_EQ(after, c.value);
                } else {
                    EXPECT_TRUE(registers_.doubleWrites.empty());
                    EXPECT_EQ(after, before);
                }
            }
        }
    }
    EXPECT_TRUE(registers_.writes.empty()) << "white balance wrote a 32-bit register";
}

// Catches a failed coefficient write that keeps the new gain, and a code lost with the throw flag set.
TEST_P(ColourTest, FailedGainWritePutsBackTheGain) {
    const int port = ports() - 1;
    registers_.failWrite(0, kSdkFailure);
    EXPECT_EQ(thrownCode([&] { whiteBalance_->setGain(port, 2, 2.5, true); }), kSdkFailure);
    EXPECT_EQ(whiteBalance_->gain(port, 2), 1.0);
    EXPECT_EQ(whiteBalance_->setGain(port, 2, 2.5, true), FG_OK);
    EXPECT_EQ(whiteBalance_->gain(port, 2), 2.5);
}

// Catches a second region-offset listener silently replacing the first (one of them would stop
// following the offsets), and a listener left linked after it is gone.
TEST_P(ColourTest, OneOffsetListenerPerApplet) {
    EXPECT_THROW(kit::BayerPhase(context(ports()), GetParam().bayer), std::logic_error);
    bayer_.reset();
    EXPECT_EQ(links_.regionOffsets, nullptr);
    registers_.writes.clear();
    ASSERT_EQ(setOffset(0, Operation::RoiXOffset, 1), FG_OK);
    EXPECT_EQ(registers_.writes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cameras, ColourTest, ::testing::ValuesIn(colourSetups()),
                         [](const auto& info) { return info.param.name; });

// Catches the Bayer phase's formats and the tree's pixel-format enumeration drifting apart (a format the
// tree offers but the handler refuses, or the other way round).
TEST(BayerPixelFormats8, AgreeWithThePixelFormatEnumeration) {
    ASSERT_EQ(std::size(kit::bayerPixelFormats8), std::size(kit::pixelFormatBayer8Entries));
    for (std::size_t i = 0; i < std::size(kit::bayerPixelFormats8); ++i) {
        EXPECT_EQ(kit::bayerPixelFormats8[i].value, kit::pixelFormatBayer8Entries[i].value);
        EXPECT_EQ(kit::bayerPixelFormats8[i].depth, 8);
    }
}

// Catches a format whose pattern or depth disagrees with its value: bits 4 to 7 give the colour order (1 GR,
// 2 RG, 3 GB, 4 BG; patterns 3, 2, 0, 1), bits 0 to 3 the depth (1: 8 bits, 2: 10 bits, 3: 12 bits), bits 8
// to 15 the Bayer class 3; a format missing or out of order; and a depth whose selector word is not 0 for
// 8 bits, 1 for 10, 2 for 12.
TEST(BayerPixelFormatTables, FollowTheirValuesBits) {
    const std::int32_t patternOfOrder[] = {-1, 3, 2, 0, 1};
    const std::int32_t depthOfCode[] = {-1, 8, 10, 12};
    const struct {
        kit::Table<kit::BayerPixelFormat> formats;
        kit::Table<kit::PixelDepthWord> words;
        std::vector<std::int32_t> values;
    } tables[] = {
        {kit::bayerPixelFormats8And10, kit::bayerDepthWords10, {785, 786, 801, 802, 817, 818, 833, 834}},
        {kit::bayerPixelFormats8To12,
         kit::bayerDepthWords12,
         {785, 786, 787, 801, 802, 803, 817, 818, 819, 833, 834, 835}},
    };
    for (const auto& t : tables) {
        std::vector<std::int32_t> values;
        for (const kit::BayerPixelFormat& f : t.formats) {
            SCOPED_TRACE(f.value);
            values.push_back(f.value);
            EXPECT_EQ(f.value >> 8, 3);
            const std::int32_t order = (f.value >> 4) & 0xF, depthCode = f.value & 0xF;
            ASSERT_TRUE(order >= 1 && order <= 4);
            ASSERT_TRUE(depthCode >= 1 && depthCode <= 3);
            EXPECT_EQ(f.pattern, patternOfOrder[order]);
            EXPECT_EQ(f.depth, depthOfCode[depthCode]);
        }
        EXPECT_EQ(values, t.values);
        ASSERT_EQ(t.words.size(), t.values.size() / 4);
        for (std::size_t i = 0; i < t.words.size(); ++i) {
            EXPECT_EQ(t.words[i].depth, depthOfCode[i + 1]);
            EXPECT_EQ(t.words[i].word, i);
        }
    }
}

// The one-camera Bayer port on four links: two DRAM buffers on the 25-pixel grid cut to the region by the
// region stage, followed by the Bayer phase of the 8- and 10-bit formats with the depth selector.
class GridRegionBayerTest : public ::testing::Test, protected ColourBench {
  protected:
    GridRegionBayerTest()
        : ColourBench(1, kit::twoDramBufferRegionOfInterest(32, 16, 16368, {25, true}),
                      {kit::bayerPixelFormats8And10, kit::bayerDepthWords10}) {}
    std::int32_t set(Operation op, std::uint32_t value) { return setOffset(0, op, value); }
};

// Catches the stage or a buffer left out, lengths not on the 25-pixel grid, the stage's offset not the
// distance from the grid step, a phase written before the buffers or not at all after an offset, and the
// 10-bit switch not following the phase.
TEST_F(GridRegionBayerTest, OffsetsWriteStageBuffersThenPhase) {
    ASSERT_EQ(set(Operation::RoiWidth, 1024), FG_OK);
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::RoiStageXLength, 0, 0, 1024},
                                                         {Role::RoiWidth, 0, 0, 1025},
                                                         {Role::RoiWidth, 0, 1, 1025}}));
    registers_.writes.clear();
    ASSERT_EQ(set(Operation::RoiXOffset, 32), FG_OK);
    const std::vector<RoleWrite> x32 = {{Role::RoiWidth, 0, 0, 1050},     {Role::RoiWidth, 0, 1, 1050},
                                        {Role::RoiStageXOffset, 0, 0, 7}, {Role::RoiXOffset, 0, 0, 25},
                                        {Role::RoiXOffset, 0, 1, 25},     {Role::BayerInit, 0, 0, 2},
                                        {Role::BayerInit, 0, 1, 2}};  // the start pattern 2 before any format
    EXPECT_EQ(registers_.writes, x32);
    registers_.writes.clear();
    ASSERT_EQ(set(Operation::RoiXOffset, 16), FG_OK);
    EXPECT_EQ(registers_.writes[2], (RoleWrite{Role::RoiStageXOffset, 0, 0, 16}));
    EXPECT_EQ(registers_.writes[3], (RoleWrite{Role::RoiXOffset, 0, 0, 0}));
    EXPECT_EQ(registers_.writes[0].value, 1050u);

    registers_.writes.clear();
    ASSERT_EQ(setFormat(0, 786), FG_OK);  // BayerGR10
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::BayerInit, 0, 0, 3},
                                                         {Role::BayerInit, 0, 1, 3},
                                                         {Role::PixelDepthSelect, 0, 0, 1}}));
    registers_.writes.clear();
    ASSERT_EQ(set(Operation::RoiYOffset, 1), FG_OK);
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::RoiYOffset, 0, 0, 1},
                                                         {Role::RoiYOffset, 0, 1, 1},
                                                         {Role::BayerInit, 0, 0, 1},
                                                         {Role::BayerInit, 0, 1, 1}}));
    // The bounds of the four-link port: 32 .. 16368 - x in steps of 16.
    EXPECT_EQ(set(Operation::RoiXOffset, 0), FG_OK);
    EXPECT_EQ(set(Operation::RoiWidth, 24), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(set(Operation::RoiWidth, 40), FG_ERR_WIDTH_NOT_ALIGNED);
    EXPECT_EQ(set(Operation::RoiWidth, 16384), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(set(Operation::RoiWidth, 16368), FG_OK);
    EXPECT_EQ(set(Operation::RoiXOffset, 16), FG_ERR_VALUE_OUT_OF_RANGE);
}

// The one-camera Bayer port on two links: two DRAM buffers that take the region as it is (no region stage,
// no shading windows), followed by the Bayer phase of the 8-, 10- and 12-bit formats with the depth
// selector.
class TwoDramRegionBayerTest : public ::testing::Test, protected ColourBench {
  protected:
    TwoDramRegionBayerTest()
        : ColourBench(1, kit::twoDramBufferRegionOfInterest(32, 16, 16384, {}),
                      {kit::bayerPixelFormats8To12, kit::bayerDepthWords12}) {}
    std::int32_t set(Operation op, std::uint32_t value) { return setOffset(0, op, value); }
};

// Catches a stage register written without a grid, a buffer left out or given another value than the
// region's, a phase written before the buffers' offsets or not at all after one, the 12-bit word not
// following the phase, and bounds off by a step (32 .. 16384 - x in steps of 16, the bound before the step).
TEST_F(TwoDramRegionBayerTest, RegionGoesToBothBuffersThenThePhase) {
    ASSERT_EQ(set(Operation::RoiWidth, 1024), FG_OK);
    EXPECT_EQ(registers_.writes,
              (std::vector<RoleWrite>{{Role::RoiWidth, 0, 0, 1024}, {Role::RoiWidth, 0, 1, 1024}}));
    registers_.writes.clear();
    ASSERT_EQ(setFormat(0, 835), FG_OK);  // BayerBG12
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::BayerInit, 0, 0, 1},
                                                         {Role::BayerInit, 0, 1, 1},
                                                         {Role::PixelDepthSelect, 0, 0, 2}}));
    registers_.writes.clear();
    ASSERT_EQ(set(Operation::RoiXOffset, 32), FG_OK);
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::RoiXOffset, 0, 0, 32},
                                                         {Role::RoiXOffset, 0, 1, 32},
                                                         {Role::BayerInit, 0, 0, 1},
                                                         {Role::BayerInit, 0, 1, 1}}));
    registers_.writes.clear();
    ASSERT_EQ(set(Operation::RoiYOffset, 1), FG_OK);
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::RoiYOffset, 0, 0, 1},
                                                         {Role::RoiYOffset, 0, 1, 1},
                                                         {Role::BayerInit, 0, 0, 3},
                                                         {Role::BayerInit, 0, 1, 3}}));
    registers_.writes.clear();
    const struct {
        Operation op;
        std::uint32_t value;
        std::int32_t code;
    } bounds[] = {
        {Operation::RoiXOffset, 0, FG_OK},
        {Operation::RoiWidth, 31, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiWidth, 16392, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiWidth, 1000, FG_ERR_WIDTH_NOT_ALIGNED},
        {Operation::RoiWidth, 16384, FG_OK},
        {Operation::RoiXOffset, 16, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiWidth, 1024, FG_OK},
        {Operation::RoiXOffset, 8, FG_ERR_WIDTH_NOT_ALIGNED},
        {Operation::RoiXOffset, 15376, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiXOffset, 15360, FG_OK},
    };
    for (const auto& b : bounds) EXPECT_EQ(set(b.op, b.value), b.code) << b.value;
    EXPECT_EQ(cached(0, kWidth), 1024);
    EXPECT_EQ(cached(0, kXOffset), 15360);
}

// Catches a white balance that needs a Bayer stage or a region (the RGB line-scan applets have neither),
// or that finds its registers by anything but role and colour.
TEST(WhiteBalanceAlone, OnePortWithOnlyItsRegisters) {
    RoleRegisterList list;
    list.add(Role::WhiteBalanceCoefficient, 1, 3);
    RoleRecordingRegisters registers(list);
    const kit::CacheRow cache[] = {{kGainIds[0], CacheForm::Double, 1, 1.0},
                                   {kGainIds[1], CacheForm::Double, 1, 1.0},
                                   {kGainIds[2], CacheForm::Double, 1, 1.0}};
    kit::ParameterCache values(cache, 1);
    const std::vector<kit::DispatchRow> all = colourDispatch();
    const std::vector<kit::DispatchRow> gains(all.end() - 3, all.end());
    kit::WhiteBalance whiteBalance({list.table(), registers, values, 1, {gains.data(), gains.size()}, {}},
                                   kit::whiteBalanceGains4095());
    EXPECT_EQ(whiteBalance.setGain(0, 1, 0.5, true), FG_OK);
    EXPECT_EQ(whiteBalance.setGain(0, 0, 3.0, true), FG_OK);
    EXPECT_EQ(registers.doubleWrites,
              (std::vector<RoleDoubleWrite>{{Role::WhiteBalanceCoefficient, 0, 1, 0.5},
                                            {Role::WhiteBalanceCoefficient, 0, 0, 3.0}}));
    double green = 0.0;
    whiteBalance.get(Operation::WhiteBalanceGain, {0, 1, &green, false});
    EXPECT_EQ(green, 0.5);
    EXPECT_EQ(thrownCode([&] {
                  whiteBalance.get(Operation::WhiteBalanceGain, {1, 0, &green, false});
              }),
              FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(thrownCode([&] {
                  whiteBalance.get(Operation::WhiteBalanceGain, {0, 3, &green, false});
              }),
              FG_ERR_INVALID_PARAMETER);
}

// The cache (pixel format Mono8, the given output format) and dispatch rows of a one-port output format.
struct OutputFormatRows {
    static constexpr std::int32_t kPacketMode = 200369, kTimeout = 600, kFormat = 700, kAlignment = 4010;
    explicit OutputFormatRows(std::int32_t format)
        : cache{{{kPixelFormat, CacheForm::Int32, 1, 257},
                 {kPacketMode, CacheForm::Int32, 1, 0},
                 {kTimeout, CacheForm::Int32, 1, 1000000},
                 {kFormat, CacheForm::Int32, 1, static_cast<double>(format)},
                 {kAlignment, CacheForm::Int32, 1, 1}}},
          values(cache, 1) {}

    using R = kit::DispatchRoute;
    using V = kit::ValueForm;
    std::array<kit::CacheRow, 5> cache;
    kit::ParameterCache values;
    std::array<kit::DispatchRow, 5> dispatch{{
        {kPixelFormat, V::Int32, R::Handler, R::Handler, Operation::PixelFormat, 0},
        {kPacketMode, V::Int32, R::Handler, R::Handler, Operation::CxpTriggerPacketMode, 0},
        {kTimeout, V::Int32, R::Handler, R::Handler, Operation::Timeout, 0},
        {kFormat, V::Int32, R::Handler, R::Handler, Operation::Format, 0},
        {kAlignment, V::Int32, R::Handler, R::Handler, Operation::BitAlignment, 0},
    }};
};

// Catches an output format that still serves the pixel format where the Bayer phase does (the applet's
// component list would then decide by its order which of the two handles FG_PIXELFORMAT).
TEST(OutputFormatBesideBayerPhase, LeavesThePixelFormat) {
    RoleRegisterList list;
    list.add(Role::TxTriggerPacketMode, 1);
    RoleRecordingRegisters registers(list);
    OutputFormatRows rows(2);
    auto& values = rows.values;
    const kit::Table<kit::DispatchRow> dispatch = rows.dispatch;
    // Brelmont's output format without pixel formats of its own.
    kit::OutputFormatConfig config = *brelmont::constants().outputFormat;
    config.pixelFormats = {};
    kit::OutputFormat outputFormat({list.table(), registers, values, 1, dispatch, {}}, config);
    for (Operation op : outputFormat.operations()) EXPECT_NE(op, Operation::PixelFormat);
    EXPECT_EQ(outputFormat.operations().size(), 4u);
    const kit::SetCall call{0, 0, kit::ParameterValue::ofInt32(kGR8), false, false};
    EXPECT_EQ(outputFormat.set(Operation::PixelFormat, call), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(outputFormat.set(Operation::CxpTriggerPacketMode,
                               {0, 0, kit::ParameterValue::ofInt32(1), false, false}),
              FG_OK);
}

// Catches a colour output path written to fewer registers, in another order or with another format's
// row, a refused format that writes, and a failed register that keeps the new format cached (the registers
// written before it stay).
TEST(ColourOutputPaths, EachFormatWritesItsRowOfFourWords) {
    RoleRegisterList list;
    list.add(Role::TxTriggerPacketMode, 1);
    list.add(Role::OutputFormatSelect, 1, 4);
    list.add(Role::OutputBitAlignment, 1);
    RoleRecordingRegisters registers(list);
    OutputFormatRows rows(2);
    const kit::Table<kit::DispatchRow> dispatch = rows.dispatch;
    const kit::EnumerationEntry formats[] = {
        {"Color 24bit", 2, "FG_COL24"}, {"Color 30bit", 5, "FG_COL30"}, {"Color 48bit", 6, "FG_COL48"}};
    kit::OutputFormat outputFormat(
        {list.table(), registers, rows.values, 1, dispatch, {}},
        kit::colourOutputPaths(kit::cxpTriggerPacketModeEntries, formats, kit::bitAlignmentEntries));
    const auto set = [&](Operation op, std::int32_t value) {
        return outputFormat.set(op, {0, 0, kit::ParameterValue::ofInt32(value), false, false});
    };
    const auto format = [&] {
        std::int32_t value = -1;
        outputFormat.get(Operation::Format, {0, 0, &value, false});
        return value;
    };
    const struct {
        std::int32_t format;
        std::uint32_t words[4];
    } paths[] = {{5, {2, 1, 1, 0}}, {6, {0, 0, 1, 1}}, {2, {1, 1, 0, 1}}};
    for (const auto& path : paths) {
        registers.writes.clear();
        ASSERT_EQ(set(Operation::Format, path.format), FG_OK);
        std::vector<RoleWrite> expected;
        for (int k = 0; k < 4; ++k) expected.push_back({Role::OutputFormatSelect, 0, k, path.words[k]});
        EXPECT_EQ(registers.writes, expected) << path.format;
        EXPECT_EQ(format(), path.format);
    }
    registers.writes.clear();
    EXPECT_EQ(set(Operation::Format, 3), FG_ERR_VALUE_OUT_OF_RANGE);  // FG_GRAY
    EXPECT_TRUE(registers.writes.empty());
    registers.failWrite(2, kSdkFailure);
    EXPECT_EQ(set(Operation::Format, 6), kSdkFailure);
    EXPECT_EQ(registers.writes.size(), 2u);
    EXPECT_EQ(format(), 2);
    registers.writes.clear();
    ASSERT_EQ(set(Operation::BitAlignment, 0), FG_OK);
    EXPECT_EQ(registers.writes, (std::vector<RoleWrite>{{Role::OutputBitAlignment, 0, 0, 0}}));
    for (Operation op : outputFormat.operations()) EXPECT_NE(op, Operation::PixelFormat);

    // A row for every format, and between one and four registers.
    kit::OutputFormatConfig config =
        kit::colourOutputPaths(kit::cxpTriggerPacketModeEntries, formats, kit::bitAlignmentEntries);
    config.formatWordRows = {kit::colourOutputPathWords, 2};
    EXPECT_THROW(kit::OutputFormat({list.table(), registers, rows.values, 1, dispatch, {}}, config),
                 std::logic_error);
    config = kit::colourOutputPaths(kit::cxpTriggerPacketModeEntries, formats, kit::bitAlignmentEntries);
    config.formatRegisters = 5;
    EXPECT_THROW(kit::OutputFormat({list.table(), registers, rows.values, 1, dispatch, {}}, config),
                 std::logic_error);
}

// Catches an output format whose select words leave out a value of its enumeration: the value would reach
// the design as itself, so the configuration is refused when the component is made.
TEST(OutputFormatSelectWords, EveryValueNeedsItsWord) {
    RoleRegisterList list;
    list.add(Role::TxTriggerPacketMode, 1);
    list.add(Role::PixelDepthSelect, 1);
    list.add(Role::OutputFormatSelect, 1);
    RoleRecordingRegisters registers(list);
    OutputFormatRows rows(3);
    auto& values = rows.values;
    const kit::Table<kit::DispatchRow> dispatch = rows.dispatch;
    kit::OutputFormatConfig config = *brelmont::constants().outputFormat;  // Mono8, the 8-bit gray format
    const kit::ValueWord pixelWords[] = {{257, 4}};
    const kit::ValueWord otherFormat[] = {{21, 2}};
    config.pixelFormatWords = pixelWords;
    config.formatWords = otherFormat;
    EXPECT_THROW(kit::OutputFormat({list.table(), registers, values, 1, dispatch, {}}, config),
                 std::logic_error);
    const kit::ValueWord grayFormat[] = {{3, 1}};
    config.formatWords = grayFormat;
    kit::OutputFormat outputFormat({list.table(), registers, values, 1, dispatch, {}}, config);
    EXPECT_EQ(
        outputFormat.set(Operation::PixelFormat, {0, 0, kit::ParameterValue::ofInt32(257), false, false}),
        FG_OK);
    ASSERT_EQ(registers.writes.size(), 1u);
    EXPECT_EQ(registers.writes[0].role, Role::PixelDepthSelect);
    EXPECT_EQ(registers.writes[0].value, 4u);
}

// Catches the single-camera set's output format writing (or needing) select registers in the form whose
// design has none, formats other than the applet's FG_FORMAT table accepted, and the written form losing
// its select words or the alignment register.
TEST(OutputFormatOfTheSingleCameraSet, WrittenOrOnlyKept) {
    namespace area = kit::single_camera_area;
    constexpr std::int32_t kGray8 = 3, kGray10 = 21;
    struct Case {
        area::OutputSelect output;
        kit::EnumerationTable formats;
        std::vector<RoleWrite> writes;  // of FG_FORMAT 3, 21 and FG_BITALIGNMENT 0, in turn
    } const cases[] = {
        {area::OutputSelect::Kept, kit::grayFormatEntries, {}},
        {area::OutputSelect::Written,
         area::grayFormat10Entries,
         {{Role::OutputFormatSelect, 0, 0, 1},
          {Role::OutputFormatSelect, 0, 0, 2},
          {Role::OutputBitAlignment, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.output));
        RoleRegisterList list;
        list.add(Role::TxTriggerPacketMode, 1);
        if (c.output == area::OutputSelect::Written) {
            list.add(Role::OutputFormatSelect, 1);
            list.add(Role::OutputBitAlignment, 1);
        }
        RoleRecordingRegisters registers(list);
        OutputFormatRows rows(kGray8);
        std::array<kit::EnumerationTable, area::kEnumerationTableCount> tables =
            area::enumerationTables(kit::pixelFormatMono8Entries);
        tables[area::kFormatTable] = c.formats;
        area::Applet applet{};
        applet.tables.enumerations = tables;
        applet.output = c.output;
        kit::OutputFormat format({list.table(), registers, rows.values, 1, rows.dispatch, {}},
                                 area::outputFormatConfig(applet));
        const auto set = [&](Operation op, std::int32_t value) {
            return format.set(op, {0, 0, kit::ParameterValue::ofInt32(value), false, false});
        };
        EXPECT_EQ(set(Operation::PixelFormat, 257), FG_OK);
        EXPECT_EQ(set(Operation::Format, kGray8), FG_OK);
        EXPECT_EQ(set(Operation::Format, kGray10),
                  c.output == area::OutputSelect::Kept ? FG_ERR_VALUE_OUT_OF_RANGE : FG_OK);
        EXPECT_EQ(set(Operation::BitAlignment, 0), FG_OK);
        EXPECT_EQ(registers.writes, c.writes);
    }
}

}  // namespace
}  // namespace tarv::test
