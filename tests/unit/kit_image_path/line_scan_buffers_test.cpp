// The line-scan form of the region of interest and the fill level of the status values over several DRAM
// buffers per port, for the layouts the line-scan applets use (one buffer and two mirror memories in steps
// of 4; two buffers and four memories in steps of 16; three buffers), on a recording register double.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "region_bench.h"
#include "role_registers.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test {
namespace {

using namespace kit::fg;
using kit::CacheForm;
using kit::Operation;
using Role = kit::RegisterRole;

constexpr int kPorts = 2;
constexpr std::int32_t kSdkFailure = -4711;

kit::DispatchRow row(std::int32_t id, Operation operation) {
    return {id, kit::ValueForm::Int32, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler, operation,
            0};
}

// ---- region of interest -----------------------------------------------------------------------------------

constexpr kit::CacheRow kRegionCache[] = {
    {FG_WIDTH, CacheForm::Int32, 1, 1024},
    {FG_HEIGHT, CacheForm::Int32, 1, 1024},
    {FG_XOFFSET, CacheForm::Int32, 1, 0},
    {FG_YOFFSET, CacheForm::Int32, 1, 0},
    {FG_IMG_SELECT_PERIOD, CacheForm::Int32, 1, 1},
    {FG_IMG_SELECT, CacheForm::Int32, 1, 0},
    {FG_REVERSE_X, CacheForm::Int32, 1, 0},
    {FG_IMGTRIGGERMODE, CacheForm::Int32, 1, 0},
    {FG_IMGTRIGGER_ASYNC_HEIGHT, CacheForm::Int32, 1, 1024},
};

struct LineScanSetup {
    std::string name;
    kit::RegionOfInterestConfig config;
};

std::ostream& operator<<(std::ostream& os, const LineScanSetup& s) {
    return os << s.name;
}

std::vector<LineScanSetup> lineScanSetups() {
    return {
        {"OneBufferTwoMemories", kit::lineScanRegionOfInterest(8, 4, 1, 2)},
        {"TwoBuffersFourMemories", kit::lineScanRegionOfInterest(32, 16, 2, 4)},
        {"ThreeBuffersEightMemories", kit::lineScanRegionOfInterest(32, 16, 3, 8)},
    };
}

class LineScanRegionTest : public ::testing::TestWithParam<LineScanSetup>, protected RegionOfInterestBench {
  protected:
    LineScanRegionTest() : RegionOfInterestBench(kRegionCache, kPorts) {
        for (Role role : {Role::RoiWidth, Role::RoiHeight, Role::RoiXOffset})
            list_.add(role, kPorts, buffers());
        for (Role role : {Role::ImageSelectPeriod, Role::ImageSelectPhase, Role::LineMirrorWidthMinus1,
                          Role::MirrorEnable, Role::TriggerWindowYOffset, Role::TriggerWindowYLength,
                          Role::TriggerWindowImageHeight}) {
            list_.add(role, kPorts);
        }
        list_.add(Role::LineMirrorMemoryLength, kPorts, static_cast<int>(config().lineScan.mirrorMemories));
        dispatch_ = {row(FG_WIDTH, Operation::RoiWidth),
                     row(FG_HEIGHT, Operation::RoiHeight),
                     row(FG_XOFFSET, Operation::RoiXOffset),
                     row(FG_YOFFSET, Operation::RoiYOffset),
                     row(FG_IMG_SELECT_PERIOD, Operation::ImageSelectPeriod),
                     row(FG_IMG_SELECT, Operation::ImageSelect),
                     row(FG_REVERSE_X, Operation::ReverseX),
                     row(FG_IMGTRIGGERMODE, Operation::ImageTriggerMode),
                     row(FG_IMGTRIGGER_ASYNC_HEIGHT, Operation::ImageTriggerAsyncHeight)};
        make(config(), kPorts);
    }

