// What the conformance suite shares: the fixture over an applet under test (its library loaded once per
// process, the simulated board, start-up), golden files, the parameters of a port as the applet's own tree
// reports them, a value each can take that differs from its current one, and the SDK calls an operation
// made, as the simulated board traced them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "applet_under_test.h"
#include "tarv/abi/errors.h"
#include "tarv/host/applet.h"
#include "tarv/test_support/golden_file.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/scoped_environment.h"
#include "tarv/test_support/scratch_dir.h"
#include "zolbin_sim.h"

namespace conformance {

using tarv::host::Applet;
using tarv::host::AppletLibrary;
using tarv::host::SimulatedBoard;
using tarv::host::TraceEntry;
using tarv::test_support::readFile;
using tarv::test_support::ScopedEnvironment;
using tarv::test_support::ScopedWorkingDirectory;
using tarv::test_support::ScratchDir;

// The code the simulated board answers for an injected failure: distinct from every code of the applet.
constexpr std::int32_t kInjectedCode = -4711;

// The simulated board of the SDK instance the applets load, attached once per process.
inline SimulatedBoard& board() {
    return tarv::test_support::simulatedBoard();
}

// The applet's dispatch row of an id; null for an unknown id.
inline const tarv::kit::DispatchRow* dispatchRow(const AppletUnderTest& applet, std::int32_t id) {
    for (const tarv::kit::DispatchRow& row : applet.definition->dispatch)
        if (row.id == id) return &row;
    return nullptr;
}

// Ids whose reads the applet hands to the SDK with the caller's value type.
inline bool readsFromSdk(const AppletUnderTest& applet, std::int32_t id) {
    const tarv::kit::DispatchRow* row = dispatchRow(applet, id);
    return row != nullptr && row->get == tarv::kit::DispatchRoute::Sdk;
}

// Ids whose operation no component of the applet serves yet (they answer -12 until one does).
inline bool unserved(const AppletUnderTest& applet, std::int32_t id) {
    const tarv::kit::DispatchRow* row = dispatchRow(applet, id);
    if (row == nullptr || row->operation == tarv::kit::Operation::None) return false;
    for (tarv::kit::Operation op : applet.hints.unserved)
        if (op == row->operation) return true;
    return false;
}

// Ids whose set handler is still to come (hint pendingSetters).
inline bool pendingSetter(const AppletUnderTest& applet, std::int32_t id) {
    for (std::int32_t pending : applet.hints.pendingSetters)
        if (pending == id) return true;
    return false;
}

// Whether the applet has a working settable parameter to probe with.
inline bool hasProbe(const AppletUnderTest& applet) {
    return applet.hints.probe.id != 0;
}

// Whether a component of the applet serves shading (slots 17..25 with it): its dispatch rows bind the
// shading switch and no hint leaves it unserved.
inline bool servesShading(const AppletUnderTest& applet) {
    for (const tarv::kit::DispatchRow& row : applet.definition->dispatch) {
        if (row.operation == tarv::kit::Operation::ShadingEnable) return !unserved(applet, row.id);
    }
    return false;
}

// Ids the set dispatcher refuses as read-only (-12). The tree's access flags change with the state
// (a simulator gap is read-only outside its mode); the dispatch rows do not.
inline bool writable(const AppletUnderTest& applet, std::int32_t id) {
    const tarv::kit::DispatchRow* row = dispatchRow(applet, id);
    return row != nullptr && row->set != tarv::kit::DispatchRoute::ReadOnly;
}

// Compares text with a golden file of the applet; with TARV_UPDATE_GOLDEN=1 in the environment it writes
// the file instead (to be checked by hand before it is committed).
inline void expectGolden(const AppletUnderTest& applet, const std::string& name, const std::string& actual) {
    tarv::test_support::expectGoldenFile(std::string(applet.goldenDir) + "/" + name, actual);
}

// One applet under test with one more parameter of a test (start-up flags, a port).
struct AppletCase {
    const AppletUnderTest* applet;
    std::int32_t value;
    std::string label;
};

inline void PrintTo(const AppletCase& c, std::ostream* os) {
    *os << c.applet->definition->typeName << " " << c.label;
}

inline const AppletUnderTest* appletOf(const AppletUnderTest* applet) {
    return applet;
}
inline const AppletUnderTest* appletOf(const AppletCase& c) {
    return c.applet;
}

// Every applet started with its defaults and, where it has them, with the flags that skip them.
inline std::vector<AppletCase> startFlagCases() {
    std::vector<AppletCase> cases;
    for (const AppletUnderTest* applet : appletsUnderTest()) {
        cases.push_back({applet, 0, "Defaults"});
        if (applet->noDefaultsFlags != 0) cases.push_back({applet, applet->noDefaultsFlags, "NoDefaults"});
    }
    return cases;
}

// Every port of every applet.
inline std::vector<AppletCase> portCases() {
    std::vector<AppletCase> cases;
    for (const AppletUnderTest* applet : appletsUnderTest())
        for (std::int32_t port = 0; port < applet->definition->portCount; ++port)
            cases.push_back({applet, port, "Port" + std::to_string(port)});
    return cases;
}

// Every test of the suite: one applet under test, a clean trace without scripts or injected failures.
template <class Param>
class ConformanceFixture : public ::testing::TestWithParam<Param> {
  protected:
    void SetUp() override { board().reset(); }

