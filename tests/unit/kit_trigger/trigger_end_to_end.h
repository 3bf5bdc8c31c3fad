// What the applets' trigger end-to-end suites share: the writes the simulated board accepted, a started
// applet with typed sets and gets and the nodes of its ports, and the transition suite over every cell:
// the expected writes of a cell come from the applet's register names, the cell list and the checks are
// the same for every applet.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// By path from here: the suites include this header without linking the test-support target.
#include "../../support/tarv/test_support/board_writes.h"
#include "../../support/tarv/test_support/host_session.h"
#include "../../support/tarv/test_support/parameter_nodes.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/tables.h"
#include "transition_cells.h"

namespace trigger_end_to_end {

inline tarv::host::SimulatedBoard& board() {
    return tarv::test_support::simulatedBoard();
}

using tarv::test_support::accepted;
using tarv::test_support::Write;

// The last value accepted for a register with a DMA index, or all ones when none was.
inline std::uint64_t lastWriteOf(const std::string& name, int dma) {
    std::uint64_t value = ~0ull;
    for (const Write& w : accepted()) {
        if (w.name == name && w.dma == dma) value = w.value;
    }
    return value;
}

// An applet's trigger channel as its transitions write it, at the values its start-up leaves.
struct AppletTrigger {
    std::string block;  // the names' prefix: "<block>TriggerCam<port>_..." and "<block>Monitoring_..."
    int generatorCount;
    std::function<std::vector<Write>(int port)> parkedOutputs;
    std::function<std::vector<Write>(int port, bool triggerOutputs)> reappliedOutputs;
    std::uint64_t periodWord;  // the minimum-period word of the rate a start re-applies
    tarv::kit::Table<std::int32_t> accessNodes;
    int slavePort;  // a port with a slave mode; port 0 has none
};

// The writes of a cell's blocks on a port.
inline std::vector<Write> expectedWrites(const AppletTrigger& t, int port, const transition_cells::Cell& c) {
    class Names final : public transition_cells::TransitionBlocks {
      public:
        Names(const AppletTrigger& t, int port, const transition_cells::Cell& c)
            : t_(t), port_(port), c_(c) {}
        void outputsOff() override { append(t_.parkedOutputs(port_)); }
        void outputsOn() override { append(t_.reappliedOutputs(port_, c_.toState != transition_cells::ASY)); }
        void generatorStop() override { add("Generators_ClearQueuePulse_Mode", 1); }
        void generatorStart(bool queued) override {
            add("Generators_ClearQueuePulse_Mode", 1);
            add("Generators_EnableQueue_Select", queued ? 1 : 0);
            add("Generators_Generator_MinimumPeriod_Number", t_.periodWord);
            add("PulseFormGenerators_Enable_Select", 1);
            add("Generators_ClearQueuePulse_Mode", 0);
        }
        void chainClears() override {
            writes.push_back({t_.block + "Monitoring_CheckForMissingFrame_Cam" + std::to_string(port_) +
                                  "_ResetMissing_Mode",
                              port_, 2});
            for (int g = 0; g < t_.generatorCount; ++g) {
                add("PulseFormGenerators_PulseFormGenerator" + std::to_string(g) + "_ClearDownscale_Mode", 2);
            }
        }
        void inputDownscaleClear() override { add("Downscale_Clear_Mode", 2); }
        void sequencerDownscaleClear() override { add("Generators_ClearDownscale_Mode", 2); }
        void externalSelect(bool on) override { add("TriggerMode_SelectExternal_Select", on ? 1 : 0); }
        void slaveMode(bool on) override { add("Synchronize_SlaveMode_Select", on ? 1 : 0); }
        void pulseForms(bool on) override { add("PulseFormGenerators_Enable_Select", on ? 1 : 0); }

        std::vector<Write> writes;

      private:
        void add(const std::string& rest, std::uint64_t v) {
            writes.push_back({t_.block + "TriggerCam" + std::to_string(port_) + "_" + rest, port_, v});
        }
        void append(const std::vector<Write>& more) { writes.insert(writes.end(), more.begin(), more.end()); }
        const AppletTrigger& t_;
        int port_;
        const transition_cells::Cell& c_;
    } names(t, port, c);
    EXPECT_TRUE(expandBlocks(c, names)) << describe(c);
    return names.writes;
}

// A started applet, reached through its exports.
class TriggerEndToEnd : public testing::Test {
  protected:
    std::int32_t setInt(std::int32_t id, std::int32_t v, int port) { return applet->set(id, v, port); }
    std::int32_t setReal(std::int32_t id, double v, int port) { return applet->set(id, v, port); }
    template <class T>
    T get(std::int32_t id, int port) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, port), 0) << "get " << id;
        return value;
    }
    ParameterNode* node(int port, std::int32_t id) {
        return tarv::test_support::findNode(applet->parameterInfo(port), id);
    }

    // Brings the port to (mode, state) through the exports, from wherever it is.
    void enter(int port, std::int32_t mode, std::int32_t state) {
        ASSERT_EQ(setInt(tarv::kit::fg::FG_TRIGGERSTATE, transition_cells::SST, port), 0);
        ASSERT_EQ(setInt(tarv::kit::fg::FG_AREATRIGGERMODE, mode, port), 0);
        ASSERT_EQ(setInt(tarv::kit::fg::FG_TRIGGERSTATE, state, port), 0);
        board().clearTrace();
    }
    std::int32_t run(int port, const transition_cells::Cell& c) {
        if (c.fromMode != c.toMode) return setInt(tarv::kit::fg::FG_AREATRIGGERMODE, c.toMode, port);
        return setInt(tarv::kit::fg::FG_TRIGGERSTATE, c.toState, port);
    }
    // Every access node writable, but the software trigger read-only in the external mode.
    void expectAccess(const AppletTrigger& t, int port, std::int32_t mode) {
        for (const std::int32_t id : t.accessNodes) {
            ParameterNode* n = node(port, id);
            ASSERT_NE(n, nullptr) << id;
            const bool readOnly =
                id == tarv::kit::fg::FG_SENDSOFTWARETRIGGER && mode == transition_cells::EXT;
            EXPECT_EQ(n->access, readOnly ? 1 : 7) << "node " << id;
        }
    }

    // Every cell on port 0 and the slave port (the synchronized mode's cells on the slave port only): the
    // cell's writes with their DMA indices, the new mode and state, the new mode's access codes.
    void everyCellThroughTheExports(const AppletTrigger& t) {
        using namespace transition_cells;
        for (const Cell& c : kCells) {
            for (const int port : portsFor(c, 0, t.slavePort)) {
                SCOPED_TRACE(describe(c) + " port " + std::to_string(port));
                enter(port, c.fromMode, c.fromState);
                EXPECT_EQ(run(port, c), 0);
                EXPECT_EQ(accepted(), expectedWrites(t, port, c));
                EXPECT_EQ(get<std::int32_t>(tarv::kit::fg::FG_AREATRIGGERMODE, port), c.toMode);
                EXPECT_EQ(get<std::int32_t>(tarv::kit::fg::FG_TRIGGERSTATE, port), c.toState);
                expectAccess(t, port, c.toMode);
            }
        }
    }

    // The board refuses each write of every cell in turn: the writes before it stay, the old mode and
    // state stay cached, and the access codes stay those of the old mode.
    void refusedWriteAtEachStep(const AppletTrigger& t) {
        using namespace transition_cells;
        for (const Cell& c : kCells) {
            for (const int port : portsFor(c, 0, t.slavePort)) {
                enter(port, c.fromMode, c.fromState);
                const std::vector<Write> want = expectedWrites(t, port, c);
                for (std::size_t failing = 0; failing < want.size(); ++failing) {
                    SCOPED_TRACE(describe(c) + " port " + std::to_string(port) + " refused write " +
                                 std::to_string(failing));
                    int nth = 1;  // the failing write's occurrence among the writes of its register
                    for (std::size_t i = 0; i < failing; ++i)
                        nth += want[i].name == want[failing].name ? 1 : 0;
                    enter(port, c.fromMode, c.fromState);
                    board().failSet(want[failing].name, nth, -4242);
                    EXPECT_EQ(run(port, c), -4242);
                    EXPECT_EQ(accepted(), std::vector<Write>(want.begin(), want.begin() + failing));
                    board().reset();
                    EXPECT_EQ(get<std::int32_t>(tarv::kit::fg::FG_AREATRIGGERMODE, port), c.fromMode);
                    EXPECT_EQ(get<std::int32_t>(tarv::kit::fg::FG_TRIGGERSTATE, port), c.fromState);
                    expectAccess(t, port, c.fromMode);
                }
            }
        }
    }

    std::unique_ptr<tarv::host::Applet> applet;
};

}  // namespace trigger_end_to_end
