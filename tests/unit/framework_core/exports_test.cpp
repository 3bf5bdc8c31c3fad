// The exports of an applet, end to end: the minimal applet on the simulated board, talked to only
// through its exports, observed through the SDK's trace and the board's register log.
#include <cstring>
#include <functional>
#include <limits>

#include "minimal_applet.h"
#include "minimal_fixture.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"

using core_test::Applet;
using core_test::MinimalAppletTest;
using core_test::ScopedEnvironment;
using core_test::sdk;

namespace {

constexpr std::int32_t kNullHandle = FG_ERR_INVALID_APPLET_HANDLE;

class Exports : public MinimalAppletTest {};

}  // namespace

// Catches an export that touches the object behind a null handle, answers the wrong null result, or
// writes some object's last error.
TEST_F(Exports, NullHandleAnswersAndTouchesNothing) {
    Applet* live = start();
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->set(minimal::kValueId, minimal::kMaxValue + 1), FG_ERR_VALUE_OUT_OF_RANGE);
    const core_test::AppletExports& x = exports();

    FgQmWrapper* nullObject = nullptr;
    std::int32_t value = 0;
    std::uint64_t length = 0;
    char buffer[8] = {};
    for (FgQmWrapper** handle : {static_cast<FgQmWrapper**>(nullptr), &nullObject}) {
        const std::pair<const char*, std::function<std::int64_t()>> rows[] = {
            {"setParameterWithType", [&] { return x.Fg_setParameterWithType(handle, 100, &value, 0, 1); }},
            {"getParameterWithType", [&] { return x.Fg_getParameterWithType(handle, 100, &value, 0, 1); }},
            {"getNrOfParameter", [&] { return x.Fg_getNrOfParameter(handle); }},
            {"getParameterId", [&] { return x.Fg_getParameterId(handle, 0); }},
            {"getParameterIdByName", [&] { return x.Fg_getParameterIdByName(handle, "FG_VALUE"); }},
            {"getParameterInfoXML", [&] { return x.Fg_getParameterInfoXML(handle, 0, buffer, &length); }},
            {"saveConfig", [&] { return x.Fg_saveConfig(handle, "x.kxp"); }},
            {"loadConfig", [&] { return x.Fg_loadConfig(handle, "x.kxp"); }},
            {"getLastErrorNumber", [&] { return x.Fg_getLastErrorNumber(handle); }},
            {"FreeGrabber", [&] { return x.Fg_FreeGrabber(handle); }},
            {"getAppletId", [&] { return x.Fg_getAppletId(handle, 0); }},
            {"AcquireEx", [&] { return x.Fg_AcquireEx(handle, 0, 1, 0, 0); }},
            {"stopAcquireEx", [&] { return x.Fg_stopAcquireEx(handle, 0, 0, 0); }},
            {"getLastPicNumberEx", [&] { return x.Fg_getLastPicNumberEx(handle, 0, 0); }},
            {"getLastPicNumberBlockingEx",
             [&] { return x.Fg_getLastPicNumberBlockingEx(handle, 1, 0, 1, 0); }},
            {"getStatusEx", [&] { return x.Fg_getStatusEx(handle, 0, 0, 0, 0); }},
            {"FreeShading", [&] { return x.Fg_FreeShading(handle, nullptr); }},
            {"SetSubValueLine", [&] { return x.Shad_SetSubValueLine(handle, nullptr, 0, 0, 1.0f); }},
            {"SetMultValueLine", [&] { return x.Shad_SetMultValueLine(handle, nullptr, 0, 0, 1.0f); }},
            {"SetFixedPatternNoiseLine",
             [&] { return x.Shad_SetFixedPatternNoiseLine(handle, nullptr, 0, 0, 1); }},
            {"GetMaxLine", [&] { return x.Shad_GetMaxLine(handle, nullptr); }},
            {"GetAccess", [&] { return x.Shad_GetAccess(handle, nullptr); }},
            {"FreeAccess", [&] { return x.Shad_FreeAccess(handle, nullptr); }},
            {"WriteActLine", [&] { return x.Shad_WriteActLine(handle, nullptr, 0); }},
        };
        for (const auto& [name, call] : rows) EXPECT_EQ(call(), kNullHandle) << name;
        EXPECT_EQ(x.Fg_getParameterName(handle, 0), nullptr);
        EXPECT_EQ(x.Fg_getParameterInfo(handle, 0), nullptr);
        EXPECT_EQ(x.Fg_getEventMask(handle, "Device1_First_Event"), 0u);
        EXPECT_EQ(x.Fg_getEventName(handle, 1), nullptr);
        EXPECT_EQ(x.Fg_AllocShading(handle, 0, 0, 0), nullptr);
    }
    EXPECT_EQ(live->lastErrorNumber(), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_TRUE(sdk().calls(PELCORE5_FN_ACQUIRE_EX).empty());
}

