// Farrowin under the conformance suite: its definition and what the suite needs to drive it.
#include <algorithm>
#include <vector>

#include "applet_under_test.h"
#include "farrowin/definition.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/fg_ids.h"

namespace conformance {
namespace {

using namespace tarv::kit::fg;
using Op = tarv::kit::Operation;

// The operations the dispatch rows bind that no component of the list serves yet: those answer -12.
template <class... Components>
std::vector<Op> operationsServedByNone(tarv::kit::Table<tarv::kit::DispatchRow> rows) {
    std::vector<Op> served;
    (
        [&] {
            for (const auto& row : Components::operationRows()) served.push_back(row.operation);
        }(),
        ...);
    std::vector<Op> unserved;
    for (const auto& row : rows) {
        const bool known = std::find(served.begin(), served.end(), row.operation) != served.end() ||
                           std::find(unserved.begin(), unserved.end(), row.operation) != unserved.end();
        if (row.operation != Op::None && !known) unserved.push_back(row.operation);
    }
    return unserved;
}

}  // namespace

const AppletUnderTest& appletUnderTest() {
    static const std::vector<Op> unserved =
        operationsServedByNone<tarv::kit::OutputFormat, tarv::kit::StatusValues>(
            tarv::farrowin::definition().dispatch);
    static const AppletUnderTest applet{&tarv::farrowin::definition(),
                                        CONFORMANCE_BUILT_FILES,
                                        1,  // flag bit 0 skips the defaults
                                        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, {}, {}, {}, {unserved.data(), unserved.size()}}};
    return applet;
}

}  // namespace conformance
