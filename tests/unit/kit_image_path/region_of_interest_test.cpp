#include "tarv/kit/components/region_of_interest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "brelmont/definition.h"
#ifdef TARV_KIT_TESTS_WITH_CINDARA
#include "cindara/definition.h"
#endif
#include "region_bench.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;
using kit::RegisterRole;
using Role = RegisterRole;

// FG ids of the region and the selector, in the component's order.
constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400, kPeriod = 25110,
                       kSelect = 25111;
constexpr Operation kOperations[] = {Operation::RoiWidth,          Operation::RoiHeight,
                                     Operation::RoiXOffset,        Operation::RoiYOffset,
                                     Operation::ImageSelectPeriod, Operation::ImageSelect};
constexpr std::int32_t kIds[] = {kWidth, kHeight, kXOffset, kYOffset, kPeriod, kSelect};
constexpr Role kValueRoles[] = {Role::RoiWidth,   Role::RoiHeight,         Role::RoiXOffset,
                                Role::RoiYOffset, Role::ImageSelectPeriod, Role::ImageSelectPhase};
constexpr Role kWindowRoles[] = {Role::ShadingWindowXLength, Role::ShadingWindowYLength,
                                 Role::ShadingWindowXOffset, Role::ShadingWindowYOffset,
                                 Role::ShadingWindowUpdateRoi};
constexpr std::int32_t kSdkFailure = -4711;

constexpr kit::CacheRow kCache[] = {
    {kWidth, CacheForm::Int32, 1, 1024}, {kHeight, CacheForm::Int32, 1, 1024},
    {kXOffset, CacheForm::Int32, 1, 0},  {kYOffset, CacheForm::Int32, 1, 0},
    {kPeriod, CacheForm::Int32, 1, 1},   {kSelect, CacheForm::Int32, 1, 0},
};

// The region of the single-camera shading applets: Cindara's (32 to 16384 pixels wide in 16-pixel steps,
// at least 2 lines) with two shading buffers of 16384 x 8192 pixels, x counted in units of 8.
constexpr kit::ShadingWindow kShadingBuffer{8, 16352, 8192, 8190};
constexpr kit::ShadingWindow kTwoWindows[] = {kShadingBuffer, kShadingBuffer};

kit::RegionOfInterestConfig twoCameraConfig(kit::Table<kit::ShadingWindow> windows) {
    kit::RegionOfInterestConfig c{};
    c.widthMin = 32;
    c.alignment = 16;
    c.xExtent = 16384;
    c.heightMin = 2;
    c.yExtent = 65535;
    c.periodMax = 256;
    c.shadingWindows = windows;
    return c;
}

struct Refusal {
    Operation operation;
    std::uint32_t value;
    std::int32_t code;
};

struct RoiSetup {
    std::string name;
    kit::RegionOfInterestConfig config;
    int ports;
    std::vector<Refusal> refusals;  // with the start values (1024 x 1024 at 0, 0)
};

std::ostream& operator<<(std::ostream& os, const RoiSetup& s) {
    return os << s.name;
}

std::vector<RoiSetup> setups() {
    const std::vector<Refusal> twoCamera = {
        {Operation::RoiWidth, 16, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiWidth, 40, FG_ERR_WIDTH_NOT_ALIGNED},
        {Operation::RoiWidth, 16400, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiHeight, 1, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiHeight, 65535, FG_OK},
        {Operation::RoiXOffset, 8, FG_ERR_WIDTH_NOT_ALIGNED},
        {Operation::RoiXOffset, 15376, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::RoiYOffset, 64512, FG_ERR_VALUE_OUT_OF_RANGE},
    };
    return {
        {"Brelmont",
         *brelmont::constants().regionOfInterest,
         4,
         {{Operation::RoiWidth, 8, FG_ERR_VALUE_OUT_OF_RANGE},
          {Operation::RoiWidth, 16, FG_OK},
          {Operation::RoiWidth, 1000, FG_ERR_WIDTH_NOT_ALIGNED},
          {Operation::RoiHeight, 0, FG_ERR_VALUE_OUT_OF_RANGE},
          {Operation::RoiHeight, 1, FG_OK},
          {Operation::RoiXOffset, 8, FG_ERR_WIDTH_NOT_ALIGNED},
          {Operation::RoiXOffset, 15376, FG_ERR_VALUE_OUT_OF_RANGE}}},
#ifdef TARV_KIT_TESTS_WITH_CINDARA
        {"Cindara", *cindara::constants().regionOfInterest, 2, twoCamera},
#endif
        {"TwoShadingWindows", twoCameraConfig(kTwoWindows), 1, twoCamera},
    };
}

