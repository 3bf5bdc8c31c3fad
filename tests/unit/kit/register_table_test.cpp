#include "tarv/kit/register_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"

namespace {

using tarv::kit::kAllPorts;
using tarv::kit::RegisterRole;
using tarv::kit::RegisterRow;
using tarv::kit::RegisterTable;
using tarv::kit::RegisterUse;

constexpr RegisterRow kList[] = {
    {"P0_Width", RegisterRole::RoiWidth, 0, 0, RegisterUse::Written},
    {"P1_Width", RegisterRole::RoiWidth, 1, 0, RegisterUse::Written},
    {"Debounce", RegisterRole::TriggerInputDebounce, kAllPorts, 0, RegisterUse::WrittenAndRead},
    {"P0_Gpo0", RegisterRole::CameraGpoSource, 0, 0, RegisterUse::Written},
    {"P0_Gpo1", RegisterRole::CameraGpoSource, 0, 1, RegisterUse::Written},
    {"Unknown", RegisterRole::RoiHeight, 0, 0, RegisterUse::Written},
};

// Records what a register access asks of the SDK and answers with a chosen result.
struct FakeSdk {
    struct Call {
        bool set;
        std::int32_t id;
        const void* value;
        std::int32_t dmaIndex;
        std::int32_t valueType;
    };
    mutable std::vector<Call> calls;
    mutable std::vector<std::string> namesLookedUp;
    std::int32_t result = 0;

    std::int32_t sdkGetParameterIdByName(const char* name) const {
        namesLookedUp.emplace_back(name);
        // Names the hardware applet lacks get the SDK's answer 0 like any other.
        return name == std::string("Unknown") ? 0 : 500 + static_cast<std::int32_t>(namesLookedUp.size());
    }
    std::int32_t sdkSetParameterWithType(std::int32_t id, const void* v, std::int32_t dma,
                                         std::int32_t type) const {
        calls.push_back({true, id, v, dma, type});
        return result;
    }
    std::int32_t sdkGetParameterWithType(std::int32_t id, void* v, std::int32_t dma,
                                         std::int32_t type) const {
        calls.push_back({false, id, v, dma, type});
        return result;
    }
};

// Catches resolution out of list order, a skipped row, or an answer altered before it is stored.
TEST(RegisterTable, ResolvesEveryNameOnceInListOrder) {
    RegisterTable table(kList);
    for (std::size_t slot = 0; slot < table.size(); ++slot) EXPECT_EQ(table.handle(slot), 0);
    FakeSdk sdk;
    table.resolve(sdk);
    ASSERT_EQ(sdk.namesLookedUp.size(), std::size(kList));
    for (std::size_t slot = 0; slot < std::size(kList); ++slot) {
        EXPECT_EQ(sdk.namesLookedUp[slot], kList[slot].name);
        EXPECT_EQ(table.handle(slot), slot == 5 ? 0 : 501 + static_cast<std::int32_t>(slot));
    }
}

// Catches a role mapped to another port's or instance's register, or a board-wide register not found.
TEST(RegisterTable, FindsSlotsByRolePortAndInstance) {
    RegisterTable table(kList);
    EXPECT_EQ(table.slotOf(RegisterRole::RoiWidth, 1), 1u);
    EXPECT_EQ(table.slotOf(RegisterRole::RoiWidth, 0), 0u);
    EXPECT_FALSE(table.slotOf(RegisterRole::RoiWidth, 2));
    EXPECT_EQ(table.slotOf(RegisterRole::TriggerInputDebounce, 3), 2u);
    EXPECT_EQ(table.slotOf(RegisterRole::CameraGpoSource, 0, 1), 4u);
    EXPECT_FALSE(table.slotOf(RegisterRole::CameraGpoSource, 0, 2));
}

struct AccessCase {
    const char* what;
    bool nullValue;
    bool throwOnError;
    std::int32_t sdkResult;
    bool expectCall;
    std::int32_t expectThrown;  // 0: returns normally
};

// Catches any departure from the accessor contract, in both directions: a null value reaching the SDK or
// refused without being asked to throw, an SDK failure lost when asked for or thrown when not, and the
// value, DMA index, type or handle changed on the way.
TEST(RegisterAccessors, FollowTheContract) {
    const AccessCase cases[] = {
        {"null value, no throw", true, false, 0, false, 0},
        {"null value, throw", true, true, 0, false, FG_ERR_INVALID_PARAMETER},
        {"SDK failure, no throw", false, false, -6000, true, 0},
        {"SDK failure, throw", false, true, -6000, true, -6000},
        {"success, throw", false, true, 0, true, 0},
    };
    for (bool write : {true, false}) {
        for (const AccessCase& c : cases) {
            SCOPED_TRACE(std::string(write ? "set: " : "get: ") + c.what);
            RegisterTable table(kList);
            FakeSdk sdk;
            table.resolve(sdk);
            sdk.result = c.sdkResult;
            BlockAccess block{BLOCK_ELEMENT_UINT32, 0, 0, nullptr};
            void* value = c.nullValue ? nullptr : &block;
            std::int32_t thrown = 0;
            try {
                if (write) {
                    setRegisterSlot(sdk, table, 3, value, 2, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS,
                                    c.throwOnError);
                } else {
                    getRegisterSlot(sdk, table, 3, value, 2, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS,
                                    c.throwOnError);
                }
            } catch (int code) {
                thrown = code;
            }
            EXPECT_EQ(thrown, c.expectThrown);
            ASSERT_EQ(sdk.calls.size(), c.expectCall ? 1u : 0u);
            if (!c.expectCall) continue;
            EXPECT_EQ(sdk.calls[0].set, write);
            EXPECT_EQ(sdk.calls[0].id, table.handle(3));
            EXPECT_EQ(sdk.calls[0].value, value);
            EXPECT_EQ(sdk.calls[0].dmaIndex, 2);
            EXPECT_EQ(sdk.calls[0].valueType, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
        }
    }
}

}  // namespace
