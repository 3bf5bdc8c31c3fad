// The line-scan trigger of an applet end to end: its library started on the simulated board, every test on
// every camera port, through the exports only, asserting each accepted write's register, DMA index, value
// type and value. One source file of an applet's test binary includes this header and instantiates the
// suite for its applet:
//
//   const tarv::test_support::LineScanTriggerApplet elvanor{"Elvanor", TARV_APPLET_PATH, 2,
//                                                           "Device1_Process2_Trigger_"};
//   TARV_LINE_SCAN_TRIGGER_SUITE(Elvanor, elvanor)
//
// The tests set up the state they need themselves, so they hold with and without start-up defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "host_session.h"
#include "tarv/abi/value_types.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support {

struct LineScanTriggerApplet {
    const char* name;
    const char* libraryPath;
    int portCount;
    const char* sharedBlock;  // the prefix of the digital outputs and the input status word
};

// An accepted write as the suite compares it: integers as their value, doubles as written.
struct TypedWrite {
    std::string name;
    std::int32_t dma;
    std::int32_t type;
    double value;
    bool operator==(const TypedWrite& o) const {
        return name == o.name && dma == o.dma && type == o.type && value == o.value;
    }
};
inline std::ostream& operator<<(std::ostream& os, const TypedWrite& w) {
    return os << w.name << " [" << w.dma << "] type " << w.type << " = " << w.value;
}

namespace line_scan_trigger_suite {

using namespace tarv::kit::fg;

constexpr std::int32_t kUint = FG_PARAM_TYPE_UINT32_T;
constexpr std::int32_t kDouble = FG_PARAM_TYPE_DOUBLE;
// A code the board answers for an injected failure: none of the applet's own.
constexpr std::int32_t kInjected = -4711;

// Line trigger modes, shaft encoder switch and image trigger modes.
constexpr std::int32_t GRABBER_CONTROLLED = 1, ASYNC_TRIGGER = 2, ASYNC_GATED = 5,
                       GRABBER_CONTROLLED_GATED = 6;
constexpr std::int32_t FG_OFF = 0, FG_ON = 1;
constexpr std::int32_t FREE_RUN = 0, IMG_ASYNC_TRIGGER = 2, IMG_ASYNC_GATED = 5, ASYNC_GATED_MULTIFRAME = 6,
                       ASYNC_TRIGGER_MULTIFRAME = 8;

// The nodes the line trigger mode switches and those the shaft encoder switches besides.
constexpr std::int32_t kLineInputNodes[] = {FG_LINETRIGGERINSRC,      FG_LINETRIGGERINPOLARITY,
                                            FG_LINETRIGGERDEBOUNCING, FG_LINE_DOWNSCALE,
                                            FG_LINE_DOWNSCALEINIT,    FG_SHAFTENCODERON};
constexpr std::int32_t kEncoderNodes[] = {FG_SHAFTENCODERMODE, FG_SHAFTENCODERINSRC, FG_SHAFTENCODERLEADING,
                                          FG_SHAFTENCODER_COMPENSATION_ENABLE,
                                          FG_SHAFTENCODER_COMPENSATION_COUNT};
constexpr std::int32_t kImageInputNodes[] = {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY,
                                             FG_IMGTRIGGERGATEDELAY, FG_IMGTRIGGERDEBOUNCING};

class LineScanTriggerSuite : public testing::TestWithParam<std::tuple<const LineScanTriggerApplet*, int>> {
  protected:
    void SetUp() override {
        simulatedBoard().reset();
        applet = host::Applet::start(appletLibrary(under().libraryPath), nullptr, 0, nullptr);
        ASSERT_NE(applet, nullptr);
        simulatedBoard().clearTrace();
    }
    void TearDown() override {
        applet.reset();
        simulatedBoard().reset();
    }

    const LineScanTriggerApplet& under() const { return *std::get<0>(GetParam()); }
    int port() const { return std::get<1>(GetParam()); }

    // A register of the port's trigger block, or of its process.
    std::string trigger(const std::string& shortName) const {
        return process("Trigger_Trigger_" + shortName);
    }
    std::string process(const std::string& rest) const {
        return "Device1_Process" + std::to_string(port()) + "_" + rest;
    }
    std::string shared(const std::string& rest) const { return under().sharedBlock + rest; }
    TypedWrite word(const std::string& shortName, double value) const {
        return {trigger(shortName), port(), kUint, value};
    }
    TypedWrite micros(const std::string& shortName, double value) const {
        return {trigger(shortName), port(), kDouble, value};
    }
    // The line window of the image trigger: first line, lines per image, then the first line again.
    std::vector<TypedWrite> lineWindow(double lines, double yOffset) const {
        return {word("YOffset", 0), word("YLength", lines), word("YOffset", yOffset)};
    }