class RegionOfInterestTest : public ::testing::TestWithParam<RoiSetup>, protected RegionOfInterestBench {
  protected:
    RegionOfInterestTest() : RegionOfInterestBench(kCache, ports()) {
        for (Role role : kValueRoles) list_.add(role, ports());
        for (Role role : kWindowRoles) list_.add(role, ports(), windows());
        for (std::size_t v = 0; v < std::size(kIds); ++v) {
            dispatch_.push_back({kIds[v], kit::ValueForm::Int32, kit::DispatchRoute::Handler,
                                 kit::DispatchRoute::Handler, kOperations[v], 0});
        }
        make(GetParam().config, ports());
    }

    int ports() const { return GetParam().ports; }
    int windows() const { return static_cast<int>(GetParam().config.shadingWindows.count); }
    // The code thrown, or else the code returned.
    std::int32_t set(int port, Operation op, std::uint32_t value, bool throwOnError = true) {
        std::int32_t result = FG_OK;
        const std::int32_t thrown =
            thrownCode([&] { result = roi_->set(op, callOf(port, value, throwOnError)); });
        return thrown != FG_OK ? thrown : result;
    }
    static kit::SetCall callOf(int port, std::uint32_t value, bool throwOnError) {
        kit::SetCall call{port, 0, {}, false, throwOnError};
        call.value.int32 = static_cast<std::int32_t>(value);
        return call;
    }
    std::int32_t get(int port, Operation op) {
        std::int32_t value = -1;
        roi_->get(op, {port, 0, &value, false});
        return value;
    }
};

Role roleOf(Operation op) {
    for (std::size_t v = 0; v < std::size(kOperations); ++v) {
        if (kOperations[v] == op) return kValueRoles[v];
    }
    return Role::Count;
}

// ---- shading windows ------------------------------------------------------------------------------------

struct Region {
    std::uint32_t width, height, xOffset, yOffset;
};

struct WindowCase {
    const char* name;
    Region start;
    Operation operation;
    std::uint32_t value;
    std::vector<std::pair<Role, std::uint32_t>> window;  // before UpdateRoi 1
};

// x lengths and offsets in units of 8; the y offset kept to the buffer's last two lines and the y length
// to what remains of the buffer below it, from the height and from the y offset alike.
const WindowCase kWindowCases[] = {
    {"WidthInUnitsOfEight",
     {512, 1024, 0, 0},
     Operation::RoiWidth,
     1024,
     {{Role::ShadingWindowXLength, 128}}},
    {"LastXOffset", {32, 1024, 0, 0}, Operation::RoiXOffset, 16352, {{Role::ShadingWindowXOffset, 2044}}},
    {"YOffsetBeyondTheBuffer",
     {1024, 1024, 0, 0},
     Operation::RoiYOffset,
     9000,
     {{Role::ShadingWindowYLength, 2}, {Role::ShadingWindowYOffset, 8190}}},
    {"YOffsetInsideTheBuffer",
     {1024, 1024, 0, 0},
     Operation::RoiYOffset,
     100,
     {{Role::ShadingWindowYLength, 1024}, {Role::ShadingWindowYOffset, 100}}},
    {"YLengthGrowsBackWithTheOffset",
     {1024, 1024, 0, 9000},
     Operation::RoiYOffset,
     0,
     {{Role::ShadingWindowYLength, 1024}, {Role::ShadingWindowYOffset, 0}}},
    {"HeightClippedAtTheBufferEnd",
     {1024, 1024, 0, 1000},
     Operation::RoiHeight,
     8000,
     {{Role::ShadingWindowYLength, 7192}}},
    {"HeightBelowAnOffsetBeyondTheBuffer",
     {1024, 1024, 0, 9000},
     Operation::RoiHeight,
     100,
     {{Role::ShadingWindowYLength, 2}}},
    {"TallestRegion", {1024, 1024, 0, 0}, Operation::RoiHeight, 65535, {{Role::ShadingWindowYLength, 8192}}},
};

