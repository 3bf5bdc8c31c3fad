// Slots 8 and 9 end to end: the id ranges and the raw register widths.
#include "minimal_applet.h"
#include "minimal_fixture.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"

using core_test::Applet;
using core_test::MinimalAppletTest;
using core_test::ScopedEnvironment;
using core_test::sdk;

namespace {

enum class Road { Sdk, Raw, Dispatcher };

// Raw registers of the minimal applet's image.
constexpr std::uint32_t kNarrowRegister = 5;  // 32 bits
constexpr std::uint32_t kWideRegister = 6;    // 33 bits

class ParameterAccess : public MinimalAppletTest {
  protected:
    Applet* startWithDirectAccess(bool on) {
        ScopedEnvironment dra(minimal::kDirectAccessVariable,
                              on ? std::optional<std::string>("1") : std::nullopt);
        return start();
    }
    std::vector<TarvHwSimCall> rawCalls() const {
        std::vector<TarvHwSimCall> calls;
        for (std::int32_t i = 0; i < tarv_hw_sim_log_size(); ++i) {
            TarvHwSimCall call{};
            if (tarv_hw_sim_log_entry(i, &call) == 0) calls.push_back(call);
        }
        return calls;
    }
};

}  // namespace

// Catches off-by-one range boundaries, raw access while the switch is off, and the wrong offsets.
TEST_F(ParameterAccess, IdRangesChooseTheRoad) {
    struct Row {
        std::int32_t id;
        bool directAccess;
        Road road;
        std::int32_t target;  // SDK id or register number
    };
    const Row rows[] = {
        {2000001, false, Road::Sdk, 1},       {2000001, true, Road::Sdk, 1},
        {2000000, true, Road::Raw, 1000000},  {2000000, false, Road::Dispatcher, 0},
        {1000001, true, Road::Raw, 1},        {1000001, false, Road::Dispatcher, 0},
        {1000000, true, Road::Dispatcher, 0}, {1000000, false, Road::Dispatcher, 0},
        {-5, true, Road::Dispatcher, 0},
    };
    for (bool on : {false, true}) {
        Applet* h = startWithDirectAccess(on);
        ASSERT_NE(h, nullptr);
        for (const Row& row : rows) {
            if (row.directAccess != on) continue;
            sdk().reset();
            tarv_hw_sim_reset();
            const std::int32_t result = h->set(row.id, 7);
            const auto sdkSets = sdk().calls(PELCORE5_FN_SET_PARAMETER_WITH_TYPE);
            const auto raw = rawCalls();
            const std::string what = std::to_string(row.id) + (on ? " with" : " without") + " direct access";
            switch (row.road) {
                case Road::Sdk:
                    ASSERT_EQ(sdkSets.size(), 1u) << what;
                    EXPECT_EQ(sdkSets[0].id, row.target) << what;
                    EXPECT_TRUE(raw.empty()) << what;
                    break;
                case Road::Raw:
                    ASSERT_EQ(raw.size(), 1u) << what;
                    EXPECT_EQ(raw[0].registerNumber, static_cast<std::uint32_t>(row.target)) << what;
                    EXPECT_EQ(raw[0].operation, TARV_HW_SIM_WRITE) << what;
                    EXPECT_TRUE(sdkSets.empty()) << what;
                    break;
                case Road::Dispatcher:
                    EXPECT_EQ(result, FG_ERR_INVALID_PARAMETER)
                        << what;  // not an id the minimal applet knows
                    EXPECT_TRUE(raw.empty()) << what;
                    EXPECT_TRUE(sdkSets.empty()) << what;
                    break;
            }
            EXPECT_EQ(h->lastErrorNumber(), result) << what;
        }
    }
}

// Catches a design-parameter value not reaching the SDK's register, or a read not coming back.
TEST_F(ParameterAccess, DesignParametersGoToTheSdkRegister) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    const std::int32_t id = 2000000 + PELCORE5_SIM_DESIGN_ID_BASE + 1;  // the image's first register
    EXPECT_EQ(h->set(id, 1234, 1), 0);
    std::uint32_t back = 0;
    EXPECT_EQ(h->get(id, &back, 1), 0);
    EXPECT_EQ(back, 1234u);
    const auto sets = sdk().calls(PELCORE5_FN_SET_PARAMETER_WITH_TYPE);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].name, "Device1_Process0_Narrow_Value");
    EXPECT_EQ(sets[0].dma, 1);
}

// Catches the width rule of raw access: a 33-bit register takes and gives 64 bits, a 32-bit one 32.
TEST_F(ParameterAccess, RawRegisterWidthDecidesHowManyBits) {
    Applet* h = startWithDirectAccess(true);
    ASSERT_NE(h, nullptr);
    const std::uint64_t value = 0x123456789u;
    EXPECT_EQ(h->set(1000000 + kWideRegister, value), 0);
    EXPECT_EQ(h->set(1000000 + kNarrowRegister, value), 0);
    std::uint64_t stored = 0;
    ASSERT_EQ(tarv_hw_sim_peek(board(), kWideRegister, &stored), 0);
    EXPECT_EQ(stored, 0x123456789u);
    ASSERT_EQ(tarv_hw_sim_peek(board(), kNarrowRegister, &stored), 0);
    EXPECT_EQ(stored, 0x23456789u);

    ASSERT_EQ(tarv_hw_sim_poke(board(), kNarrowRegister, 0x1000000002u), 0);
    std::uint64_t read = 0xFFFFFFFF00000000u;
    EXPECT_EQ(h->getParameterWithType(1000000 + kNarrowRegister, &read, 0, FG_PARAM_TYPE_UINT32_T), 0);
    EXPECT_EQ(read, 0xFFFFFFFF00000002u);  // low 32 bits written, the caller's upper half kept
    read = 0;
    EXPECT_EQ(h->getParameterWithType(1000000 + kWideRegister, &read, 0, FG_PARAM_TYPE_UINT32_T), 0);
    EXPECT_EQ(read, 0x123456789u);
}

// Catches a failed raw read writing the caller's value, or its code not reaching result and last error.
TEST_F(ParameterAccess, FailedRawReadLeavesTheValueUntouched) {
    Applet* h = startWithDirectAccess(true);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(tarv_hw_sim_fail(TARV_HW_SIM_READ, kWideRegister, 1, -77), 0);
    std::uint64_t value = 0xDEADBEEFDEADBEEFu;
    EXPECT_EQ(h->getParameterWithType(1000000 + kWideRegister, &value, 0, FG_PARAM_TYPE_UINT32_T), -77);
    EXPECT_EQ(value, 0xDEADBEEFDEADBEEFu);
    EXPECT_EQ(h->lastErrorNumber(), -77);
}