    const AppletUnderTest& under() const { return *appletOf(this->GetParam()); }
    // The applet's definition: its name, ports and tables.
    const tarv::kit::AppletDefinition& definition() const { return *under().definition; }
    // The applet's library of this build, loaded once per process.
    std::shared_ptr<AppletLibrary> library() const {
        return tarv::test_support::appletLibrary(under().libraryPath);
    }
    std::unique_ptr<Applet> start(std::int32_t flags = 0, std::int32_t* errorWord = nullptr) const {
        return Applet::start(library(), nullptr, flags, errorWord);
    }
    const tarv::kit::DispatchRow* row(std::int32_t id) const { return dispatchRow(under(), id); }
};

using ConformanceTest = ConformanceFixture<const AppletUnderTest*>;
using ConformanceCaseTest = ConformanceFixture<AppletCase>;

// Instantiates a suite of the conformance suite for the applets of this binary.
#define CONFORMANCE_INSTANTIATE(suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Applet, suite, ::testing::ValuesIn(::conformance::appletsUnderTest()), \
                             [](const auto& info) { return ::conformance::nameOf(info.param); })

// Instantiates a suite over cases (startFlagCases, portCases) of the applets of this binary.
#define CONFORMANCE_INSTANTIATE_CASES(suite, cases)                                               \
    INSTANTIATE_TEST_SUITE_P(                                                                     \
        Applet, suite, ::testing::ValuesIn(::conformance::cases()), [](const auto& info) {        \
            return std::string(info.param.applet->definition->typeName) + "_" + info.param.label; \
        })

// A settable parameter of one port, copied out of the tree (the nodes belong to the applet object).
struct Settable {
    std::int32_t id = 0;
    std::int32_t port = 0;
    std::int32_t kind = 0;
    std::int32_t access = 0;  // bit 0 readable, bit 1 writable, bit 2 passed to the SDK
    std::string fgName;
    std::int64_t min = 0, max = 0, inc = 0;  // integer kinds
    double dmin = 0, dmax = 0;               // doubles
    std::int32_t count = 0;                  // arrays
    std::vector<std::int32_t> entries;       // enumerations
};

// The nodes below n (settable ones only, or all with an FG name).
inline void collect(const ParameterNode* n, std::int32_t port, std::vector<Settable>& out,
                    bool settableOnly = true) {
    if (n->kind == PARAMETER_NODE_CATEGORY) {
        for (int i = 0; i < n->value.category.childCount; ++i)
            collect(n->value.category.children[i], port, out, settableOnly);
        return;
    }
    if ((settableOnly && (n->access & 2) == 0) || n->fgName == nullptr) return;
    Settable s;
    s.id = n->id;
    s.port = port;
    s.kind = n->kind;
    s.access = n->access;
    s.fgName = n->fgName;
    switch (n->kind) {
        case PARAMETER_NODE_INT32:
        case PARAMETER_NODE_SIGNED_INT32:
            s.min = n->value.int32Value.min;
            s.max = n->value.int32Value.max;
            s.inc = n->value.int32Value.inc;
            break;
        case PARAMETER_NODE_ENUM:
            for (int i = 0; i < n->value.enumeration.entryCount; ++i)
                s.entries.push_back(n->value.enumeration.entryValues[i]);
            break;
        case PARAMETER_NODE_DOUBLE:
            s.dmin = n->value.doubleValue.min;
            s.dmax = n->value.doubleValue.max;
            break;
        case PARAMETER_NODE_INT32_ARRAY:
        case PARAMETER_NODE_INT32_ARRAY_ALT:
            s.min = n->value.int32Array.min;
            s.max = n->value.int32Array.max;
            s.count = n->value.int32Array.count;
            break;
        case PARAMETER_NODE_DOUBLE_ARRAY:
            s.dmin = n->value.doubleArray.min;
            s.dmax = n->value.doubleArray.max;
            s.count = n->value.doubleArray.count;
            break;
        case PARAMETER_NODE_INT64:
            s.min = n->value.int64Value.min;
            s.max = n->value.int64Value.max;
            s.inc = n->value.int64Value.inc;
            break;
        default:
            break;
    }
    out.push_back(std::move(s));
}