    std::int32_t setInt(std::int32_t id, std::int32_t value, int onPort = -1) {
        return applet->set(id, value, onPort < 0 ? port() : onPort);
    }
    std::int32_t setReal(std::int32_t id, double value) { return applet->set(id, value, port()); }
    // A set that must succeed, its writes dropped from the trace.
    void given(std::int32_t id, std::int32_t value) {
        ASSERT_EQ(setInt(id, value), 0) << id << " := " << value;
        simulatedBoard().clearTrace();
    }
    void givenReal(std::int32_t id, double value) {
        ASSERT_EQ(setReal(id, value), 0) << id << " := " << value;
        simulatedBoard().clearTrace();
    }
    template <class T>
    T get(std::int32_t id, int onPort = -1) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, onPort < 0 ? port() : onPort), 0) << "get " << id;
        return value;
    }
    const ParameterNode& node(std::int32_t id) {
        const ParameterNode* n = findNode(applet->parameterInfo(port()), id);
        if (n == nullptr) throw std::runtime_error("no node " + std::to_string(id));
        return *n;
    }
    std::int32_t access(std::int32_t id) { return node(id).access; }

    // The writes the board accepted since the trace was cleared.
    static std::vector<TypedWrite> written() {
        std::vector<TypedWrite> out;
        for (const host::TraceEntry& e : simulatedBoard().writes()) {
            const double value = e.type == kDouble ? e.doubleValue : static_cast<double>(e.intValue);
            out.push_back({e.name, e.dma, e.type, value});
        }
        return out;
    }

    std::unique_ptr<host::Applet> applet;
};

// ---- encodings
// ----------------------------------------------------------------------------------------------

