// The limits a port's tree prints are values the applet takes: every settable integer set at its printed
// minimum and maximum in the start state, and every bound that follows a partner (narrowing.h, the live
// rows: the region's width and x offset, height and y offset, a generator's downscale and phase) set at
// its printed maximum with the partner at each of its own bounds, and refused one beyond it. A refusal is
// excused only where a partner narrows the value beyond its tree limits (the rows not live).
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conformance_support.h"
#include "tarv/kit/narrowing.h"

namespace conformance {
namespace {

using tarv::kit::Narrowing;
using tarv::kit::Operation;

bool integerNode(const Settable& s) {
    return s.kind == PARAMETER_NODE_INT32 || s.kind == PARAMETER_NODE_SIGNED_INT32;
}

// The node of an id on a port as the tree prints it now.
std::optional<Settable> nodeOf(const AppletUnderTest& under, Applet& applet, std::int32_t id,
                               std::int32_t port) {
    for (const Settable& s : parameters(under, applet, port, false))
        if (s.id == id) return s;
    return std::nullopt;
}

// Whether a partner narrows the operation beyond its tree limits (a refusal of a printed bound may be its).
bool narrowedBeyondItsTree(Operation operation) {
    for (const Narrowing& n : tarv::kit::narrowings())
        if (n.value == operation && !n.live) return true;
    return false;
}

std::int32_t setInteger(Applet& applet, const Settable& s, std::int64_t value) {
    Value v;
    v.type = formOf(s);
    v.integer = value;
    return writeValue(applet, s, v);
}

class PrintedBounds : public ConformanceCaseTest {
  protected:
    std::int32_t port() const { return GetParam().value; }
    std::optional<Settable> node(Applet& applet, std::int32_t id) const {
        return nodeOf(under(), applet, id, port());
    }
};

// Catches a bound printed one beyond what the handler takes (or a handler that refuses its own bound):
// each settable integer of the port, in the start state, set at its printed minimum and maximum and put
// back.
TEST_P(PrintedBounds, EveryIntegerTakesItsPrintedMinimumAndMaximum) {
    std::unique_ptr<Applet> applet = start();
    ASSERT_NE(applet, nullptr);
    std::size_t tried = 0;
    for (const Settable& listed : parameters(under(), *applet, port())) {
        if (!integerNode(listed) || pendingSetter(under(), listed.id)) continue;
        const tarv::kit::DispatchRow* dispatch = row(listed.id);
        if (dispatch == nullptr || dispatch->set == tarv::kit::DispatchRoute::Sdk) continue;
        const std::optional<Settable> s = node(*applet, listed.id);
        ASSERT_TRUE(s.has_value()) << listed.fgName;
        if ((s->access & 2) == 0) continue;  // read-only in the start state's mode
        Value original;
        if (readValue(*applet, *s, &original) != 0) continue;
        for (const std::int64_t bound : {s->min, s->max}) {
            const std::int32_t code = setInteger(*applet, *s, bound);
            ++tried;
            // A mode that takes no value at all (no software pulse outside the software trigger) is no
            // bound's.
            if (code == 0 || code == FG_ERR_TRIGGER_MODE_NOT_SOFTWARE ||
                narrowedBeyondItsTree(dispatch->operation))
                continue;
            ADD_FAILURE() << s->fgName << " port " << port() << " refuses its printed bound " << bound << " ("
                          << s->min << ".." << s->max << ") with " << code;
        }
        writeValue(*applet, *s, original);
    }
    if (tried == 0) GTEST_SKIP() << definition().typeName << " has no settable integer of its own";
}

// The dispatch rows of an operation on the applet.
std::vector<const tarv::kit::DispatchRow*> rowsOf(const AppletUnderTest& under, Operation operation) {
    std::vector<const tarv::kit::DispatchRow*> out;
    for (const tarv::kit::DispatchRow& row : under.definition->dispatch)
        if (row.operation == operation && !unserved(under, row.id)) out.push_back(&row);
    return out;
}

// Catches a bound that follows its partner one off (the tree's updater or the handler's room), and a
// handler that refuses the maximum its partner leaves (a y offset refused at the height's room): for
// every live partner row, on a fresh object, the partner at its printed minimum and then its maximum,
// and each time the value taken at its printed maximum, refused one beyond it, and taken back at its
// minimum.
TEST_P(PrintedBounds, BoundsThatFollowAPartnerAreExact) {
    std::size_t pairs = 0;
    for (const Narrowing& n : tarv::kit::narrowings()) {
        if (!n.live) continue;
        for (const tarv::kit::DispatchRow* valueRow : rowsOf(under(), n.value)) {
            for (const tarv::kit::DispatchRow* partnerRow : rowsOf(under(), n.partner)) {
                if (n.sameInstance && partnerRow->instance != valueRow->instance) continue;
                std::unique_ptr<Applet> applet = start();
                ASSERT_NE(applet, nullptr);
                const std::optional<Settable> partner = node(*applet, partnerRow->id);
                if (!partner || !node(*applet, valueRow->id) || !integerNode(*partner)) continue;
                ++pairs;
                for (const std::int64_t partnerBound : {partner->min, partner->max}) {
                    const std::optional<Settable> p = node(*applet, partnerRow->id);
                    const std::string context = node(*applet, valueRow->id)->fgName + " port " +
                                                std::to_string(port()) + " with " + p->fgName + " " +
                                                std::to_string(partnerBound);
                    ASSERT_EQ(setInteger(*applet, *p, partnerBound), 0) << context;
                    const Settable v = *node(*applet, valueRow->id);
                    EXPECT_EQ(setInteger(*applet, v, v.max), 0) << context << ": printed maximum " << v.max;
                    if (v.max < std::numeric_limits<std::int32_t>::max()) {
                        EXPECT_NE(setInteger(*applet, v, v.max + 1), 0)
                            << context << ": one beyond the printed maximum " << v.max;
                    }
                    EXPECT_EQ(setInteger(*applet, v, v.min), 0) << context << ": printed minimum " << v.min;
                }
            }
        }
    }
    if (pairs == 0) GTEST_SKIP() << definition().typeName << " has no bound that follows a partner";
}

CONFORMANCE_INSTANTIATE_CASES(PrintedBounds, portCases);

}  // namespace
}  // namespace conformance
