// The operations an applet's dispatch rows bind that no component of its list serves yet (their rows
// answer -12), found from the components' own operation rows: for an instance file whose applet is still
// being assembled.
#pragma once

#include <algorithm>
#include <vector>

#include "tarv/kit/tables.h"

namespace conformance {

template <class... Components>
std::vector<tarv::kit::Operation> operationsServedByNone(tarv::kit::Table<tarv::kit::DispatchRow> rows) {
    using Op = tarv::kit::Operation;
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

}  // namespace conformance
