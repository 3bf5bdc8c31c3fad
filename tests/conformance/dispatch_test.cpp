// Every dispatch row on every port through Fg_setParameterWithType and Fg_getParameterWithType: gets answer,
// settable rows take a value their tree allows and read it back, the port after the last is refused,
// read-only rows answer -12, unknown ids -2070, SDK rows reach the SDK and the description query answers
// descriptions.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

using tarv::kit::DispatchRoute;
using tarv::kit::DispatchRow;

class Dispatch : public ConformanceTest {
  protected:
    void SetUp() override {
        ConformanceTest::SetUp();
        applet = start();
        ASSERT_NE(applet, nullptr);
        board().clearTrace();
    }
    // Whether the id's get is a live reading of the hardware (its configuration key is saved from it, in
    // every state or in one mode).
    bool liveReading(std::int32_t id) const {
        for (const tarv::kit::ConfigKeyRow& key : definition().configKeys)
            if (key.id == id) return key.save != tarv::kit::ConfigSave::Cached;
        return false;
    }
    // The description query's row; null when the applet has none.
    const DispatchRow* descriptionRow() const {
        for (const DispatchRow& r : definition().dispatch)
            if (r.get == DispatchRoute::Description) return &r;
        return nullptr;
    }

    std::unique_ptr<Applet> applet;
};

// Catches a dispatch row whose operation no component serves (it would answer -12) or whose get fails on
// some port, in the form its tree node has.
TEST_P(Dispatch, EveryGetAnswersOnEveryPort) {
    for (std::int32_t port = 0; port < definition().portCount; ++port) {
        const std::vector<Settable> nodes = parameters(under(), *applet, port, false);
        for (const DispatchRow& r : definition().dispatch) {
            SCOPED_TRACE(::testing::Message() << "id " << r.id << " port " << port);
            if (r.get == DispatchRoute::Description || unserved(under(), r.id)) continue;
            alignas(8) unsigned char buffer[4096] = {};
            EXPECT_NE(applet->getParameterWithType(r.id, buffer, port, FG_PARAM_TYPE_INT32_T), -12);
            for (const Settable& s : nodes) {
                if (s.id != r.id) continue;
                Value value;
                EXPECT_EQ(readValue(*applet, s, &value), 0) << s.fgName;
            }
        }
    }
}

// Catches an operation listed as not served yet that a component serves (the list is out of date) or that
// answers anything but -12, on either side, on some port, and a listed operation no row dispatches.
TEST_P(Dispatch, UnservedOperationsAnswerNotAvailable) {
    for (tarv::kit::Operation op : under().hints.unserved) {
        std::size_t rows = 0;
        for (const DispatchRow& r : definition().dispatch) {
            if (r.operation != op) continue;
            ++rows;
            for (std::int32_t port = 0; port < definition().portCount; ++port) {
                SCOPED_TRACE(::testing::Message() << "id " << r.id << " port " << port);
                alignas(8) unsigned char buffer[4096] = {};
                if (r.set != DispatchRoute::ReadOnly) {
                    EXPECT_EQ(applet->setParameterWithType(r.id, buffer, port, FG_PARAM_TYPE_INT32_T), -12);
                }
                if (r.get == DispatchRoute::Handler || r.get == DispatchRoute::ByValueType) {
                    EXPECT_EQ(applet->getParameterWithType(r.id, buffer, port, FG_PARAM_TYPE_INT32_T), -12);
                }
            }
        }
        EXPECT_GT(rows, 0u) << static_cast<int>(op);
    }
}

// Catches a settable row that refuses every value its tree allows, or takes one but reads back another
// (unless its get is a live reading, as its configuration key says), on some port: each row on a fresh
// object, in the state its hints prepare.
TEST_P(Dispatch, EverySettableRowTakesALegalValueOnEveryPort) {
    if (!hasProbe(under())) GTEST_SKIP() << definition().typeName << " has no settable parameter yet";
    ScratchDir scratch;
    const std::string file = scratch.file("dispatch.lut");
    std::size_t checked = 0;
    for (std::int32_t port = 0; port < definition().portCount; ++port) {
        const std::vector<Settable> settables = parameters(under(), *applet, port);
        for (const Settable& s : settables) {
            const std::string context = s.fgName + " port " + std::to_string(port);
            board().reset();
            auto fresh = start();
            ASSERT_NE(fresh, nullptr);
            for (const Prerequisite& p : under().hints.prerequisites) {
                if (p.id != s.id) continue;
                for (const StateWrite& w : p.writes) ASSERT_EQ(fresh->set(w.id, w.value, port), 0) << context;
            }
            Value current;
            ASSERT_EQ(readValue(*fresh, s, &current), 0) << context;
            std::vector<Value> values = candidates(s, current, file);
            if (values.empty()) values.push_back(current);  // a single-valued parameter: its one value again
            std::int32_t code = -1;
            for (const Value& v : values) {
                code = writeValue(*fresh, s, v);
                if (code != 0) continue;
                Value back;
                EXPECT_EQ(readValue(*fresh, s, &back), 0) << context;
                // A live reading is the hardware's (fitted to a divisor, or derived in another mode).
                if (!liveReading(s.id)) {
                    EXPECT_EQ(back, v) << context;
                }
                ++checked;
                break;
            }
            EXPECT_EQ(code, 0) << context << " takes none of the values its tree allows";
        }
    }
    EXPECT_GT(checked, 0u);
}

