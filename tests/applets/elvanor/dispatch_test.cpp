// Elvanor's dispatchers through the exports, as one table over every dispatch row on both ports: the
// read-only ids refused, the rows the next components bind answering -12, the port checked before the
// id, the ids forwarded to the SDK with the caller's DMA index and value type.
#include <cstdint>
#include <set>
#include <vector>

#include "elvanor/tables/dispatch.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/applet_session.h"

namespace {

using tarv::host::TraceEntry;
using tarv::kit::DispatchRoute;
using tarv::test_support::simulatedBoard;
using tarv::test_support::startApplet;
using ElvanorDispatch = tarv::test_support::OnCleanBoard;

const std::set<std::int32_t> kForwarded = {601, 3050, 3060, 3070, 3080, 3090, 5210};

std::size_t valueCalls() {
    std::size_t n = 0;
    for (const TraceEntry& e : simulatedBoard().trace())
        if (e.isSet() || e.isGet()) ++n;
    return n;
}

// Catches a read-only id written or refused with another code, a port beyond the two checked after the id
// (or reaching the SDK), a forwarded id that reaches the SDK with another DMA index or value type than the
// caller's, and an id outside the table answered as anything but unknown.
TEST_F(ElvanorDispatch, EveryRowOnBothPorts) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    std::set<std::int32_t> forwarded;
    for (const auto& row : tarv::elvanor::dispatchRows) {
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "id " << row.id << " port " << port);
            alignas(8) unsigned char buffer[4096] = {};
            if (row.set == DispatchRoute::ReadOnly) {
                EXPECT_EQ(applet->setParameterWithType(row.id, buffer, port, FG_PARAM_TYPE_UINT32_T),
                          FG_ERR_NOT_AVAILABLE);
                EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_NOT_AVAILABLE);
            }
            if (kForwarded.count(row.id) == 1) {
                for (std::int32_t type : {FG_PARAM_TYPE_UINT32_T, FG_PARAM_TYPE_UINT64_T}) {
                    simulatedBoard().clearTrace();
                    EXPECT_EQ(applet->getParameterWithType(row.id, buffer, port, type), FG_OK);
                    const std::vector<TraceEntry> gets =
                        simulatedBoard().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE);
                    ASSERT_EQ(gets.size(), 1u);
                    EXPECT_EQ(gets[0].id, row.id);
                    EXPECT_EQ(gets[0].dma, port);
                    EXPECT_EQ(gets[0].type, type);
                }
                forwarded.insert(row.id);
            }
            simulatedBoard().clearTrace();
            EXPECT_EQ(applet->setParameterWithType(row.id, buffer, 2, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->getParameterWithType(row.id, buffer, 2, FG_PARAM_TYPE_UINT32_T),
                      FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(valueCalls(), 0u);
        }
    }
    EXPECT_EQ(forwarded, kForwarded);
    for (std::int32_t port : {0, 1}) {
        std::int32_t value = 0;
        EXPECT_EQ(applet->set(123456, value, port), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->get(123456, &value, port), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    }
}

// Catches a line-scan trigger row answering before its component binds it (a stale value, or a write that
// reaches the board), on both sides and both ports.
TEST_F(ElvanorDispatch, LineScanRowsAreNotAvailableYet) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    for (std::int32_t id : {96, 8102, 8113, 14020, 200371, 300110}) {
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "id " << id << " port " << port);
            std::int32_t value = 1;
            simulatedBoard().clearTrace();
            EXPECT_EQ(applet->set(id, value, port), FG_ERR_NOT_AVAILABLE);
            EXPECT_EQ(applet->get(id, &value, port), FG_ERR_NOT_AVAILABLE);
            EXPECT_EQ(valueCalls(), 0u);
        }
    }
}

}  // namespace