    const kit::RegionOfInterestConfig& config() const { return GetParam().config; }
    int buffers() const { return static_cast<int>(config().lineScan.dramBuffers); }
    std::int32_t set(int port, Operation op, std::int32_t value) {
        kit::SetCall call{port, 0, {}, false, true};
        call.value.int32 = value;
        return thrownCode([&] { roi_->set(op, call); });
    }
    std::vector<RoleWrite> eachBuffer(Role role, int port, std::uint32_t value) const {
        std::vector<RoleWrite> writes;
        for (int b = 0; b < buffers(); ++b) writes.push_back({role, port, b, value});
        return writes;
    }
    static std::vector<RoleWrite> joined(std::vector<RoleWrite> a, const std::vector<RoleWrite>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// Catches a buffer or memory of the layout left out or written twice, memories sized by another step than
// the width's, and the x offset to the first buffer only.
TEST_P(LineScanRegionTest, WidthAndXOffsetGoToEveryBuffer) {
    const int port = kPorts - 1;
    const std::uint32_t words = 2048 / config().alignment;
    ASSERT_EQ(set(port, Operation::RoiWidth, 2048), FG_OK);
    std::vector<RoleWrite> expected = eachBuffer(Role::RoiWidth, port, 2048);
    for (int m = 0; m < static_cast<int>(config().lineScan.mirrorMemories); ++m)
        expected.push_back({Role::LineMirrorMemoryLength, port, m, words});
    expected.push_back({Role::LineMirrorWidthMinus1, port, 0, words - 1});
    EXPECT_EQ(registers_.writes, expected);
    EXPECT_EQ(maximum(port, FG_XOFFSET), 16384 - 2048);

    registers_.writes.clear();
    ASSERT_EQ(set(port, Operation::RoiXOffset, static_cast<std::int32_t>(config().alignment)), FG_OK);
    EXPECT_EQ(registers_.writes, eachBuffer(Role::RoiXOffset, port, config().alignment));
    EXPECT_EQ(maximum(port, FG_WIDTH), static_cast<std::int32_t>(16384 - config().alignment));
}

// Catches the window's lines not following the cached image trigger mode (or the other port's async
// height), a y offset written anywhere but the window, and height or y offset limiting each other.
TEST_P(LineScanRegionTest, HeightAndYOffsetFollowTheImageTriggerMode) {
    const int port = kPorts - 1;
    cached(port, FG_IMGTRIGGER_ASYNC_HEIGHT) = 500;
    cached(0, FG_IMGTRIGGER_ASYNC_HEIGHT) = 9;
    ASSERT_EQ(set(port, Operation::RoiYOffset, 16777216), FG_OK);
    struct Case {
        std::int32_t mode;
        std::uint32_t lines;
    } const cases[] = {{0, 700}, {2, 700}, {5, 700}, {6, 65535}, {8, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        cached(port, FG_IMGTRIGGERMODE) = c.mode;
        registers_.writes.clear();
        ASSERT_EQ(set(port, Operation::RoiHeight, 700), FG_OK);
        EXPECT_EQ(registers_.writes, joined(eachBuffer(Role::RoiHeight, port, 700),
                                            lineWindowWrites(port, c.lines, 16777216, 700)));
        registers_.writes.clear();
        ASSERT_EQ(set(port, Operation::RoiYOffset, 12), FG_OK);
        EXPECT_EQ(registers_.writes, lineWindowWrites(port, c.lines, 12, 700));
        ASSERT_EQ(set(port, Operation::RoiYOffset, 16777216), FG_OK);
    }
    ASSERT_EQ(set(port, Operation::RoiHeight, 65535), FG_OK);
    EXPECT_EQ(maximum(port, FG_YOFFSET), -1);
    EXPECT_EQ(maximum(port, FG_HEIGHT), -1);
}

// Catches an unknown image trigger mode or a failed window write that leaves the new height cached; the
// buffers written before the window keep the new height.
TEST_P(LineScanRegionTest, FailedWindowRestoresTheHeight) {
    const int port = kPorts - 1;
    cached(port, FG_IMGTRIGGERMODE) = 3;
    EXPECT_EQ(set(port, Operation::RoiHeight, 700), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cached(port, FG_HEIGHT), 1024);
    EXPECT_EQ(registers_.writes, eachBuffer(Role::RoiHeight, port, 700));

    cached(port, FG_IMGTRIGGERMODE) = 0;
    registers_.writes.clear();
    registers_.failWrite(1, kSdkFailure);  // the window's length
    EXPECT_EQ(set(port, Operation::RoiYOffset, 40), kSdkFailure);
    EXPECT_EQ(cached(port, FG_YOFFSET), 0);
    EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{Role::TriggerWindowYOffset, port, 0, 0}}));
}

// Catches the value-only checks of the configuration load bounding the y offset by the frame height, or
// mirroring by anything but FG_FALSE and FG_TRUE.
TEST_P(LineScanRegionTest, ValueChecksOfTheLineScanForm) {
    const auto check = [&](Operation op, std::int32_t value) {
        kit::SetCall call{0, 0, {}, false, true};
        call.value.int32 = value;
        return roi_->checkValue(op, call);
    };
    EXPECT_EQ(check(Operation::RoiYOffset, 16777216), FG_OK);
    EXPECT_EQ(check(Operation::RoiYOffset, 16777217), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(check(Operation::RoiHeight, 7), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(check(Operation::ReverseX, 1), FG_OK);
    EXPECT_EQ(check(Operation::ReverseX, 2), FG_ERR_VALUE_OUT_OF_RANGE);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LineScanRegionTest, ::testing::ValuesIn(lineScanSetups()),
                         [](const auto& info) { return info.param.name; });

// ---- fill level over several buffers ----------------------------------------------------------------------

// Answers scripted reads per slot (0 once a slot's script is used up) and keeps the order of the reads.
class ScriptedReads final : public FakeRegisterIo {
  public:
    void writeRegister(std::size_t, const void*, int, std::int32_t) override {
        ADD_FAILURE() << "nothing is written";
    }
    void readRegister(std::size_t slot, void* value, int, std::int32_t) override {
        slotsRead.push_back(slot);
        std::uint64_t word = 0;
        auto& script = scripts[slot];
        if (!script.empty()) {
            word = script.front();
            script.erase(script.begin());
        }
        std::memcpy(value, &word, sizeof word);
    }

    std::map<std::size_t, std::vector<std::uint64_t>> scripts;
    std::vector<std::size_t> slotsRead;
};

constexpr Role kBoardRoles[] = {Role::AppletUid,
                                Role::AppletBuildTime,
                                Role::FpgaDna,
                                Role::ChannelCurrent,
                                Role::ChannelVoltage,
                                Role::FpgaTemperature,
                                Role::FpgaVccInt,
                                Role::FpgaVccAux,
                                Role::BoardPower,
                                Role::CxpChipTemperature,
                                Role::RamChipTemperature,
                                Role::CxpPowerRegulatorTemperature,
                                Role::PowerRegulatorTemperature};

constexpr kit::DispatchRow kStatusDispatch[] = {{FG_DMASTATUS, kit::ValueForm::None,
                                                 kit::DispatchRoute::ReadOnly, kit::DispatchRoute::Handler,
                                                 Operation::DmaStatus, 0}};

class FillLevelTest : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    FillLevelTest() {
        for (Role role : kBoardRoles) list_.add(role, 1);
        list_.add(Role::OverflowOccurred, kPorts);
        list_.add(Role::BufferFillLevel, kPorts, static_cast<int>(GetParam()));
        const kit::ComponentContext context{list_.table(), registers_, cache_, kPorts, kStatusDispatch, {}};
        status_ =
            std::make_unique<kit::StatusValues>(context, kit::version3Status8Bit("Test.hap", GetParam()));
        context_ = std::make_unique<kit::ComponentContext>(context);
    }
    std::size_t slot(Role role, int port, int instance = 0) const {
        return context_->slotOf(role, port, instance);
    }
    // The overflow flag, then each buffer's level, as the next reads answer them.
    void script(int port, std::uint64_t overflow, const std::vector<std::uint64_t>& levels) {
        registers_.scripts[slot(Role::OverflowOccurred, port)].push_back(overflow);
        for (std::size_t b = 0; b < levels.size(); ++b)
            registers_.scripts[slot(Role::BufferFillLevel, port, static_cast<int>(b))].push_back(levels[b]);
    }

    RoleRegisterList list_;
    kit::ParameterCache cache_{{}, kPorts};
    ScriptedReads registers_;
    std::unique_ptr<kit::StatusValues> status_;
    std::unique_ptr<kit::ComponentContext> context_;
};

// Catches a level taken from the first or the last buffer instead of the fullest, levels compared as
// signed numbers, the buffers read out of order or before the overflow flag, and a buffer read while the
// flag says the path overflowed.
TEST_P(FillLevelTest, FullestBufferAfterTheOverflowFlag) {
    const std::uint32_t buffers = GetParam();
    const int port = kPorts - 1;
    for (std::uint32_t fullest = 0; fullest < buffers; ++fullest) {
        SCOPED_TRACE(fullest);
        std::vector<std::uint64_t> levels(buffers, 10);
        levels[fullest] = 60;
        script(port, 0, levels);
        registers_.slotsRead.clear();
        EXPECT_EQ(status_->fillLevel(port), 60u);
        std::vector<std::size_t> order{slot(Role::OverflowOccurred, port)};
        for (std::uint32_t b = 0; b < buffers; ++b)
            order.push_back(slot(Role::BufferFillLevel, port, static_cast<int>(b)));
        EXPECT_EQ(registers_.slotsRead, order);

        levels.assign(buffers, 5);
        levels[fullest] = 0xFFFFFFFFu;
        script(port, 0, levels);
        EXPECT_EQ(status_->fillLevel(port), 0xFFFFFFFFu);
    }
    script(port, 1, {});
    registers_.slotsRead.clear();
    EXPECT_EQ(status_->fillLevel(port), 100u);
    EXPECT_EQ(registers_.slotsRead, std::vector<std::size_t>{slot(Role::OverflowOccurred, port)});
}

// Catches an overflow flag wider than one bit counted only at 1 under the nonzero option, or counted at any
// nonzero value without it; the wide value is ORed into the status word as read.
TEST_P(FillLevelTest, OverflowWhenNonzero) {
    const int port = 0;
    std::vector<std::uint64_t> levels(GetParam(), 30);
    script(port, 2, levels);
    EXPECT_EQ(status_->fillLevel(port), 30u);
    kit::StatusValuesConfig config = kit::version3Status8Bit("Test.hap", GetParam());
    config.overflowWhenNonzero = true;
    const kit::StatusValues nonzero(*context_, config);
    script(port, 2, {});
    EXPECT_EQ(nonzero.fillLevel(port), 100u);
    script(port, 2, {});
    script(port, 2, {});
    EXPECT_EQ(nonzero.cameraStatusWord(port), 193u);
}

INSTANTIATE_TEST_SUITE_P(Buffers, FillLevelTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace tarv::test
