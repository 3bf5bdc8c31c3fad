// Elvanor's dispatchers through the exports: the line-scan rows that the next components bind. (Every row
// on every port, the read-only and forwarded ids and the port checked first are the conformance suite's;
// the read-only ids are pinned by the table test.)
#include <cstddef>
#include <cstdint>

#include "tarv/abi/errors.h"
#include "tarv/test_support/applet_session.h"

namespace {

using tarv::host::TraceEntry;
using tarv::test_support::simulatedBoard;
using tarv::test_support::startApplet;
using ElvanorDispatch = tarv::test_support::SimulatedBoardTest;

std::size_t valueCalls() {
    std::size_t n = 0;
    for (const TraceEntry& e : simulatedBoard().trace())
        if (e.isSet() || e.isGet()) ++n;
    return n;
}

// Catches a line-scan trigger row answering before its component binds it (a stale value, or a write that
// reaches the board), on both sides and both ports.
TEST_F(ElvanorDispatch, LineScanRowsAreNotAvailableYet) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    for (std::int32_t id : {96, 8102, 8113, 14020, 200371}) {
        for (std::int32_t port : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "id " << id << " port " << port);
            double value = 1.0;  // room for the widest form of these rows
            simulatedBoard().clearTrace();
            EXPECT_EQ(applet->set(id, value, port), FG_ERR_NOT_AVAILABLE);
            EXPECT_EQ(applet->get(id, &value, port), FG_ERR_NOT_AVAILABLE);
            EXPECT_EQ(valueCalls(), 0u);
        }
    }
}

}  // namespace