// Catches a parameter written to another register, DMA index or value type, a source number not skipping
// the software trigger's input 4, polarities not inverted where 1 means low active, a time converted on its
// way, or a get that answers other than what was set.
TEST_P(LineScanTriggerSuite, EveryEncoding) {
    const struct {
        std::int32_t id;
        double value;
        bool real;
        const char* reg;
        double written;
    } cases[] = {
        {FG_EXSYNCON, 0, false, "ExsyncEnable", 0},
        {FG_LINETRIGGERINSRC, 3, false, "LineTrgInSourceA", 3},
        {FG_LINETRIGGERINSRC, 4, false, "LineTrgInSourceA", 5},
        {FG_LINETRIGGERINSRC, 7, false, "LineTrgInSourceA", 8},
        {FG_LINETRIGGERINPOLARITY, 1, false, "LineTrgInPolarity", 1},
        {FG_LINETRIGGERDEBOUNCING, 0.008, true, "LineTrgDebouncingTime", 0.008},
        {FG_LINETRIGGERDEBOUNCING, 30.0, true, "LineTrgDebouncingTime", 30.0},
        {FG_LINE_DOWNSCALE, 255, false, "LineTrgDownscaler", 255},
        {FG_LINE_DOWNSCALEINIT, 255, false, "LineTrgPhase", 255},
        {FG_SHAFTENCODERINSRC, 0, false, "LineTrgInSourceB", 0},
        {FG_SHAFTENCODERINSRC, 5, false, "LineTrgInSourceB", 6},
        {FG_SHAFTENCODERLEADING, 1, false, "EncoderABLead", 1},
        {FG_SHAFTENCODER_COMPENSATION_ENABLE, 0, false, "EncoderCompensation", 0},
        {FG_SHAFTENCODER_COMPENSATION_COUNT, 1048575, false, "EncoderCompensationCount", 1048575},
        {FG_LINEEXPOSURE, 0.512, true, "ExsyncExposure", 0.512},  // at or below every period that follows
        {FG_LINEPERIODE, 0.512, true, "ExsyncPeriod", 0.512},
        {FG_LINEPERIODE, 2097.144, true, "ExsyncPeriod", 2097.144},
        {FG_EXSYNCPOLARITY, 0, false, "ExsyncPolarity", 1},
        {FG_EXSYNCPOLARITY, 1, false, "ExsyncPolarity", 0},
        {FG_LINETRIGGERDELAY, 0.0, true, "Exsync2Delay", 0.0},
        {FG_LINETRIGGERDELAY, 1048.568, true, "Exsync2Delay", 1048.568},
        {FG_IMGTRIGGERON, 0, false, "ImgTriggerEnable", 0},
        {FG_FLASHON, 0, false, "FlashEnable", 0},
        {FG_IMGTRIGGERINSRC, -1, false, "ImgTrgInSource", 4},
        {FG_IMGTRIGGERINSRC, 2, false, "ImgTrgInSource", 2},
        {FG_IMGTRIGGERINSRC, 6, false, "ImgTrgInSource", 7},
        {FG_IMGTRIGGERINPOLARITY, 1, false, "ImgTrgInPolarity", 1},
        {FG_IMGTRIGGERGATEDELAY, 65535, false, "ImgTrgDelay", 65535},
        {FG_IMGTRIGGERDEBOUNCING, 0.112, true, "ImgTrgDebouncingTime", 0.112},
        {FG_FLASH_POLARITY, 0, false, "FlashPolarity", 1},
        {FG_FLASH_POLARITY, 1, false, "FlashPolarity", 0},
        {FG_STROBEPULSEDELAY, 65535, false, "FlashDelay", 65535},
        {FG_SENDSOFTWARETRIGGER, 1, false, "SoftwareTrgPulse", 1},
        {FG_SETSOFTWARETRIGGER, 1, false, "SoftwareTrgInput", 1},
        {FG_LINETRIGGERMODE, GRABBER_CONTROLLED, false, "LineTriggerMode", 0},
        {FG_LINETRIGGERMODE, ASYNC_TRIGGER, false, "LineTriggerMode", 1},
        {FG_LINETRIGGERMODE, GRABBER_CONTROLLED_GATED, false, "LineTriggerMode", 2},
        {FG_LINETRIGGERMODE, ASYNC_GATED, false, "LineTriggerMode", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " := " + std::to_string(c.value));
        simulatedBoard().clearTrace();
        if (c.real) {
            ASSERT_EQ(setReal(c.id, c.value), 0);
            EXPECT_EQ(written(), (std::vector<TypedWrite>{micros(c.reg, c.written)}));
            EXPECT_EQ(get<double>(c.id), c.value);
        } else {
            ASSERT_EQ(setInt(c.id, static_cast<std::int32_t>(c.value)), 0);
            EXPECT_EQ(written(), (std::vector<TypedWrite>{word(c.reg, c.written)}));
            EXPECT_EQ(get<std::int32_t>(c.id), static_cast<std::int32_t>(c.value));
        }
    }
}