// Catches the port looked at after the id (the port after the last must be refused for every row, known
// or not), a read-only row that is not refused with -12 (and -12 as the last error), and unknown ids; no
// refusal reaches the SDK.
TEST_P(Dispatch, RefusalsOnEveryPort) {
    std::set<std::int32_t> known;
    for (const DispatchRow& r : definition().dispatch) known.insert(r.id);
    std::vector<std::int32_t> unknown;
    for (std::int32_t id : {0, 5, *known.begin() - 1, *known.rbegin() + 1})
        if (known.count(id) == 0) unknown.push_back(id);
    const std::int32_t next = definition().portCount;
    for (const DispatchRow& r : definition().dispatch) {
        alignas(8) unsigned char buffer[4096] = {};
        EXPECT_EQ(applet->getParameterWithType(r.id, buffer, next, FG_PARAM_TYPE_INT32_T), -2070) << r.id;
        EXPECT_EQ(applet->setParameterWithType(r.id, buffer, next, FG_PARAM_TYPE_INT32_T), -2070) << r.id;
        if (r.set != DispatchRoute::ReadOnly) continue;
        for (std::int32_t port = 0; port < definition().portCount; ++port) {
            EXPECT_EQ(applet->setParameterWithType(r.id, buffer, port, FG_PARAM_TYPE_INT32_T), -12) << r.id;
            EXPECT_EQ(applet->lastErrorNumber(), -12);
        }
    }
    for (std::int32_t id : unknown) {
        for (std::int32_t port = 0; port < definition().portCount; ++port) {
            std::int32_t value = 1;
            EXPECT_EQ(applet->set(id, value, port), -2070) << id;
            EXPECT_EQ(applet->get(id, &value, port), -2070) << id;
        }
    }
    EXPECT_TRUE(board().writes().empty());
}

// Catches an SDK-answered id answered by the applet instead of the SDK, or forwarded with another DMA
// index or value type than the caller's.
TEST_P(Dispatch, SdkRowsReachTheSdkWithTheCallersDmaAndType) {
    for (const DispatchRow& r : definition().dispatch) {
        if (r.get != DispatchRoute::Sdk) continue;
        for (std::int32_t port = 0; port < definition().portCount; ++port) {
            board().clearTrace();
            std::uint64_t value = 0;
            applet->get(r.id, &value, port);
            std::vector<TraceEntry> reads;
            for (const TraceEntry& e : board().trace())
                if (e.isGet()) reads.push_back(e);
            ASSERT_EQ(reads.size(), 1u) << r.id;
            EXPECT_EQ(reads[0].id, r.id);
            EXPECT_EQ(reads[0].dma, port);
            EXPECT_EQ(reads[0].type, FG_PARAM_TYPE_UINT64_T);
        }
    }
}

// Catches the description query answering another parameter's text or another port's, and a name the
// applet does not know being answered.
TEST_P(Dispatch, DescriptionQueryReplacesTheNameByItsDescription) {
    const DispatchRow* query = descriptionRow();
    if (query == nullptr) GTEST_SKIP() << definition().typeName << " has no description query";
    for (std::int32_t port = 0; port < definition().portCount; ++port) {
        for (const tarv::kit::ParameterRow& p : definition().parameters) {
            char buffer[1024] = {};
            std::strncpy(buffer, p.fgName, sizeof buffer - 1);
            ASSERT_EQ(applet->getText(query->id, buffer, port), 0) << p.fgName;
            EXPECT_STREQ(buffer, p.description) << p.fgName;
        }
        char buffer[64] = "FG_NOT_A_PARAMETER_OF_THIS_APPLET";
        EXPECT_EQ(applet->getText(query->id, buffer, port), -2070);
    }
}

CONFORMANCE_INSTANTIATE(Dispatch);

}  // namespace
}  // namespace conformance