// Catches an outcome of the dispatcher not reaching the caller and the last error (a thrown code, a
// success resetting it to 0, foreign exceptions turned into codes instead of crossing the boundary).
TEST_F(Exports, DispatcherOutcomesBecomeResultAndLastError) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    std::int32_t value = 0;
    struct Row {
        const char* what;
        std::function<std::int32_t()> call;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"value out of range", [&] { return h->set(minimal::kValueId, minimal::kMaxValue + 1); }, -6000},
        {"accepted value", [&] { return h->set(minimal::kValueId, 42, 2); }, 0},
        {"unknown id", [&] { return h->set(999, 1); }, -2070},
        {"unknown port", [&] { return h->set(minimal::kValueId, 1, 4); }, -2070},
        {"bad_alloc in a set", [&] { return h->set(minimal::kThrowingId, 1); }, -2020},
        {"runtime_error in a get", [&] { return h->get(minimal::kThrowingId, &value); }, -2070},
        {"handler re-entering slot 8", [&] { return h->set(minimal::kReentrantId, 3); }, -2070},
        {"read after the refused re-entry", [&] { return h->get(minimal::kValueId, &value, 2); }, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.call(), row.expected) << row.what;
        EXPECT_EQ(h->lastErrorNumber(), row.expected) << row.what;
    }
    EXPECT_EQ(value, 42);
}

// Catches a handler that leaves the upper half of a 64-bit request as the caller had it (type 4), or
// a read that clobbers the upper half of a 32-bit request (type 2).
TEST_F(Exports, SixtyFourBitReadsArePreCleared) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->set(minimal::kValueId, 5), 0);
    for (std::int32_t type : {FG_PARAM_TYPE_INT64_T, FG_PARAM_TYPE_UINT64_T}) {
        std::uint64_t wide = ~std::uint64_t{0};
        EXPECT_EQ(h->getParameterWithType(minimal::kValueId, &wide, 0, type), 0);
        EXPECT_EQ(wide, 5u) << type;
    }
    std::uint64_t narrow = 0xFFFFFFFF00000000u;
    EXPECT_EQ(h->getParameterWithType(minimal::kValueId, &narrow, 0, FG_PARAM_TYPE_UINT32_T), 0);
    EXPECT_EQ(narrow, 0xFFFFFFFF00000005u);
    EXPECT_EQ(h->getParameterWithType(minimal::kValueId, nullptr, 0, FG_PARAM_TYPE_INT64_T),
              FG_ERR_INVALID_PARAMETER);
}

// Catches block copies through a handler running past the applet's table.
TEST_F(Exports, BlockAccessIsBoundedByTheAppletsTable) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    std::uint64_t wide[3] = {1, 2, 3};
    BlockAccess overrun{BLOCK_ELEMENT_UINT64, 0, 3, wide};  // 24 bytes into a 16-byte table
    EXPECT_EQ(h->set(minimal::kTableId, overrun), -2070);
    BlockAccess fits{BLOCK_ELEMENT_UINT64, 1, 1, wide + 2};
    EXPECT_EQ(h->set(minimal::kTableId, fits), 0);
    std::uint32_t back[4] = {};
    BlockAccess all{BLOCK_ELEMENT_UINT32, 0, 4, back};
    EXPECT_EQ(h->get(minimal::kTableId, &all), 0);
    EXPECT_EQ(back[2], 3u);
    EXPECT_EQ(back[3], 0u);
}

// Catches an exception of a slot crossing the boundary, or an answer of the wrong kind for the export's
// result type, or the code not becoming the last error.
TEST_F(Exports, ExceptionsAnswerByResultType) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    const std::pair<const char*, std::int32_t> kinds[] = {
        {"int", minimal::kThrownCode}, {"alloc", -2020}, {"other", -2070}};
    for (const auto& [kind, code] : kinds) {
        ScopedEnvironment throwing(minimal::kThrowVariable, std::string(kind));
        EXPECT_EQ(h->nrOfParameter(), code) << kind;
        EXPECT_EQ(h->parameterId(0), code) << kind;
        EXPECT_EQ(h->parameterIdByName("FG_VALUE"), code) << kind;
        EXPECT_EQ(h->freeShading(nullptr), code) << kind;
        EXPECT_EQ(h->lastErrorNumber(), code) << kind;
        EXPECT_EQ(h->eventMask("Device1_First_Event"), 0u) << kind;
        EXPECT_EQ(h->lastErrorNumber(), code) << kind;
        EXPECT_EQ(h->parameterName(0), nullptr) << kind;
        EXPECT_EQ(h->eventName(1), nullptr) << kind;
        EXPECT_EQ(h->allocShading(0, 0, 0), nullptr) << kind;
        EXPECT_EQ(h->lastErrorNumber(), code) << kind;
    }
    EXPECT_EQ(h->parameterIdByName("FG_VALUE"), minimal::kValueId);
}