// Catches a value outside its enumeration or range (NaN and the infinities included, negative words taken
// as large unsigned ones) reaching a register or the cache.
TEST_P(LineScanTriggerSuite, RefusedValuesChangeNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::int32_t id;
        double value;
        bool real;
    } cases[] = {
        {FG_LINETRIGGERMODE, 0, false},
        {FG_LINETRIGGERMODE, 3, false},
        {FG_EXSYNCON, 2, false},
        {FG_LINETRIGGERINSRC, -1, false},
        {FG_LINETRIGGERINSRC, 8, false},
        {FG_LINETRIGGERINPOLARITY, 2, false},
        {FG_LINETRIGGERDEBOUNCING, 0.0, true},
        {FG_LINETRIGGERDEBOUNCING, 30.008, true},
        {FG_LINETRIGGERDEBOUNCING, nan, true},
        {FG_LINE_DOWNSCALE, 0, false},
        {FG_LINE_DOWNSCALE, 256, false},
        {FG_LINE_DOWNSCALEINIT, 0, false},
        {FG_SHAFTENCODERON, 2, false},
        {FG_SHAFTENCODERMODE, 0, false},
        {FG_SHAFTENCODERMODE, 4, false},
        {FG_SHAFTENCODERINSRC, -1, false},
        {FG_SHAFTENCODERLEADING, 2, false},
        {FG_SHAFTENCODER_COMPENSATION_COUNT, 1048576, false},
        {FG_SHAFTENCODER_COMPENSATION_COUNT, -1, false},
        {FG_LINEPERIODE, 0.5, true},
        {FG_LINEPERIODE, 2097.152, true},
        {FG_LINEPERIODE, nan, true},
        {FG_LINEPERIODE, inf, true},
        {FG_LINEEXPOSURE, 0.511, true},
        {FG_LINEEXPOSURE, nan, true},
        {FG_LINEEXPOSURE, -inf, true},
        {FG_EXSYNCPOLARITY, 2, false},
        {FG_LINETRIGGERDELAY, 1048.576, true},
        {FG_LINETRIGGERDELAY, -0.008, true},
        {FG_LINETRIGGERDELAY, nan, true},
        {FG_IMGTRIGGERMODE, 1, false},
        {FG_IMGTRIGGERMODE, 7, false},
        {FG_IMGTRIGGERON, -1, false},
        {FG_FLASHON, 2, false},
        {FG_IMGTRIGGER_ASYNC_HEIGHT, 7, false},
        {FG_IMGTRIGGER_ASYNC_HEIGHT, 16777217, false},
        {FG_IMGTRIGGERINSRC, -2, false},
        {FG_IMGTRIGGERINSRC, 8, false},
        {FG_IMGTRIGGERINPOLARITY, 2, false},
        {FG_IMGTRIGGERGATEDELAY, 65536, false},
        {FG_IMGTRIGGERDEBOUNCING, nan, true},
        {FG_IMGTRIGGERDEBOUNCING, 30.008, true},
        {FG_FLASH_POLARITY, 2, false},
        {FG_STROBEPULSEDELAY, 65536, false},
        {FG_SENDSOFTWARETRIGGER, 0, false},
        {FG_SETSOFTWARETRIGGER, 2, false},
        {FG_DIGIO_OUTPUT, 4, false},
        {FG_DIGIO_OUTPUT, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " := " + std::to_string(c.value));
        simulatedBoard().clearTrace();
        if (c.real) {
            const double before = get<double>(c.id);
            EXPECT_EQ(setReal(c.id, c.value), FG_ERR_VALUE_OUT_OF_RANGE);
            EXPECT_EQ(get<double>(c.id), before);
        } else {
            const std::int32_t before = get<std::int32_t>(c.id);
            EXPECT_EQ(setInt(c.id, static_cast<std::int32_t>(c.value)), FG_ERR_VALUE_OUT_OF_RANGE);
            EXPECT_EQ(get<std::int32_t>(c.id), before);
        }
        EXPECT_TRUE(written().empty());
    }
}

// Catches the read-only values answered from a cache, read on another register, DMA index or value type, or
// made settable.
TEST_P(LineScanTriggerSuite, HardwareReadsThroughThePortsIndex) {
    simulatedBoard().scriptRead<std::uint32_t>(trigger("ImgTrgIsBusy"), 1);
    simulatedBoard().scriptRead<std::uint32_t>(shared("InputStatus_Status"), 0xA5);
    simulatedBoard().scriptRead<std::uint32_t>(trigger("EncoderCompensationCount"), 77);
    EXPECT_EQ(get<std::int32_t>(FG_IMGTRIGGER_IS_BUSY), 1);
    EXPECT_EQ(get<std::int32_t>(FG_DIGIO_INPUT), 0xA5);
    EXPECT_EQ(get<std::int32_t>(FG_SHAFTENCODER_COMPENSATION_COUNT), 77);
    std::vector<TypedWrite> reads;
    for (const host::TraceEntry& e : simulatedBoard().trace()) {
        if (e.isGet()) reads.push_back({e.name, e.dma, e.type, static_cast<double>(e.intValue)});
    }
    EXPECT_EQ(reads, (std::vector<TypedWrite>{word("ImgTrgIsBusy", 1),
                                              {shared("InputStatus_Status"), port(), kUint, 0xA5},
                                              word("EncoderCompensationCount", 77)}));
    EXPECT_EQ(setInt(FG_IMGTRIGGER_IS_BUSY, 0), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(setInt(FG_DIGIO_INPUT, 0), FG_ERR_NOT_AVAILABLE);
    EXPECT_TRUE(written().empty());
}

// ---- modes and their dependants
// ------------------------------------------------------------------------------

// Catches a mode register code, MaxGatedHeight or line count of another mode, the height and Y offset
// swapped or not the cached ones, a window written before the mode registers, the image height left out,
// and image-trigger inputs or the multi-buffer height left writable (or read-only) in the wrong modes.
TEST_P(LineScanTriggerSuite, ImageTriggerModes) {
    const double height = 300, yOffset = 12;
    given(FG_HEIGHT, 300);
    given(FG_YOFFSET, 12);
    given(FG_IMGTRIGGER_ASYNC_HEIGHT, 500);
    const struct {
        std::int32_t mode;
        double code, maxGated, lines;
        std::int32_t inputs, asyncHeight;
    } cases[] = {
        {IMG_ASYNC_TRIGGER, 1, 0, height, 7, 1}, {ASYNC_TRIGGER_MULTIFRAME, 1, 0, 500, 7, 7},
        {IMG_ASYNC_GATED, 2, 0, height, 7, 1},   {ASYNC_GATED_MULTIFRAME, 2, 1, 65535, 7, 1},
        {FREE_RUN, 0, 0, height, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, c.mode), 0);
        std::vector<TypedWrite> want{word("ImgTriggerMode", c.code), word("MaxGatedHeight", c.maxGated)};
        for (const TypedWrite& w : lineWindow(c.lines, yOffset)) want.push_back(w);
        want.push_back({process("ImageHeight_ImageHeight"), port(), kUint, height});
        EXPECT_EQ(written(), want);
        EXPECT_EQ(get<std::int32_t>(FG_IMGTRIGGERMODE), c.mode);
        for (const std::int32_t id : kImageInputNodes) EXPECT_EQ(access(id), c.inputs) << id;
        EXPECT_EQ(access(FG_IMGTRIGGER_ASYNC_HEIGHT), c.asyncHeight);
    }
}

