// A refused set leaves the board as it was: on every port, in the start state and after each entry of
// every enumeration (the modes that change what a set checks against), every settable number is set at
// its printed limits and just beyond them. Whatever a set answers other than 0, every register of the
// board must hold the value it held before the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

// The values tried for a number: its limits and the nearest values beyond them.
std::vector<Value> limitValues(const Settable& s) {
    std::vector<Value> out;
    Value v;
    v.type = formOf(s);
    if (s.kind == PARAMETER_NODE_DOUBLE) {
        const double inf = std::numeric_limits<double>::infinity();
        for (double x : {s.dmin, s.dmax, std::nextafter(s.dmin, -inf), std::nextafter(s.dmax, inf),
                         s.dmax * 2 + 1, std::nan("")}) {
            v.real = x;
            out.push_back(v);
        }
    } else if (s.kind == PARAMETER_NODE_INT32 || s.kind == PARAMETER_NODE_SIGNED_INT32) {
        for (std::int64_t x : {s.min, s.max, s.min - 1, s.max + 1}) {
            if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max())
                continue;
            v.integer = x;
            out.push_back(v);
        }
    } else if (s.kind == PARAMETER_NODE_ENUM && !s.entries.empty()) {
        std::int64_t largest = s.entries.front();
        for (std::int32_t e : s.entries) largest = std::max<std::int64_t>(largest, e);
        v.integer = largest + 1;
        out.push_back(v);
    }
    return out;
}

class Refusal : public ConformanceCaseTest {
  protected:
    std::int32_t port() const { return GetParam().value; }

    // Sets every settable number of the port at and beyond its limits; each refusal must leave the
    // registers as they were. The failures, one line each.
    void sweep(Applet& applet, const std::string& state, std::vector<std::string>& failures) const {
        std::string registers = board().dumpWritten(applet.board());
        for (const Settable& node : parameters(under(), applet, port())) {
            for (const Value& v : limitValues(node)) {
                const std::int32_t code = writeValue(applet, node, v);
                const std::string after = board().dumpWritten(applet.board());
                if (code != 0 && after != registers) {
                    std::ostringstream out;
                    out << state << ": set " << node.fgName << " " << v << " answers " << code
                        << " but changed registers";
                    failures.push_back(out.str());
                }
                registers = after;
            }
        }
    }
};

// Catches a handler that writes a register and then refuses (a check after the write, a partner that
// refuses the consequence, a mode switch that fails half way) without putting the register back.
TEST_P(Refusal, RefusedSetsLeaveEveryRegisterAsItWas) {
    std::unique_ptr<Applet> applet = start();
    ASSERT_NE(applet, nullptr);
    std::vector<std::string> failures;
    sweep(*applet, "start state", failures);
    for (const Settable& mode : parameters(under(), *applet, port())) {
        if (mode.kind != PARAMETER_NODE_ENUM) continue;
        for (std::int32_t entry : mode.entries) {
            Value v;
            v.integer = entry;
            if (writeValue(*applet, mode, v) != 0) continue;
            sweep(*applet, mode.fgName + " " + std::to_string(entry), failures);
        }
    }
    std::string all;
    for (const std::string& f : failures) all += "  " + f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " refused sets changed registers:\n" << all;
}

CONFORMANCE_INSTANTIATE_CASES(Refusal, portCases);

}  // namespace
}  // namespace conformance