// Catches the base event scan or the base shading refusals not reaching the exports with their last
// errors (-1 for no shading object, the result for the line operations).
TEST_F(Exports, EventAndShadingSlotsThroughTheExports) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->eventMask("Device1_Last_Event"), std::uint64_t{1} << 63);
    EXPECT_STREQ(h->eventName(std::uint64_t{1} << 63), "Device1_Last_Event");
    EXPECT_EQ(h->allocShading(0, 0, 0), nullptr);
    EXPECT_EQ(h->lastErrorNumber(), -1);
    EXPECT_EQ(h->shadWriteActLine(nullptr, 0), FG_ERR_SHADING_NOT_SUPPORTED);
    EXPECT_EQ(h->lastErrorNumber(), FG_ERR_SHADING_NOT_SUPPORTED);
}

// Catches the applet's tree offered for ports outside 0..3.
TEST_F(Exports, ParameterInfoOnlyForPortsZeroToThree) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    for (std::int32_t port = 0; port < 4; ++port) EXPECT_NE(h->parameterInfo(port), nullptr) << port;
    EXPECT_EQ(h->parameterInfo(4), nullptr);
    EXPECT_EQ(h->parameterInfo(-1), nullptr);
}

// Catches forwarded calls that lose the SDK handle or arguments, or a last error that is not the SDK's
// own error number after a negative result (also for 64-bit results) and 0 after a success.
TEST_F(Exports, ForwardingKeepsTheSdksLastError) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->acquireEx(1, 10, 0, 0), 0);
    EXPECT_EQ(h->lastErrorNumber(), 0);
    const auto acquires = sdk().calls(PELCORE5_FN_ACQUIRE_EX);
    ASSERT_EQ(acquires.size(), 1u);
    EXPECT_EQ(acquires[0].dma, 1);
    EXPECT_EQ(acquires[0].argument1, 10u);

    const std::int32_t failed = h->acquireEx(99, 10, 0, 0);
    EXPECT_LT(failed, 0);
    auto askedSdk = sdk().calls(PELCORE5_FN_GET_LAST_ERROR_NUMBER);
    ASSERT_FALSE(askedSdk.empty());
    EXPECT_EQ(h->lastErrorNumber(), askedSdk.back().result);

    const std::int64_t timedOut = h->lastPicNumberBlockingEx(1000, 2, 1, 0);
    EXPECT_LT(timedOut, 0);
    askedSdk = sdk().calls(PELCORE5_FN_GET_LAST_ERROR_NUMBER);
    EXPECT_EQ(h->lastErrorNumber(), askedSdk.back().result);
    EXPECT_EQ(static_cast<std::int64_t>(h->lastErrorNumber()), timedOut);

    EXPECT_EQ(h->stopAcquireEx(1, 0, 0), 0);
    EXPECT_EQ(h->lastErrorNumber(), 0);
}

// Catches a second free through the same variable reaching a destroyed object, or the SDK handle left
// behind (SDK live handles) or the hardware applet released other than once.
TEST_F(Exports, FreeGrabberFreesOnceAndClearsTheVariable) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->free(), 0);
    EXPECT_EQ(h->object(), nullptr);
    EXPECT_EQ(h->free(), kNullHandle);
    EXPECT_EQ(sdk().calls(PELCORE5_FN_FREE_GRABBER).size(), 1u);
    EXPECT_EQ(zolbin_sim_release_count(), 1);
}

// Catches a destruction that throws leaving the caller's variable set (a later call would reach freed
// memory) or the exception crossing the boundary.
TEST_F(Exports, FreeGrabberClearsTheVariableWhenDestructionThrows) {
    Applet* h = start();
    ASSERT_NE(h, nullptr);
    ScopedEnvironment throwing(minimal::kThrowOnDestroyVariable, std::string("1"));
    EXPECT_EQ(h->free(), minimal::kThrownCode);
    EXPECT_EQ(h->object(), nullptr);
    EXPECT_EQ(zolbin_sim_release_count(), 1);
}

// Catches Info not reaching the applet's answers, or an exception of it crossing the boundary.
TEST_F(Exports, InfoAnswersThroughTheApplet) {
    const void* text = nullptr;
    EXPECT_EQ(exports().Info(minimal::kInfoNameQuery, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(static_cast<const char*>(text), "Minimal");
    EXPECT_EQ(exports().Info(1, 0, 0, nullptr, &text), FG_ERR_SHADING_NOT_SUPPORTED);
}