// Catches a multi-buffer height written outside its mode, one not picked up when the mode is selected, and a
// height in that mode that touches the image height or leaves the window's first line at 0.
TEST_P(LineScanTriggerSuite, AsyncHeightWaitsForItsMode) {
    given(FG_YOFFSET, 12);
    given(FG_IMGTRIGGERMODE, FREE_RUN);
    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 500), 0);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(get<std::int32_t>(FG_IMGTRIGGER_ASYNC_HEIGHT), 500);

    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, ASYNC_TRIGGER_MULTIFRAME), 0);
    const std::vector<TypedWrite> writes = written();
    ASSERT_EQ(writes.size(), 6u);
    EXPECT_EQ(writes[3], word("YLength", 500));
    simulatedBoard().clearTrace();

    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 600), 0);
    EXPECT_EQ(written(), lineWindow(600, 12));
}

// Catches the access table of the line trigger and the shaft encoder depending on the order the two are set
// in: the five encoder nodes are writable exactly when the encoder is on under an external line trigger,
// the six line inputs exactly under an external line trigger.
TEST_P(LineScanTriggerSuite, AccessCodesInEitherOrder) {
    for (const std::int32_t mode :
         {GRABBER_CONTROLLED, ASYNC_TRIGGER, GRABBER_CONTROLLED_GATED, ASYNC_GATED}) {
        for (const std::int32_t encoder : {FG_OFF, FG_ON}) {
            for (const bool modeFirst : {true, false}) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " encoder " + std::to_string(encoder) +
                             (modeFirst ? " mode first" : " encoder first"));
                given(FG_LINETRIGGERMODE, GRABBER_CONTROLLED);
                given(FG_SHAFTENCODERON, FG_OFF);
                if (modeFirst) given(FG_LINETRIGGERMODE, mode);
                given(FG_SHAFTENCODERON, encoder);
                if (!modeFirst) given(FG_LINETRIGGERMODE, mode);
                const bool external = mode == ASYNC_TRIGGER || mode == ASYNC_GATED;
                for (const std::int32_t id : kLineInputNodes) EXPECT_EQ(access(id), external ? 7 : 1) << id;
                for (const std::int32_t id : kEncoderNodes) {
                    EXPECT_EQ(access(id), external && encoder == FG_ON ? 7 : 1) << id;
                }
            }
        }
    }
}

// Catches an encoder mode written while the encoder is off, the switch writing another word than the
// waiting mode, and switching off losing the cached mode.
TEST_P(LineScanTriggerSuite, ShaftEncoderModeWaitsWhileOff) {
    given(FG_SHAFTENCODERON, FG_OFF);
    ASSERT_EQ(setInt(FG_SHAFTENCODERMODE, 3), 0);
    EXPECT_TRUE(written().empty());
    ASSERT_EQ(setInt(FG_SHAFTENCODERON, FG_ON), 0);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{word("EncoderABMode", 3)}));
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_SHAFTENCODERMODE, 2), 0);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{word("EncoderABMode", 2)}));
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_SHAFTENCODERON, FG_OFF), 0);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{word("EncoderABMode", 0)}));
    EXPECT_EQ(get<std::int32_t>(FG_SHAFTENCODERMODE), 2);
}