// The port's settable parameters (or all), in tree order (each id once: a node may appear in two
// categories). Settable by the dispatch rows: the tree's access flags follow the state.
inline std::vector<Settable> parameters(const AppletUnderTest& under, Applet& applet, std::int32_t port,
                                        bool settableOnly = true) {
    std::vector<Settable> all;
    for (const ParameterNode* r = applet.parameterInfo(port); r != nullptr; r = r->next)
        collect(r, port, all, false);
    std::vector<Settable> unique;
    std::unordered_set<std::int32_t> seen;
    for (Settable& s : all) {
        if (seen.insert(s.id).second && !unserved(under, s.id) && (!settableOnly || writable(under, s.id)))
            unique.push_back(std::move(s));
    }
    return unique;
}

// A parameter value in the parameter's own form, passed to and read back from the exports.
struct Value {
    std::int32_t type = FG_PARAM_TYPE_INT32_T;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<std::uint64_t> table;  // arrays: integer entries, or the bits of double entries

    bool operator==(const Value& o) const {
        return type == o.type && integer == o.integer &&
               (real == o.real || (real != real && o.real != o.real)) && text == o.text && table == o.table;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Value& v) {
    if (v.type == FG_PARAM_TYPE_DOUBLE) return os << v.real;
    if (v.type == FG_PARAM_TYPE_CHAR_PTR) return os << '"' << v.text << '"';
    if (v.type == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS) return os << "table of " << v.table.size();
    return os << v.integer;
}

inline std::int32_t formOf(const Settable& s) {
    switch (s.kind) {
        case PARAMETER_NODE_DOUBLE:
            return FG_PARAM_TYPE_DOUBLE;
        case PARAMETER_NODE_STRING:
            return FG_PARAM_TYPE_CHAR_PTR;
        case PARAMETER_NODE_INT32_ARRAY:
        case PARAMETER_NODE_INT32_ARRAY_ALT:
        case PARAMETER_NODE_DOUBLE_ARRAY:
            return FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS;
        case PARAMETER_NODE_INT64:
        case PARAMETER_NODE_UINT64:
            return FG_PARAM_TYPE_INT64_T;
        default:
            return FG_PARAM_TYPE_INT32_T;
    }
}

// The whole array of an array parameter through a block record: 32-bit entries for integer arrays,
// doubles for double arrays.
inline std::int32_t blockAccess(Applet& applet, const Settable& s, std::vector<std::uint64_t>* table,
                                bool set) {
    const auto count = static_cast<std::uint32_t>(table->size());
    const std::int32_t type = FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS;
    if (s.kind == PARAMETER_NODE_DOUBLE_ARRAY) {
        BlockAccess block{BLOCK_ELEMENT_DOUBLE, 0, count, table->data()};
        return set ? applet.setParameterWithType(s.id, &block, s.port, type)
                   : applet.getParameterWithType(s.id, &block, s.port, type);
    }
    std::vector<std::uint32_t> narrow(table->begin(), table->end());
    BlockAccess block{BLOCK_ELEMENT_UINT32, 0, count, narrow.data()};
    const std::int32_t code = set ? applet.setParameterWithType(s.id, &block, s.port, type)
                                  : applet.getParameterWithType(s.id, &block, s.port, type);
    table->assign(narrow.begin(), narrow.end());
    return code;
}

// Reads a parameter through Fg_getParameterWithType in its own form; the code of the get.
inline std::int32_t readValue(Applet& applet, const Settable& s, Value* out) {
    out->type = formOf(s);
    switch (out->type) {
        case FG_PARAM_TYPE_DOUBLE:
            return applet.get(s.id, &out->real, s.port);
        case FG_PARAM_TYPE_CHAR_PTR: {
            std::vector<char> buffer(4096, '\0');
            const std::int32_t code = applet.getText(s.id, buffer.data(), s.port);
            out->text = buffer.data();
            return code;
        }
        case FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS: {
            out->table.assign(static_cast<std::size_t>(s.count), 0);
            return blockAccess(applet, s, &out->table, false);
        }
        case FG_PARAM_TYPE_INT64_T:
            return applet.get(s.id, &out->integer, s.port);
        default: {
            std::int32_t v = 0;
            const std::int32_t code = applet.get(s.id, &v, s.port);
            out->integer = v;
            return code;
        }
    }
}

inline std::int32_t writeValue(Applet& applet, const Settable& s, const Value& v) {
    switch (v.type) {
        case FG_PARAM_TYPE_DOUBLE:
            return applet.set(s.id, v.real, s.port);
        case FG_PARAM_TYPE_CHAR_PTR:
            return applet.setText(s.id, v.text.c_str(), s.port);
        case FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS: {
            std::vector<std::uint64_t> values = v.table;
            return blockAccess(applet, s, &values, true);
        }
        case FG_PARAM_TYPE_INT64_T:
            return applet.set(s.id, v.integer, s.port);
        default:
            return applet.set(s.id, static_cast<std::int32_t>(v.integer), s.port);
    }
}

// Values the parameter's tree limits allow that differ from the current one, most likely first.
inline std::vector<Value> candidates(const Settable& s, const Value& current, const std::string& fileName) {
    std::vector<Value> out;
    auto addInteger = [&](std::int64_t x) {
        if (x == current.integer) return;
        if (s.kind != PARAMETER_NODE_ENUM && (x < s.min || x > s.max)) return;
        Value v = current;
        v.integer = x;
        out.push_back(v);
    };
    switch (formOf(s)) {
        case FG_PARAM_TYPE_DOUBLE:
            for (double x :
                 {s.dmin, s.dmax, (s.dmin + s.dmax) / 2, current.real * 2, current.real / 2, 1.0}) {
                if (x == current.real || x < s.dmin || x > s.dmax) continue;
                Value v = current;
                v.real = x;
                out.push_back(v);
            }
            break;
        case FG_PARAM_TYPE_CHAR_PTR: {
            Value v = current;
            v.text = fileName;
            out.push_back(v);
            break;
        }
        case FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS: {
            Value v = current;
            for (std::size_t i = 0; i < v.table.size(); ++i)
                v.table[i] =
                    static_cast<std::uint64_t>(s.max - static_cast<std::int64_t>(i) % (s.max - s.min + 1));
            if (!(v == current)) out.push_back(v);
            break;
        }
        default:
            if (s.kind == PARAMETER_NODE_ENUM) {
                for (std::int32_t e : s.entries) addInteger(e);
            } else {
                const std::int64_t step = s.inc > 0 ? s.inc : 1;
                addInteger(current.integer + step);
                addInteger(current.integer - step);
                addInteger(s.min);
                addInteger(s.max);
                addInteger(s.min + (s.max - s.min) / 2 / step * step);
                addInteger(1);
            }
    }
    return out;
}

// The SDK calls that move a value (register and SDK-parameter sets and gets) since the last clear.
inline std::vector<TraceEntry> valueCalls() {
    std::vector<TraceEntry> calls;
    for (TraceEntry& e : board().trace())
        if (e.isSet() || e.isGet()) calls.push_back(std::move(e));
    return calls;
}

// A call without its result: what the simulated board was asked to do, with the value it was given.
inline std::string request(const TraceEntry& e) {
    std::string s =
        e.functionName + " " + e.name + " dma " + std::to_string(e.dma) + " type " + std::to_string(e.type);
    if (!e.isSet()) return s;
    switch (e.valueKind) {
        case PELCORE5_VALUE_INT:
            return s + " = " + std::to_string(e.intValue);
        case PELCORE5_VALUE_DOUBLE:
            return s + " = " + std::to_string(e.doubleValue);
        case PELCORE5_VALUE_TEXT:
            return s + " = \"" + e.text + "\"";
        case PELCORE5_VALUE_ELEMENT:
            return s + " [" + std::to_string(e.index) + "] = " + std::to_string(e.intValue);
        case PELCORE5_VALUE_BLOCK:
            return s + " block " + std::to_string(e.index) + "+" + std::to_string(e.count);
        default:
            return s;
    }
}

}  // namespace conformance
