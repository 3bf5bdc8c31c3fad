#include "tarv/kit/components/register_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "role_registers.h"
#include "tarv/abi/errors.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;
using kit::RegisterRole;
using kit::ValueForm;

constexpr std::int32_t kSdkFailure = -4711;
constexpr int kPorts = 2;

// A width on a grid of 32, a rate read back from its register, a source for four LEDs, a module switch
// (instance 2 of its role) written as 1 or 0, and an event request that writes 2.
enum Row : int { Width, Rate, LedSource, Switch, Event };
constexpr std::int32_t kIds[] = {100, 400009, 400004, 200392, 400008};

constexpr kit::EnumerationEntry kLedModes[] = {{"Manual", 0, "FG_MANUAL"}, {"Counter", 1, "FG_COUNTER"}};
constexpr kit::EnumerationEntry kYesNo[] = {{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}};
constexpr kit::EnumerationEntry kApply[] = {{"Apply", 1, "FG_APPLY"}};

constexpr kit::RegisterParameterRow kRows[] = {
    kit::registerParameter(kIds[Width], kit::unsignedRange(32, 16384, 32), RegisterRole::TestWidth),
    {kIds[Rate], ValueForm::Double, 5, kit::doubleRange(0.5, 10.0), RegisterRole::DmaPerformanceFrameRate, 0,
     1, kit::WrittenValue::Value, 0, kit::RegisterGetter::Register},
    {kIds[LedSource], ValueForm::Int32, 2, kit::oneOf(kLedModes), RegisterRole::LedSource, 0, 4,
     kit::WrittenValue::Value, 0, kit::RegisterGetter::Cache},
    {kIds[Switch], ValueForm::Int32, 2, kit::oneOf(kYesNo), RegisterRole::RamEnable, 2, 1,
     kit::WrittenValue::OneIfOne, 0, kit::RegisterGetter::Cache},
    {kIds[Event], ValueForm::Int32, 2, kit::oneOf(kApply), RegisterRole::TestEventGenerator, 0, 1,
     kit::WrittenValue::Constant, 2, kit::RegisterGetter::Cache},
};
constexpr auto kDispatch = kit::registerParameterDispatch(kRows);
constexpr kit::CacheRow kCache[] = {
    {kIds[Width], CacheForm::Int32, 1, 1024},  {kIds[Rate], CacheForm::Double, 1, 100.0},
    {kIds[LedSource], CacheForm::Int32, 1, 0}, {kIds[Switch], CacheForm::Int32, 1, 1},
    {kIds[Event], CacheForm::Int32, 1, 1},
};

kit::ParameterValue valueOf(Row row, double value) {
    return kRows[row].form == ValueForm::Double
               ? kit::ParameterValue::ofDouble(value)
               : kit::ParameterValue::ofInt32(static_cast<std::int32_t>(value));
}

class RegisterParametersTest : public ::testing::Test {
  protected:
    RegisterParametersTest() : cache_(kCache, kPorts), registers_(list_) {
        list_.add(RegisterRole::TestWidth, kPorts);
        list_.add(RegisterRole::DmaPerformanceFrameRate, kPorts);
        list_.add(RegisterRole::LedSource, kPorts, 4);
        list_.add(RegisterRole::RamEnable, kPorts, 4);
        list_.add(RegisterRole::TestEventGenerator, kPorts);
        parameters_ = std::make_unique<kit::RegisterParameters>(context(kDispatch), config_);
    }

    kit::ComponentContext context(kit::Table<kit::DispatchRow> dispatch) {
        return kit::ComponentContext{list_.table(), registers_, cache_, kPorts, dispatch, {}};
    }

    // The code of a set on port 1 (thrown or returned, by the flag).
    std::int32_t set(Row row, double value, bool throwOnError = true) {
        const kit::SetCall call{1, row, valueOf(row, value), false, throwOnError};
        std::int32_t result = FG_OK;
        const std::int32_t thrown =
            thrownCode([&] { result = parameters_->set(Operation::RegisterParameter, call); });
        return thrown != FG_OK ? thrown : result;
    }
    template <class T>
    T get(Row row, int port = 1) {
        T value{};
        parameters_->get(Operation::RegisterParameter, {port, row, &value, false});
        return value;
    }

    RoleRegisterList list_;
    kit::ParameterCache cache_;
    RoleRecordingRegisters registers_;
    const kit::RegisterParametersConfig config_{kRows};
    std::unique_ptr<kit::RegisterParameters> parameters_;
};