// Catches window values in pixels instead of units, offsets not clamped to the buffer, a y length that
// wraps below an offset beyond the buffer or stays clipped after the offset drops, a window written
// before the buffer register or without UpdateRoi, a y offset written before every window's y length,
// another port's or window's registers, and windows written for an applet without them.
TEST_P(RegionOfInterestTest, EachRegionValueIsFollowedByItsWindows) {
    for (const WindowCase& c : kWindowCases) {
        for (int port = 0; port < ports(); ++port) {
            SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
            cached(port, kWidth) = static_cast<std::int32_t>(c.start.width);
            cached(port, kHeight) = static_cast<std::int32_t>(c.start.height);
            cached(port, kXOffset) = static_cast<std::int32_t>(c.start.xOffset);
            cached(port, kYOffset) = static_cast<std::int32_t>(c.start.yOffset);
            registers_.writes.clear();
            ASSERT_EQ(set(port, c.operation, c.value), FG_OK);
            std::vector<RoleWrite> expected{{roleOf(c.operation), port, 0, c.value}};
            // A y offset writes every window's y length before the windows' offsets.
            const bool lengthsFirst = c.operation == Operation::RoiYOffset;
            for (int w = 0; lengthsFirst && w < windows(); ++w)
                expected.push_back({c.window[0].first, port, w, c.window[0].second});
            for (int w = 0; w < windows(); ++w) {
                for (std::size_t k = lengthsFirst ? 1 : 0; k < c.window.size(); ++k)
                    expected.push_back({c.window[k].first, port, w, c.window[k].second});
                expected.push_back({Role::ShadingWindowUpdateRoi, port, w, 1});
            }
            EXPECT_EQ(registers_.writes, expected);
            EXPECT_EQ(get(port, c.operation), static_cast<std::int32_t>(c.value));
        }
    }
}

// Catches a failed window write that keeps the new value cached, skips the throw, runs the partner's
// limit updater, or takes back the buffer register written before it; with the throw flag clear the
// code is returned instead.
TEST_P(RegionOfInterestTest, FailedWindowWriteRestoresTheValue) {
    if (windows() == 0) GTEST_SKIP() << "no shading window";
    const int port = ports() - 1;
    for (bool throwOnError : {true, false}) {
        registers_.writes.clear();
        registers_.failWrite(1, kSdkFailure);
        EXPECT_EQ(set(port, Operation::RoiWidth, 2048, throwOnError), kSdkFailure);
        EXPECT_EQ(get(port, Operation::RoiWidth), 1024);
        EXPECT_EQ(maximum(port, kXOffset), -1);
        ASSERT_FALSE(registers_.writes.empty());
        EXPECT_EQ(registers_.writes.front(), (RoleWrite{Role::RoiWidth, port, 0, 2048}));
    }
}

// ---- limits -------------------------------------------------------------------------------------------