// Catches the exposure bound and the published maximum taken from the period in the external modes or from
// a period above 1048.568, an exposure at the bound refused, and an exposure left above the bound by a
// switch to a grabber-controlled mode or a shorter period (a saved file then would not load it back).
TEST_P(LineScanTriggerSuite, ExposureBoundFollowsModeAndPeriod) {
    given(FG_LINETRIGGERMODE, GRABBER_CONTROLLED);
    givenReal(FG_LINEPERIODE, 200.0);
    EXPECT_EQ(node(FG_LINEEXPOSURE).value.doubleValue.max, 200.0);
    ASSERT_EQ(setReal(FG_LINEEXPOSURE, 200.0), 0);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{micros("ExsyncExposure", 200.0)}));
    simulatedBoard().clearTrace();
    EXPECT_EQ(setReal(FG_LINEEXPOSURE, 200.008), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_TRUE(written().empty());

    given(FG_LINETRIGGERMODE, ASYNC_TRIGGER);
    EXPECT_EQ(node(FG_LINEEXPOSURE).value.doubleValue.max, 1048.568);
    EXPECT_EQ(setReal(FG_LINEEXPOSURE, 1048.576), FG_ERR_VALUE_OUT_OF_RANGE);
    givenReal(FG_LINEEXPOSURE, 1000.0);
    // Under the external trigger a shorter period leaves the exposure alone.
    ASSERT_EQ(setReal(FG_LINEPERIODE, 150.0), 0);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{micros("ExsyncPeriod", 150.0)}));
    givenReal(FG_LINEPERIODE, 200.0);
    // The grabber's own generator: the exposure follows down to the period.
    ASSERT_EQ(setInt(FG_LINETRIGGERMODE, GRABBER_CONTROLLED), 0);
    EXPECT_EQ(written(),
              (std::vector<TypedWrite>{word("LineTriggerMode", 0), micros("ExsyncExposure", 200.0)}));
    EXPECT_EQ(get<double>(FG_LINEEXPOSURE), 200.0);
    EXPECT_EQ(node(FG_LINEEXPOSURE).value.doubleValue.max, 200.0);

    givenReal(FG_LINEPERIODE, 2097.144);
    EXPECT_EQ(node(FG_LINEEXPOSURE).value.doubleValue.max, 1048.568);
    EXPECT_EQ(setReal(FG_LINEPERIODE, 0.5), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(get<double>(FG_LINEPERIODE), 2097.144);
    // A period at or above the exposure leaves it; a shorter one takes it along.
    givenReal(FG_LINEEXPOSURE, 39.128);
    ASSERT_EQ(setReal(FG_LINEPERIODE, 39.128), 0);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{micros("ExsyncPeriod", 39.128)}));
    simulatedBoard().clearTrace();
    ASSERT_EQ(setReal(FG_LINEPERIODE, 0.512), 0);
    EXPECT_EQ(written(),
              (std::vector<TypedWrite>{micros("ExsyncPeriod", 0.512), micros("ExsyncExposure", 0.512)}));
    EXPECT_EQ(get<double>(FG_LINEEXPOSURE), 0.512);
    EXPECT_EQ(node(FG_LINEEXPOSURE).value.doubleValue.max, 0.512);
    EXPECT_EQ(setReal(FG_LINEEXPOSURE, 0.512), 0);
}

// Catches the outputs kept per port in the hardware, a bit going to the other output, and a port's cached
// value overwritten by another port's write.
TEST_P(LineScanTriggerSuite, DigitalOutputsSharedByThePorts) {
    ASSERT_EQ(setInt(FG_DIGIO_OUTPUT, 2), 0);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{{shared("SetOut3_Mode"), port(), kUint, 0},
                                                  {shared("SetOut7_Mode"), port(), kUint, 1}}));
    ASSERT_EQ(setInt(FG_DIGIO_OUTPUT, 0), 0);
    for (int other = 0; other < under().portCount; ++other) {
        if (other == port()) continue;
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_DIGIO_OUTPUT, 3, other), 0);
        EXPECT_EQ(written(), (std::vector<TypedWrite>{{shared("SetOut3_Mode"), other, kUint, 1},
                                                      {shared("SetOut7_Mode"), other, kUint, 1}}));
        for (const char* output : {"SetOut3_Mode", "SetOut7_Mode"}) {
            EXPECT_EQ(simulatedBoard().read<std::uint32_t>(shared(output), port()), 1u) << output;
        }
        EXPECT_EQ(get<std::int32_t>(FG_DIGIO_OUTPUT), 0);
        EXPECT_EQ(get<std::int32_t>(FG_DIGIO_OUTPUT, other), 3);
    }
}