// Catches a range judged as signed (negative values let in), the step judged before the range, a value off
// the step let through, NaN or an infinity reaching the register, and a value-only check that disagrees
// with the handler; a refused value is neither cached nor written.
TEST_F(RegisterParametersTest, ValueChecks) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        Row row;
        double value;
        std::int32_t code;
    } const cases[] = {
        {Width, 16, FG_ERR_VALUE_OUT_OF_RANGE},
        {Width, 16416, FG_ERR_VALUE_OUT_OF_RANGE},
        {Width, 48, FG_ERR_WIDTH_NOT_ALIGNED},
        {Width, -32, FG_ERR_VALUE_OUT_OF_RANGE},
        {Width, 16384, FG_OK},
        {Width, 32, FG_OK},
        {Rate, 0.4, FG_ERR_VALUE_OUT_OF_RANGE},
        {Rate, 10.5, FG_ERR_VALUE_OUT_OF_RANGE},
        {Rate, kNaN, FG_ERR_VALUE_OUT_OF_RANGE},
        {Rate, kInf, FG_ERR_VALUE_OUT_OF_RANGE},
        {Rate, -kInf, FG_ERR_VALUE_OUT_OF_RANGE},
        {Rate, 0.5, FG_OK},
        {Rate, 10.0, FG_OK},
        {LedSource, 2, FG_ERR_VALUE_OUT_OF_RANGE},
        {LedSource, -1, FG_ERR_VALUE_OUT_OF_RANGE},
        {LedSource, 1, FG_OK},
        {Switch, 2, FG_ERR_VALUE_OUT_OF_RANGE},
        {Event, 0, FG_ERR_VALUE_OUT_OF_RANGE},
        {Event, 2, FG_ERR_VALUE_OUT_OF_RANGE},
        {Event, 1, FG_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " value " << c.value);
        const kit::SetCall call{1, c.row, valueOf(c.row, c.value), false, false};
        EXPECT_EQ(parameters_->checkValue(Operation::RegisterParameter, call), c.code);
        if (c.code == FG_OK) continue;
        registers_.writes.clear();
        registers_.doubleWrites.clear();
        for (bool throwOnError : {true, false}) EXPECT_EQ(set(c.row, c.value, throwOnError), c.code);
        EXPECT_TRUE(registers_.writes.empty());
        EXPECT_TRUE(registers_.doubleWrites.empty());
    }
    EXPECT_EQ(get<std::int32_t>(Width), 1024);
    EXPECT_EQ(get<std::int32_t>(LedSource), 0);
}

// Catches a register of another port, role or instance written, the LEDs written out of order, a switch
// written as the raw value, the event's constant cached (or the value written), and a double written as
// 32 bits.
TEST_F(RegisterParametersTest, WritesTheRowsRegisters) {
    using W = RoleWrite;
    struct Case {
        Row row;
        double value;
        std::vector<RoleWrite> writes;
        std::int32_t cached;
    } const cases[] = {
        {Width, 2048, {W{RegisterRole::TestWidth, 1, 0, 2048}}, 2048},
        {LedSource,
         1,
         {W{RegisterRole::LedSource, 1, 0, 1}, W{RegisterRole::LedSource, 1, 1, 1},
          W{RegisterRole::LedSource, 1, 2, 1}, W{RegisterRole::LedSource, 1, 3, 1}},
         1},
        {Switch, 0, {W{RegisterRole::RamEnable, 1, 2, 0}}, 0},
        {Switch, 1, {W{RegisterRole::RamEnable, 1, 2, 1}}, 1},
        {Event, 1, {W{RegisterRole::TestEventGenerator, 1, 0, 2}}, 1},
        {Event, 1, {W{RegisterRole::TestEventGenerator, 1, 0, 2}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " value " << c.value);
        registers_.writes.clear();
        ASSERT_EQ(set(c.row, c.value), FG_OK);
        EXPECT_EQ(registers_.writes, c.writes);
        EXPECT_EQ(get<std::int32_t>(c.row), c.cached);
    }
    ASSERT_EQ(set(Rate, 2.5), FG_OK);
    EXPECT_TRUE(registers_.doubleWrites ==
                (std::vector<RoleDoubleWrite>{{RegisterRole::DmaPerformanceFrameRate, 1, 0, 2.5}}));
    // Port 0 kept its start values.
    EXPECT_EQ(get<std::int32_t>(Width, 0), 1024);
    EXPECT_EQ(get<std::int32_t>(LedSource, 0), 0);
}

// Catches a failed write that keeps the new value cached, a run of registers that goes on after the
// failure, and the registers before it rolled back (they keep the new value, as the hardware does).
TEST_F(RegisterParametersTest, FailureOnLedTwoEndsTheRun) {
    for (bool throwOnError : {true, false}) {
        SCOPED_TRACE(throwOnError);
        registers_.writes.clear();
        registers_.failWrite(2, kSdkFailure);
        EXPECT_EQ(set(LedSource, 1, throwOnError), kSdkFailure);
        EXPECT_EQ(registers_.writes, (std::vector<RoleWrite>{{RegisterRole::LedSource, 1, 0, 1},
                                                             {RegisterRole::LedSource, 1, 1, 1}}));
        EXPECT_EQ(get<std::int32_t>(LedSource), 0);
    }
    registers_.failWrite(0, kSdkFailure);
    EXPECT_EQ(set(Rate, 2.5), kSdkFailure);
    EXPECT_EQ(cache_.real(1, cache_.require(kIds[Rate], CacheForm::Double)), 100.0);
}

// Catches a register getter that answers the cache, reads another port's or row's register, or reads
// with another value type than the row's.
TEST_F(RegisterParametersTest, RegisterGetterReadsTheRegister) {
    ASSERT_EQ(set(Rate, 2.5), FG_OK);
    registers_.scriptDoubleRead(50.0);
    EXPECT_EQ(get<double>(Rate), 50.0);
    EXPECT_TRUE(registers_.doubleReads ==
                (std::vector<RoleDoubleWrite>{{RegisterRole::DmaPerformanceFrameRate, 1, 0, 50.0}}));
    EXPECT_EQ(cache_.real(1, cache_.require(kIds[Rate], CacheForm::Double)), 2.5);
}

// Catches rows wired to the wrong dispatch row, and a row whose form and value type disagree, let through
// until a call goes wrong: both are found when the component is made.
TEST_F(RegisterParametersTest, WiringFaultsShowWhenMade) {
    auto swapped = kDispatch;
    std::swap(swapped[0].instance, swapped[1].instance);
    EXPECT_THROW(kit::RegisterParameters(context(swapped), config_), std::logic_error);

    kit::RegisterParameterRow wrongType[] = {kRows[Width]};
    wrongType[0].valueType = 5;
    const kit::RegisterParametersConfig wrong{wrongType};
    EXPECT_THROW(kit::RegisterParameters(context(kDispatch), wrong), std::logic_error);
}

}  // namespace
}  // namespace tarv::test
