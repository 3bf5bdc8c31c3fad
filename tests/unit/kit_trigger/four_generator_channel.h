// The trigger channel of the applets with four pulse-form generators per port, as their end-to-end suites
// see it through the exports: register names by their documented pattern, the output lines (the camera
// trigger, eight GPOs and the trigger outputs) with their start selections, the twelve output sources as
// documented, and a fixture that starts the applet of TARV_APPLET_PATH (each suite's build gives it) on
// the simulated board. The two-camera applets' layout is the default; a single-camera applet gives its
// own block and trigger outputs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/tables.h"
#include "trigger_end_to_end.h"

namespace four_generator_channel {

using namespace tarv::kit::fg;  // FG ids
using trigger_end_to_end::accepted;
using trigger_end_to_end::board;
using trigger_end_to_end::lastWriteOf;
using trigger_end_to_end::Write;

inline std::shared_ptr<tarv::host::AppletLibrary> library() {
    return tarv::test_support::appletLibrary(TARV_APPLET_PATH);
}

constexpr int kPorts = 2;
constexpr int kSlavePort = 1;  // only port 1 has a slave mode
constexpr std::uint64_t kConstantLevel = 5;
constexpr std::uint64_t kPeriodAt8Hz = 15624990;

// Where an applet's trigger block lies and what its trigger outputs start at.
struct Layout {
    std::string block;                              // "<block>TriggerCam<port>_..."
    std::vector<std::int32_t> triggerOutputStarts;  // one per trigger output
};
// The two-camera applets: Process2, four trigger outputs.
inline const Layout& twoCameraLayout() {
    static const Layout l{"Device1_Process2_Trigger_", {6, 7, 5, 5}};
    return l;
}

// Register names by their documented pattern.
inline std::string cam(int port, const std::string& rest, const Layout& layout = twoCameraLayout()) {
    return layout.block + "TriggerCam" + std::to_string(port) + "_" + rest;
}
inline std::string monitoring(const std::string& rest, const Layout& layout = twoCameraLayout()) {
    return layout.block + "Monitoring_" + rest;
}
inline std::string generator(int g, const std::string& rest) {
    return "PulseFormGenerators_PulseFormGenerator" + std::to_string(g) + "_" + rest;
}

// One output line: its FG id, its source-select and invert registers (after the port's prefix) and the
// selection start-up and the defaults give it.
struct Line {
    std::int32_t id;
    std::string select, invert;
    std::int32_t startValue;
    bool triggerOutput;  // left untouched while the port is stopped asynchronously
};
// In the order the outputs are re-applied: camera trigger, GPO 0 to 7, the trigger outputs.
inline std::vector<Line> lines(const Layout& layout = twoCameraLayout()) {
    std::vector<Line> l{{FG_TRIGGERCAMERA_OUT_SELECT, "CameraControl_SelectTrigger_Select_Select",
                         "CameraControl_SelectTrigger_Polarity_Invert", 0, false}};
    for (int k = 0; k < 8; ++k) {
        const std::string n = "CameraControl_Select" + std::to_string(k);
        l.push_back({FG_TRIGGERCAMERA_GPO0 + k, n + "_Select_Select", n + "_Polarity_Invert", 4, false});
    }
    for (int k = 0; k < static_cast<int>(layout.triggerOutputStarts.size()); ++k) {
        const std::string n = "TriggerOutput_Select" + std::to_string(k);
        const std::int32_t id = k < 4 ? FG_TRIGGEROUT_SELECT0 + k : FG_TRIGGEROUT_SELECT4 + (k - 4);
        l.push_back({id, n + "_Select_Select", n + "_Polarity_Invert", layout.triggerOutputStarts[k], true});
    }
    return l;
}

// The twelve output sources as documented: value, source code, invert.
struct Source {
    std::int32_t value;
    std::uint64_t code, invert;
};
inline constexpr Source kSources[] = {
    {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 5, 0},  {5, 5, 1},
    {6, 0, 1}, {7, 1, 1}, {8, 2, 1}, {9, 3, 1}, {10, 4, 0}, {11, 4, 1},
};
inline const Source& sourceOf(std::int32_t value) {
    for (const Source& s : kSources) {
        if (s.value == value) return s;
    }
    ADD_FAILURE() << "no source " << value;
    return kSources[0];
}

// Outputs off: the constant level to the GPOs' source selects, the camera trigger's, then the trigger
// outputs'.
inline std::vector<Write> parkedOutputs(int port, const Layout& layout = twoCameraLayout()) {
    std::vector<Write> w;
    const std::vector<Line> all = lines(layout);
    for (std::size_t k = 1; k < all.size(); ++k) {
        w.push_back({cam(port, all[k].select, layout), port, kConstantLevel});
        if (k == 8) w.push_back({cam(port, all[0].select, layout), port, kConstantLevel});
    }
    return w;
}

// Outputs on at the start selections: source code, then invert, of every line (the trigger outputs only
// when written).
inline std::vector<Write> reappliedOutputs(int port, bool triggerOutputs,
                                           const Layout& layout = twoCameraLayout()) {
    std::vector<Write> w;
    for (const Line& line : lines(layout)) {
        if (line.triggerOutput && !triggerOutputs) continue;
        const Source& s = sourceOf(line.startValue);
        w.push_back({cam(port, line.select, layout), port, s.code});
        w.push_back({cam(port, line.invert, layout), port, s.invert});
    }
    return w;
}

// The channel at the values the defaults leave, for the transition suite (slavePort -1: no port has a
// slave mode).
inline trigger_end_to_end::AppletTrigger channel(tarv::kit::Table<std::int32_t> accessNodes,
                                                 const Layout& layout = twoCameraLayout(),
                                                 int slavePort = kSlavePort) {
    return {
        layout.block,
        4 /* generators */,
        [layout](int port) { return parkedOutputs(port, layout); },
        [layout](int port, bool triggerOutputs) { return reappliedOutputs(port, triggerOutputs, layout); },
        kPeriodAt8Hz,
        accessNodes,
        slavePort};
}

// The applet started with its defaults (or without, `flags` 1) on a board of `boardHandle`, the trace then
// cleared.
class TriggerTest : public trigger_end_to_end::TriggerEndToEnd {
  protected:
    void SetUp() override { restart(0); }
    void TearDown() override {
        applet.reset();
        board().reset();
    }
    void restart(std::int32_t flags, void* boardHandle = nullptr) {
        applet.reset();
        board().reset();
        applet = tarv::host::Applet::start(library(), boardHandle, flags);
        ASSERT_NE(applet, nullptr);
        board().clearTrace();
    }
};

}  // namespace four_generator_channel