// Catches the applet's minima, alignment or extents not taken from its configuration, the alignment
// checked before the range, and a refusal that still caches or writes; the value-only check agrees with
// the handler where the partners leave room.
TEST_P(RegionOfInterestTest, RefusalsFollowTheConfiguration) {
    for (const Refusal& r : GetParam().refusals) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.operation)) + " " + std::to_string(r.value));
        const int port = ports() - 1;
        const std::int32_t before = get(port, r.operation);
        registers_.writes.clear();
        EXPECT_EQ(set(port, r.operation, r.value), r.code);
        if (r.code != FG_OK) {
            EXPECT_EQ(get(port, r.operation), before);
            EXPECT_TRUE(registers_.writes.empty());
        } else {
            EXPECT_EQ(get(port, r.operation), static_cast<std::int32_t>(r.value));
        }
        if (r.operation == Operation::RoiWidth || r.operation == Operation::RoiHeight) {
            EXPECT_EQ(roi_->checkValue(r.operation, callOf(port, r.value, true)), r.code);
        }
        // Put the start values back for the next row.
        for (std::size_t v = 0; v < std::size(kIds); ++v)
            cached(port, kIds[v]) = static_cast<std::int32_t>(kCache[v].start);
    }
}

// Catches a partner maximum written to another port, or an extent of the wrong axis.
TEST_P(RegionOfInterestTest, PartnerMaximaFollowOnTheirPortOnly) {
    const int port = ports() - 1;
    ASSERT_EQ(set(port, Operation::RoiXOffset, 4096), FG_OK);
    EXPECT_EQ(maximum(port, kWidth), 12288);
    ASSERT_EQ(set(port, Operation::RoiHeight, 8000), FG_OK);
    EXPECT_EQ(maximum(port, kYOffset), 57535);
    ASSERT_EQ(set(port, Operation::RoiWidth, 1024), FG_OK);
    EXPECT_EQ(maximum(port, kXOffset), 15360);
    ASSERT_EQ(set(port, Operation::RoiYOffset, 100), FG_OK);
    EXPECT_EQ(maximum(port, kHeight), 65435);
    for (int other = 0; other < port; ++other) {
        for (std::int32_t id : {kWidth, kHeight, kXOffset, kYOffset}) EXPECT_EQ(maximum(other, id), -1);
    }
}

