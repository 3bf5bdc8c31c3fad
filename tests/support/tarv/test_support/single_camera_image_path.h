// The image path of a single-camera area-scan applet (the kit's single_camera_area set) end to end: the
// library of the test program (TARV_APPLET_PATH) started on a clean simulated board, its one port, the
// design-parameter names of its image path (Process0) and the writes the board accepted. The applet's
// tests give their own values as data: region and format steps (a set, its result, its writes, a node's
// maximum afterwards), and the simulator and lookup-table readings of its clock and table size.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board_writes.h"
#include "host_session.h"
#include "port_test.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support::single_camera_image_path {

using namespace tarv::kit::fg;  // FG ids
using tarv::test_support::accepted;
using tarv::test_support::process;
using tarv::test_support::simulatedBoard;
using tarv::test_support::Write;

// Writes of the image path, by the rest of their Process0 names.
using Writes = ProcessWrites;

inline const std::string kXLength0 = "Buffer_0_DRAM_A_0_XLength", kXLength1 = "Buffer_0_DRAM_A_1_XLength",
                         kYLength0 = "Buffer_0_DRAM_A_0_YLength", kYLength1 = "Buffer_0_DRAM_A_1_YLength",
                         kXOffset0 = "Buffer_0_DRAM_A_0_XOffset", kXOffset1 = "Buffer_0_DRAM_A_1_XOffset",
                         kYOffset0 = "Buffer_0_DRAM_A_0_YOffset", kYOffset1 = "Buffer_0_DRAM_A_1_YOffset";

inline std::string window(int w, const std::string& rest) {
    return "Shading_ShadingBuffer_" + std::to_string(w) + "_" + rest;
}

inline Writes join(Writes a, const Writes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A value written to both shading windows, each followed by its UpdateROI.
inline Writes toWindows(const std::string& rest, std::uint32_t value) {
    return {{window(0, rest), value},
            {window(0, "UpdateROI"), 1},
            {window(1, rest), value},
            {window(1, "UpdateROI"), 1}};
}

// A y offset: both DRAM sets, both windows' y lengths, then each window's offset with its UpdateROI.
inline Writes yOffsetWrites(std::uint32_t y, std::uint32_t shadingLength, std::uint32_t shadingOffset) {
    return join({{kYOffset0, y},
                 {kYOffset1, y},
                 {window(0, "YLength"), shadingLength},
                 {window(1, "YLength"), shadingLength}},
                toWindows("YOffset", shadingOffset));
}

inline Writes heightWrites(std::uint32_t height, std::uint32_t shadingLength) {
    return join({{kYLength0, height}, {kYLength1, height}}, toWindows("YLength", shadingLength));
}

// One set on the port: its result, the writes it makes and, where given, a node's maximum afterwards.
struct Step {
    std::int32_t id, value, code;
    Writes writes;
    std::int32_t limitId, limit;  // 0: not checked
};

// Parameterised by the port, or by a record whose `port` names it (PortTestOf).
template <class Param>
class ImagePathTestOf : public PortTestOf<Param> {
  protected:
    ImagePathTestOf() : PortTestOf<Param>(TARV_APPLET_PATH) {}

    std::int32_t intMax(std::int32_t id) { return this->node(id).value.int32Value.max; }
    double realMax(std::int32_t id) { return this->node(id).value.doubleValue.max; }

    // Each step in turn: its result, its writes, the value it leaves and the limit it sets.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "id " << s.id << " value " << s.value);
            const auto before = this->template get<std::int32_t>(s.id);
            simulatedBoard().clearTrace();
            EXPECT_EQ(this->setInt(s.id, s.value), s.code);
            EXPECT_EQ(accepted(), this->expected(s.writes));
            EXPECT_EQ(this->template get<std::int32_t>(s.id), s.code == 0 ? s.value : before);
            if (s.limitId != 0) {
                EXPECT_EQ(intMax(s.limitId), s.limit);
            }
        }
    }
};

using ImagePathTest = ImagePathTestOf<int>;

