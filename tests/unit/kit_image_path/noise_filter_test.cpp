#include "tarv/kit/components/noise_filter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "role_registers.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;
using kit::RegisterRole;

constexpr std::int32_t kNoiseFilter = 110016;
constexpr std::int32_t kSdkFailure = -4711;
constexpr kit::CacheRow kCache[] = {{kNoiseFilter, CacheForm::Int32, 1, 0}};
constexpr kit::DispatchRow kDispatch[] = {{kNoiseFilter, kit::ValueForm::Int32, kit::DispatchRoute::Handler,
                                           kit::DispatchRoute::Handler, Operation::NoiseFilter, 0}};

// Parameterised by the port count: the two-camera applets and the single-camera shading applets.
class NoiseFilterTest : public ::testing::TestWithParam<int> {
  protected:
    NoiseFilterTest() : cache_(kCache, ports()), registers_(list_) {
        list_.add(RegisterRole::NoiseFilterSelect, ports());
        kit::NoiseFilterConfig config{};
        config.entries = kit::onOffEntries;
        filter_ = std::make_unique<kit::NoiseFilter>(
            kit::ComponentContext{list_.table(), registers_, cache_, ports(), kDispatch, {}}, config);
    }

    int ports() const { return GetParam(); }
    std::int32_t set(int port, std::int32_t value, bool throwOnError = true) {
        kit::SetCall call{port, 0, {}, false, throwOnError};
        call.value.int32 = value;
        std::int32_t result = FG_OK;
        const std::int32_t thrown = thrownCode([&] { result = filter_->set(Operation::NoiseFilter, call); });
        return thrown != FG_OK ? thrown : result;
    }
    std::int32_t get(int port) {
        std::int32_t value = -1;
        filter_->get(Operation::NoiseFilter, {port, 0, &value, false});
        return value;
    }

    RoleRegisterList list_;
    kit::ParameterCache cache_;
    RoleRecordingRegisters registers_;
    std::unique_ptr<kit::NoiseFilter> filter_;
};

// Catches a switch written to another port's register or with another value than the one given, and a
// port whose setting follows another's.
TEST_P(NoiseFilterTest, SwitchWritesThePortsSelectRegister) {
    for (int port = 0; port < ports(); ++port) {
        for (std::int32_t value : {1, 0, 1}) {
            registers_.writes.clear();
            ASSERT_EQ(set(port, value), FG_OK);
            EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{RegisterRole::NoiseFilterSelect, port, 0,
                                                                  static_cast<std::uint32_t>(value)}}));
            EXPECT_EQ(get(port), value);
        }
        for (int other = port + 1; other < ports(); ++other) EXPECT_EQ(get(other), 0);
    }
}

// Catches a value between or beyond the two rows accepted, cached or written, and a value-only check
// that disagrees with the handler.
TEST_P(NoiseFilterTest, OnlyOnAndOffAreAccepted) {
    const int port = ports() - 1;
    ASSERT_EQ(set(port, 1), FG_OK);
    registers_.writes.clear();
    for (std::int32_t bad : {2, -1, 256}) {
        EXPECT_EQ(set(port, bad), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(set(port, bad, false), FG_ERR_VALUE_OUT_OF_RANGE);
        kit::SetCall call{port, 0, {}, false, true};
        call.value.int32 = bad;
        EXPECT_EQ(filter_->checkValue(Operation::NoiseFilter, call), FG_ERR_VALUE_OUT_OF_RANGE);
    }
    EXPECT_EQ(get(port), 1);
    EXPECT_TRUE(registers_.writes.empty());
}

// Catches a failed write that keeps the new switch cached; the code is thrown or returned by the flag.
TEST_P(NoiseFilterTest, FailedWriteRestoresTheSwitch) {
    const int port = ports() - 1;
    for (bool throwOnError : {true, false}) {
        registers_.failWrite(0, kSdkFailure);
        EXPECT_EQ(set(port, 1, throwOnError), kSdkFailure);
        EXPECT_EQ(get(port), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PortCounts, NoiseFilterTest, ::testing::Values(2, 1),
                         [](const auto& info) { return std::to_string(info.param) + "Ports"; });

}  // namespace
}  // namespace tarv::test