// Catches a selector that compares with the partner before caching and forgets to restore, or accepts a
// phase equal to the period.
TEST_P(RegionOfInterestTest, SelectorCrossChecks) {
    const int port = ports() - 1;
    EXPECT_EQ(set(port, Operation::ImageSelect, 1), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(set(port, Operation::ImageSelectPeriod, 4), FG_OK);
    EXPECT_EQ(set(port, Operation::ImageSelect, 3), FG_OK);
    registers_.writes.clear();
    EXPECT_EQ(set(port, Operation::ImageSelectPeriod, 3), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(set(port, Operation::ImageSelect, 4), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(get(port, Operation::ImageSelectPeriod), 4);
    EXPECT_EQ(get(port, Operation::ImageSelect), 3);
    EXPECT_TRUE(registers_.writes.empty());
    EXPECT_EQ(set(port, Operation::ImageSelectPeriod, 257), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(set(port, Operation::ImageSelectPeriod, 256), FG_OK);
}

// ---- DRAM buffers and their x window -----------------------------------------------------------------

struct DramCase {
    const char* name;
    kit::DramXWindow dramX;
    Operation operation;
    std::uint32_t value;
    std::vector<RoleWrite> writes;  // port 0; the cache holds width 1024 at x offset 32 before the set
};

kit::RegionOfInterestConfig twoBuffers(kit::DramXWindow dramX) {
    kit::RegionOfInterestConfig c = twoCameraConfig({});
    c.xExtent = 16288;
    c.frameBuffers = 2;
    c.dramX = dramX;
    return c;
}

// Two buffers as they are (the 12-bit single-camera applet), on a 25-pixel grid with the x offset
// rewriting the lengths (the 10-bit one), and the rewrite alone.
const DramCase kDramCases[] = {
    {"AsTheyAreWidth",
     {},
     Operation::RoiWidth,
     1008,
     {{Role::RoiWidth, 0, 0, 1008}, {Role::RoiWidth, 0, 1, 1008}}},
    {"AsTheyAreXOffset",
     {},
     Operation::RoiXOffset,
     48,
     {{Role::RoiXOffset, 0, 0, 48}, {Role::RoiXOffset, 0, 1, 48}}},
    {"AsTheyAreYOffset",
     {},
     Operation::RoiYOffset,
     5,
     {{Role::RoiYOffset, 0, 0, 5}, {Role::RoiYOffset, 0, 1, 5}}},
    {"GridWidth",
     {25, true},
     Operation::RoiWidth,
     1024,
     {{Role::RoiStageXLength, 0, 0, 1024}, {Role::RoiWidth, 0, 0, 1050}, {Role::RoiWidth, 0, 1, 1050}}},
    {"GridXOffset",
     {25, true},
     Operation::RoiXOffset,
     48,
     {{Role::RoiWidth, 0, 0, 1050},
      {Role::RoiWidth, 0, 1, 1050},
      {Role::RoiStageXOffset, 0, 0, 23},
      {Role::RoiXOffset, 0, 0, 25},
      {Role::RoiXOffset, 0, 1, 25}}},
    {"GridStepXOffset",
     {25, true},
     Operation::RoiXOffset,
     400,
     {{Role::RoiWidth, 0, 0, 1025},
      {Role::RoiWidth, 0, 1, 1025},
      {Role::RoiStageXOffset, 0, 0, 0},
      {Role::RoiXOffset, 0, 0, 400},
      {Role::RoiXOffset, 0, 1, 400}}},
    {"RewriteAlone",
     {0, true},
     Operation::RoiXOffset,
     48,
     {{Role::RoiWidth, 0, 0, 1024},
      {Role::RoiWidth, 0, 1, 1024},
      {Role::RoiXOffset, 0, 0, 48},
      {Role::RoiXOffset, 0, 1, 48}}},
};

// Catches a value written to one buffer only, a length off the grid or not rounded up to whole steps,
// the stage written after the buffers or without a grid, an x offset that rewrites the lengths without
// being asked or keeps the old ones when asked, and a base that is not the grid step below the offset.
TEST(RegionOfInterestDramTest, EachBufferTakesTheRegionOnItsGrid) {
    for (const DramCase& c : kDramCases) {
        SCOPED_TRACE(c.name);
        RoleRegisterList list;
        for (Role role : {Role::RoiWidth, Role::RoiHeight, Role::RoiXOffset, Role::RoiYOffset})
            list.add(role, 1, 2);
        for (Role role : {Role::ImageSelectPeriod, Role::ImageSelectPhase, Role::RoiStageXLength,
                          Role::RoiStageXOffset}) {
            list.add(role, 1);
        }
        kit::ParameterCache cache(kCache, 1);
        RoleRecordingRegisters registers(list);
        std::vector<kit::DispatchRow> dispatch;
        for (std::size_t v = 0; v < std::size(kIds); ++v) {
            dispatch.push_back({kIds[v], kit::ValueForm::Int32, kit::DispatchRoute::Handler,
                                kit::DispatchRoute::Handler, kOperations[v], 0});
        }
        const kit::ComponentContext context{
            list.table(), registers, cache, 1, {dispatch.data(), dispatch.size()}, {}};
        kit::RegionOfInterest roi(context, twoBuffers(c.dramX));
        cache.int32(0, cache.require(kXOffset, CacheForm::Int32)) = 32;
        kit::SetCall call{0, 0, {}, false, true};
        call.value.int32 = static_cast<std::int32_t>(c.value);
        ASSERT_EQ(roi.set(c.operation, call), FG_OK);
        EXPECT_EQ(registers.writes, c.writes);
    }
}

// Catches a line-scan region accepted with an area-scan DRAM grid, and an area scan without a buffer.
TEST(RegionOfInterestDramTest, RefusesWindowsItCannotWrite) {
    RoleRegisterList list;
    kit::ParameterCache cache(kCache, 1);
    RoleRecordingRegisters registers(list);
    const kit::ComponentContext context{list.table(), registers, cache, 1, {}, {}};
    kit::RegionOfInterestConfig lineScan = kit::lineScanRegionOfInterest(32, 16, 2, 4);
    lineScan.dramX = {25, true};
    EXPECT_THROW(kit::RegionOfInterest(context, lineScan), std::invalid_argument);
    kit::RegionOfInterestConfig none = twoBuffers({});
    none.frameBuffers = 0;
    EXPECT_THROW(kit::RegionOfInterest(context, none), std::invalid_argument);
}

// ---- the single-camera set's region shapes -------------------------------------------------------------

// One set on port 0 of the single-camera region: its result and the writes it makes (none when refused).
struct ShapeStep {
    Operation operation;
    std::uint32_t value;
    std::int32_t code;
    std::vector<RoleWrite> writes;
};

// A value to both DRAM buffers.
std::vector<RoleWrite> toBuffers(Role role, std::uint32_t value) {
    return {{role, 0, 0, value}, {role, 0, 1, value}};
}

// A value to both shading windows, each followed by its UpdateRoi.
std::vector<RoleWrite> toWindows(Role role, std::uint32_t value) {
    return {{role, 0, 0, value},
            {Role::ShadingWindowUpdateRoi, 0, 0, 1},
            {role, 0, 1, value},
            {Role::ShadingWindowUpdateRoi, 0, 1, 1}};
}

std::vector<RoleWrite> operator+(std::vector<RoleWrite> a, const std::vector<RoleWrite>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A y offset: both buffers, both windows' y lengths, then each window's offset with its UpdateRoi.
std::vector<RoleWrite> yOffsetSteps(std::uint32_t y, std::uint32_t length, std::uint32_t offset) {
    return toBuffers(Role::RoiYOffset, y) +
           std::vector<RoleWrite>{{Role::ShadingWindowYLength, 0, 0, length},
                                  {Role::ShadingWindowYLength, 0, 1, length}} +
           toWindows(Role::ShadingWindowYOffset, offset);
}

struct ShapeSetup {
    std::string name;
    kit::single_camera_area::RegionShape shape;
    std::vector<ShapeStep> steps;  // in turn, from 1024 x 1024 at 0, 0
};

std::ostream& operator<<(std::ostream& os, const ShapeSetup& s) {
    return os << s.name;
}

std::vector<ShapeSetup> shapeSetups() {
    using O = Operation;
    constexpr std::int32_t kRange = FG_ERR_VALUE_OUT_OF_RANGE, kAligned = FG_ERR_WIDTH_NOT_ALIGNED;
    return {
        // From 32 pixels in steps of 16, windows in units of 8 up to x 16352.
        {"Width32Step16Unit8",
         {32, 16, 8},
         {{O::RoiWidth, 16, kRange, {}},
          {O::RoiWidth, 40, kAligned, {}},
          {O::RoiWidth, 32, FG_OK, toBuffers(Role::RoiWidth, 32) + toWindows(Role::ShadingWindowXLength, 4)},
          {O::RoiXOffset, 16352, FG_OK,
           toBuffers(Role::RoiXOffset, 16352) + toWindows(Role::ShadingWindowXOffset, 2044)}}},
        // From 64 pixels in steps of 32, windows in units of 16 up to x 16320.
        {"Width64Step32Unit16",
         {64, 32, 16},
         {{O::RoiWidth, 1040, kAligned, {}},
          {O::RoiWidth, 32, kRange, {}},
          {O::RoiWidth, 1056, FG_OK,
           toBuffers(Role::RoiWidth, 1056) + toWindows(Role::ShadingWindowXLength, 66)},
          {O::RoiWidth, 1024, FG_OK,
           toBuffers(Role::RoiWidth, 1024) + toWindows(Role::ShadingWindowXLength, 64)},
          {O::RoiXOffset, 15376, kRange, {}},
          {O::RoiXOffset, 16, kAligned, {}},
          {O::RoiXOffset, 15360, FG_OK,
           toBuffers(Role::RoiXOffset, 15360) + toWindows(Role::ShadingWindowXOffset, 960)},
          {O::RoiWidth, 64, FG_OK, toBuffers(Role::RoiWidth, 64) + toWindows(Role::ShadingWindowXLength, 4)},
          {O::RoiXOffset, 16320, FG_OK,
           toBuffers(Role::RoiXOffset, 16320) + toWindows(Role::ShadingWindowXOffset, 1020)},
          {O::RoiWidth, 96, kRange, {}},
          {O::RoiXOffset, 0, FG_OK,
           toBuffers(Role::RoiXOffset, 0) + toWindows(Role::ShadingWindowXOffset, 0)},
          {O::RoiWidth, 16384, FG_OK,
           toBuffers(Role::RoiWidth, 16384) + toWindows(Role::ShadingWindowXLength, 1024)},
          {O::RoiYOffset, 8000, FG_OK, yOffsetSteps(8000, 192, 8000)},
          {O::RoiYOffset, 9000, FG_OK, yOffsetSteps(9000, 2, 8190)},
          {O::RoiHeight, 1024, FG_OK,
           toBuffers(Role::RoiHeight, 1024) + toWindows(Role::ShadingWindowYLength, 2)},
          {O::RoiYOffset, 0, FG_OK, yOffsetSteps(0, 1024, 0)},
          {O::RoiHeight, 1, kRange, {}}}},
    };
}

class SingleCameraShapeTest : public ::testing::TestWithParam<ShapeSetup>, protected RegionOfInterestBench {
  protected:
    SingleCameraShapeTest() : RegionOfInterestBench(kCache, 1) {
        for (Role role : {Role::RoiWidth, Role::RoiHeight, Role::RoiXOffset, Role::RoiYOffset})
            list_.add(role, 1, 2);
        for (Role role : {Role::ImageSelectPeriod, Role::ImageSelectPhase}) list_.add(role, 1);
        for (Role role : kWindowRoles) list_.add(role, 1, 2);
        for (std::size_t v = 0; v < std::size(kIds); ++v) {
            dispatch_.push_back({kIds[v], kit::ValueForm::Int32, kit::DispatchRoute::Handler,
                                 kit::DispatchRoute::Handler, kOperations[v], 0});
        }
        applet_.regionXExtent = 16384;
        applet_.region = GetParam().shape;
        windows_ = kit::single_camera_area::shadingBufferWindows(applet_.region);
        make(kit::single_camera_area::regionOfInterestConfig(applet_, windows_), 1);
    }

    kit::single_camera_area::Applet applet_{};
    kit::single_camera_area::ShadingBufferWindows windows_{};
};

// Catches a smallest width, step or window unit not taken from the applet's shape, a window x offset kept
// to another place than the last one of the smallest region, a y length left clipped after the offset
// drops, and a refusal that writes.
TEST_P(SingleCameraShapeTest, StepsWindowUnitsAndOffsetClamp) {
    for (const ShapeStep& step : GetParam().steps) {
        SCOPED_TRACE(std::to_string(static_cast<int>(step.operation)) + " " + std::to_string(step.value));
        registers_.writes.clear();
        kit::SetCall call{0, 0, {}, false, true};
        call.value.int32 = static_cast<std::int32_t>(step.value);
        EXPECT_EQ(thrownCode([&] { roi_->set(step.operation, call); }), step.code);
        EXPECT_EQ(registers_.writes, step.writes);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SingleCameraShapeTest, ::testing::ValuesIn(shapeSetups()),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Applets, RegionOfInterestTest, ::testing::ValuesIn(setups()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarv::test