// The camera simulator's registers by the rest of their names after "CameraSimulator_".
class SimulatorTest : public ImagePathTest {
  protected:
    static std::string sim(const std::string& rest) { return "CameraSimulator_" + rest; }
    // The value last written to a simulator register, or -1.
    std::int64_t lastWrite(const std::string& rest) const {
        std::int64_t value = -1;
        for (const auto& e : simulatedBoard().writes()) {
            if (e.name == process(0, sim(rest))) value = static_cast<std::int64_t>(e.intValue);
        }
        return value;
    }
    void selectMode(std::int32_t mode) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        simulatedBoard().clearTrace();
    }

    // One pixel frequency set in pixel-frequency mode: its result, the active slots and divisor written
    // (-1: none) and the frequency read back.
    struct PixelFrequencyCase {
        double megahertz;
        std::int32_t code;
        std::int64_t slots, divisor;
        double reading;
    };
    // Each case in turn in pixel-frequency mode (an accepted one writes a sequence of 2000 slots); then the
    // reading in line-rate and frame-rate mode is the reported maximum.
    void expectPixelFrequencies(const std::vector<PixelFrequencyCase>& cases, double reported) {
        selectMode(0);
        for (const PixelFrequencyCase& c : cases) {
            SCOPED_TRACE(c.megahertz);
            simulatedBoard().clearTrace();
            EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, c.megahertz), c.code);
            EXPECT_EQ(lastWrite("PixelFrequency_ActivePixel_Number"), c.slots);
            EXPECT_EQ(lastWrite("PixelFrequency_RepeatPat_Divisor"), c.divisor);
            EXPECT_EQ(lastWrite("PixelFrequency_SequenceLength_ImageWidth"), c.code == 0 ? 2000 : -1);
            EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), c.reading);
        }
        for (const std::int32_t mode : {1, 2}) {
            ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
            EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), reported) << mode;
        }
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    }
    // A frame gap (set in pixel-frequency mode) stays settable in line-rate mode, where it still spaces
    // the frames (maximum 65536 - height), and is refused in frame-rate mode, where its maximum is 0.
    void expectFrameGapOnlyInPixelFrequencyMode() {
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 16), 0);
        const std::int32_t height = this->template get<std::int32_t>(FG_CAMERASIMULATOR_HEIGHT);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 1), 0);
        EXPECT_EQ(intMax(FG_CAMERASIMULATOR_FRAME_GAP), 65536 - height);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 1), -6000);
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 0), 0);
        EXPECT_EQ(intMax(FG_CAMERASIMULATOR_FRAME_GAP), 0);
    }
};

// The gray table of the port: as the applet answers it and as the board holds it, `entries` long.
class LookupTest : public ImagePathTest {
  protected:
    using Table = std::vector<std::uint32_t>;

    explicit LookupTest(std::uint32_t entries) : entries_(entries) {}

    Table table() {
        Table values(entries_, 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, entries_, values.data()};
        EXPECT_EQ(
            applet->getParameterWithType(FG_LUT_VALUE, &block, port(), FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
            0);
        return values;
    }
    Table hardware() {
        Table values(entries_, 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, entries_, values.data()};
        EXPECT_EQ(simulatedBoard().readRegister(process(0, "LookupTable_LookupTable_LUTcontent"), 0,
                                                FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS, &block),
                  0);
        return values;
    }
    std::int32_t setElement(std::uint32_t index, std::uint32_t value) {
        ElementAccess32 element{value, index};
        return applet->setParameterWithType(FG_LUT_VALUE, &element, port(),
                                            FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
    }
    std::int32_t getElement(std::uint32_t index, std::uint32_t& value) {
        ElementAccess32 element{0, index};
        const std::int32_t code =
            applet->getParameterWithType(FG_LUT_VALUE, &element, port(), FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
        value = element.value;
        return code;
    }
    std::int32_t setBlock(std::int32_t type, std::uint32_t first, Table values) {
        BlockAccess block{type, first, static_cast<std::uint32_t>(values.size()), values.data()};
        return applet->setParameterWithType(FG_LUT_VALUE, &block, port(),
                                            FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    }
    Table identity() const {
        Table entries(entries_);
        for (std::uint32_t i = 0; i < entries_; ++i) entries[i] = i;
        return entries;
    }

    std::uint32_t entries_;
};

// Starts the applet of TARV_APPLET_PATH on a reset board and checks that its post-tree start-up wrote no
// register of the image path before the defaults began (the simulator's start values, its pixel-frequency
// maximum and the in-use frame rate change none; the trigger brought to rest is the trigger suite's part).
// The defaults begin with the trigger packet mode where the pixel format is only kept, else with the
// register the pixel format is written to.
inline std::unique_ptr<host::Applet> startWithQuietPostTree(
    const std::string& firstDefaultWrite = "Device1_Process0_Camera_Camera_TxTriggerPacketMode") {
    simulatedBoard().reset();
    auto applet = host::Applet::start(appletLibrary(TARV_APPLET_PATH), nullptr, 0, nullptr);
    EXPECT_NE(applet, nullptr);
    std::vector<Write> postTree;
    bool defaultsBegan = false;
    for (const auto& e : simulatedBoard().writes()) {
        if (e.name == firstDefaultWrite) defaultsBegan = true;
        const bool trigger = e.name.rfind("Device1_Process1_Trigger_", 0) == 0;
        if (!defaultsBegan && !trigger) postTree.push_back({e.name, e.dma, e.intValue});
    }
    EXPECT_TRUE(defaultsBegan);
    EXPECT_EQ(postTree, std::vector<Write>{});
    return applet;
}

}  // namespace tarv::test_support::single_camera_image_path