// ---- failed writes
// ---------------------------------------------------------------------------------------------

// Catches a failed write reported as success, the cache not put back, writes after the failed one made,
// updaters run after a failure, and access switches undone (they stay, as documented).
TEST_P(LineScanTriggerSuite, FailedWritesKeepTheOldCache) {
    given(FG_DIGIO_OUTPUT, 1);
    simulatedBoard().failSet(shared("SetOut7_Mode"), 1, kInjected);
    EXPECT_EQ(setInt(FG_DIGIO_OUTPUT, 2), kInjected);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{{shared("SetOut3_Mode"), port(), kUint, 0}}));
    EXPECT_EQ(get<std::int32_t>(FG_DIGIO_OUTPUT), 1);

    given(FG_IMGTRIGGERMODE, FREE_RUN);
    simulatedBoard().failSet(trigger("YLength"), 1, kInjected);
    EXPECT_EQ(setInt(FG_IMGTRIGGERMODE, ASYNC_TRIGGER_MULTIFRAME), kInjected);
    EXPECT_EQ(written(), (std::vector<TypedWrite>{word("ImgTriggerMode", 1), word("MaxGatedHeight", 0),
                                                  word("YOffset", 0)}));
    EXPECT_EQ(get<std::int32_t>(FG_IMGTRIGGERMODE), FREE_RUN);
    for (const std::int32_t id : kImageInputNodes) EXPECT_EQ(access(id), 7) << id;
    EXPECT_EQ(access(FG_IMGTRIGGER_ASYNC_HEIGHT), 7);
    simulatedBoard().clearTrace();

    given(FG_LINETRIGGERMODE, GRABBER_CONTROLLED);
    givenReal(FG_LINEPERIODE, 200.0);
    simulatedBoard().failSet(trigger("LineTriggerMode"), 1, kInjected);
    EXPECT_EQ(setInt(FG_LINETRIGGERMODE, ASYNC_TRIGGER), kInjected);
    EXPECT_EQ(get<std::int32_t>(FG_LINETRIGGERMODE), GRABBER_CONTROLLED);
    EXPECT_EQ(access(FG_LINETRIGGERINSRC), 7);
    EXPECT_EQ(node(FG_LINEEXPOSURE).value.doubleValue.max, 200.0);

    simulatedBoard().failSet(trigger("ExsyncPeriod"), 1, kInjected);
    EXPECT_EQ(setReal(FG_LINEPERIODE, 100.0), kInjected);
    EXPECT_EQ(get<double>(FG_LINEPERIODE), 200.0);
    EXPECT_EQ(node(FG_LINEEXPOSURE).value.doubleValue.max, 200.0);

    simulatedBoard().failSet(trigger("EncoderABMode"), 1, kInjected);
    EXPECT_EQ(setInt(FG_SHAFTENCODERON, FG_ON), kInjected);
    EXPECT_EQ(get<std::int32_t>(FG_SHAFTENCODERON), FG_OFF);
}

inline std::string portName(const testing::TestParamInfo<LineScanTriggerSuite::ParamType>& info) {
    return "port" + std::to_string(std::get<1>(info.param));
}

}  // namespace line_scan_trigger_suite

}  // namespace tarv::test_support

// Instantiates the suite for an applet (a LineScanTriggerApplet at namespace scope) on each of its ports.
#define TARV_LINE_SCAN_TRIGGER_SUITE(prefix, applet)                                  \
    namespace tarv::test_support::line_scan_trigger_suite {                           \
    INSTANTIATE_TEST_SUITE_P(prefix, LineScanTriggerSuite,                            \
                             testing::Combine(testing::Values(&(applet)),             \
                                              testing::Range(0, (applet).portCount)), \
                             portName);                                               \
    }
