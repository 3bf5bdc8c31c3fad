// Design-parameter and SDK-parameter access of the SDK stand-in.
#include <cstring>
#include <limits>
#include <string>

#include "sdk_fixture.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"

namespace {

constexpr const char* kGain = "Device1_Process0_Gain_Value";  // 32 bits, start 7
constexpr const char* kCounter = "Device1_Process0_Counter_Value";
// Reads back 10.5 until it is written.
constexpr const char* kRate = "Device1_Process0_Rate_Value";
constexpr const char* kLabel = "Device1_Process0_Label_Value";
constexpr const char* kLut = "Device1_Process0_Lut_Table";              // 16 elements of 16 bits
constexpr const char* kMonitor = "Device1_Process0_Current_Monitor";    // 4 elements of 64 bits
constexpr const char* kCoefficients = "Device1_Process0_Coefficients";  // 4 doubles
// A board-wide register has one cell shared by every DMA index.
constexpr const char* kDebounce = "Device1_Debounce_Value";             // board-wide

// One scalar round trip: types 1 and 2 move 4 bytes, types 3 to 5 move 8.
struct ScalarCase {
    const char* reg;
    int32_t type;
    uint64_t raw;  // the caller's value, in the low bytes the type moves
};

// The bit pattern of a double, so that it can travel in a 64-bit integer field or record.
uint64_t rawOf(double d) {
    uint64_t raw;
    std::memcpy(&raw, &d, sizeof raw);
    return raw;
}

using ParametersTest = SdkTest;

// Catches a value type that does not read back what it wrote or is not shown decoded in the trace.
TEST_F(ParametersTest, ScalarTypesReadBackAndAreTracedDecoded) {
    // Type 1 is read as signed: its raw value 0xFFFFFFFB shows in the trace as -5 widened to 64
    // bits, 0xFFFFFFFFFFFFFFFB.
    const ScalarCase cases[] = {{kGain, 1, static_cast<uint32_t>(-5)},
                                {kGain, 2, 0xDEADBEEFu},
                                {kCounter, 3, static_cast<uint64_t>(int64_t{-7})},
                                {kCounter, 4, 0x123456789ull},
                                {kRate, 5, rawOf(12.25)}};
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(std::string(c.reg) + " type " + std::to_string(c.type));
        // Only the bytes the type moves are compared, since `in` and `out` may differ above them.
        const std::size_t bytes = c.type <= 2 ? 4 : 8;
        uint64_t in = c.raw, out = 0;
        ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(c.reg), &in, 1, c.type), 0);
        // Each entry is captured right after its call, because lastEntry always returns the latest
        // call.
        const auto set = lastEntry();
        ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(c.reg), &out, 1, c.type), 0);
        const auto get = lastEntry();
        EXPECT_EQ(std::memcmp(&in, &out, bytes), 0);
        for (const auto& e : {set, get}) {
            EXPECT_EQ(e.name, c.reg);
            EXPECT_EQ(e.dma, 1);
            EXPECT_EQ(e.type, c.type);
            if (c.type == 5) {
                EXPECT_EQ(e.valueKind, PELCORE5_VALUE_DOUBLE);
                EXPECT_EQ(e.doubleValue, 12.25);
            } else {
                EXPECT_EQ(e.valueKind, PELCORE5_VALUE_INT);
                const uint64_t expected = c.type == 1 ? static_cast<uint64_t>(int64_t{-5}) : c.raw;
                EXPECT_EQ(e.intValue, expected);
            }
        }
    }
}

// Catches text values that are cut, not terminated or not traced.
TEST_F(ParametersTest, TextReadsBackAndIsTraced) {
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kLabel), "hello", 0, FG_PARAM_TYPE_CHAR_PTR), 0);
    EXPECT_EQ(lastEntry().text, "hello");
    // The buffer is prefilled with 'x', so EXPECT_STREQ fails if the SDK leaves the text
    // unterminated.
    char buffer[PELCORE5_SIM_MAX_TEXT + 1];
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kLabel), buffer, 0, FG_PARAM_TYPE_CHAR_PTR), 0);
    EXPECT_STREQ(buffer, "hello");
    // The trace line gives the name, DMA index, type, quoted text and result.
    EXPECT_EQ(lastEntry().line,
              "Fg_getParameterWithType Device1_Process0_Label_Value dma=0 type=6 text=\"hello\" -> 0");
}

// Catches array registers that lose elements or records decoded at the wrong offsets.
TEST_F(ParametersTest, RecordsReadBackAndAreTraced) {
    uint32_t values[3] = {10, 20, 30};
    // Writes elements 2 to 4 of the table. The trace records the values widened to 64 bits and the
    // start index 2.
    BlockAccess block{BLOCK_ELEMENT_UINT32, 2, 3, values};
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kLut), &block, 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
              0);
    EXPECT_EQ(lastEntry().block, (std::vector<uint64_t>{10, 20, 30}));
    EXPECT_EQ(lastEntry().index, 2u);
    // Sets element 5 to 99.
    ElementAccess32 element{99, 5};
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kLut), &element, 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT),
              0);
    // Element 3 of the 64-bit monitor takes a value that needs more than 32 bits.
    ElementAccess64 wide{0x100000001ull, 3};
    ASSERT_EQ(
        sdk.Fg_setParameterWithType(handle, id(kMonitor), &wide, 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64), 0);
    EXPECT_EQ(lastEntry().valueKind, PELCORE5_VALUE_ELEMENT);
    EXPECT_EQ(lastEntry().intValue, 0x100000001ull);

    uint64_t all[6] = {};
    // Reading 6 elements from index 1 as 64-bit values gives index 1 (never written) as 0, indices
    // 2 to 4 as 10, 20 and 30, index 5 as 99, and index 6 as 0.
    BlockAccess readAll{BLOCK_ELEMENT_UINT64, 1, 6, all};
    ASSERT_EQ(
        sdk.Fg_getParameterWithType(handle, id(kLut), &readAll, 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS), 0);
    EXPECT_EQ(std::vector<uint64_t>(all, all + 6), (std::vector<uint64_t>{0, 10, 20, 30, 99, 0}));
    ElementAccess64 back{0, 3};
    ASSERT_EQ(
        sdk.Fg_getParameterWithType(handle, id(kMonitor), &back, 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64), 0);
    EXPECT_EQ(back.value, 0x100000001ull);
    // On a double register the 64-bit record carries the double itself, both ways.
    ElementAccess64 coefficient{rawOf(-2.5), 2};
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kCoefficients), &coefficient, 0,
                                          FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64),
              0);
    double stored[4] = {};
    // The same cells read back as doubles, starting at index 0.
    BlockAccess asDoubles{BLOCK_ELEMENT_DOUBLE, 0, 4, stored};
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kCoefficients), &asDoubles, 0,
                                          FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
              0);
    EXPECT_EQ(stored[2], -2.5);
    ElementAccess64 coefficientBack{0, 2};
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kCoefficients), &coefficientBack, 0,
                                          FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64),
              0);
    EXPECT_EQ(coefficientBack.value, rawOf(-2.5));
    // Another DMA index has its own elements.
    ElementAccess32 other{1, 5};
    // Element 5 was written on DMA index 0 only.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kLut), &other, 1, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT),
              0);
    EXPECT_EQ(other.value, 0u);
}

// Catches 32-bit types that move 8 bytes (clobbering the caller's upper half) or 64-bit types that move 4.
TEST_F(ParametersTest, ValueWidthFollowsTheTypeNotTheVariable) {
    // As UINT32 only the low 4 bytes move, so on a little-endian host the stored value is 9 and
    // the upper 0xFFFFFFFF is ignored.
    uint64_t wide = 0xFFFFFFFF00000009ull;
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kCounter), &wide, 0, FG_PARAM_TYPE_UINT32_T), 0);
    uint64_t out = 0xAAAAAAAAAAAAAAAAull;
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kCounter), &out, 0, FG_PARAM_TYPE_UINT64_T), 0);
    EXPECT_EQ(out, 9u);
    out = 0xAAAAAAAAAAAAAAAAull;
    // The gain's initial 7 replaces only the low half, leaving the sentinel's upper 0xAAAAAAAA in
    // place.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kGain), &out, 0, FG_PARAM_TYPE_UINT32_T), 0);
    EXPECT_EQ(out, 0xAAAAAAAA00000007ull);
    // A 64-bit type fills all 8 bytes, clearing the leftover upper half.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kGain), &out, 0, FG_PARAM_TYPE_INT64_T), 0);
    EXPECT_EQ(out, 7u);
}

// Catches board-wide registers kept per DMA index, or per-DMA registers shared.
TEST_F(ParametersTest, BoardWideRegistersHaveOneCell) {
    // The debounce register is written on DMA index 0 and read on index 3; the gain is written and
    // read the same way but still reads its initial 7 on index 3.
    uint32_t five = 5, value = 0;
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kDebounce), &five, 0, FG_PARAM_TYPE_UINT32_T), 0);
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kDebounce), &value, 3, FG_PARAM_TYPE_UINT32_T), 0);
    EXPECT_EQ(value, 5u);
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kGain), &five, 0, FG_PARAM_TYPE_UINT32_T), 0);
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kGain), &value, 3, FG_PARAM_TYPE_UINT32_T), 0);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(board->read<uint32_t>(kDebounce, 2), 5u);
    // The dump lists each written register in write order, with its DMA index or `*` for a
    // board-wide one.
    EXPECT_EQ(board->dumpWritten(), "Device1_Process0_Gain_Value 0 5\nDevice1_Debounce_Value * 5\n");
}

// One write that must be refused, with a label for the trace and the error it must answer.
struct Refusal {
    const char* what;
    const char* reg;
    int32_t type;
    int32_t dma;
    int32_t expected;
};

// Catches refused writes that crash, change the register, or answer success.
TEST_F(ParametersTest, BadWritesAreRefusedAndChangeNothing) {
    // Index 16 is one past the 16-element table.
    ElementAccess32 pastEnd{1, 16};
    uint32_t values[2] = {1, 2};
    // Start 1 plus count 0xFFFFFFFF wraps to 0 in 32 bits, so a bounds check on the wrapped sum
    // would pass.
    BlockAccess wrapping{BLOCK_ELEMENT_UINT32, 1, 0xFFFFFFFFu, values};
    BlockAccess badElement{9, 0, 2, values};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string longText(PELCORE5_SIM_MAX_TEXT + 1, 'a');
    uint64_t word = 1;
    const struct {
        Refusal r;
        const void* value;
    } cases[] = {
        {{"type 0", kGain, 0, 0, FG_ERR_INVALID_PARAMETER}, &word},
        {{"type 7", kGain, 7, 0, FG_ERR_INVALID_PARAMETER}, &word},
        {{"type 4097", kGain, 4097, 0, FG_ERR_INVALID_PARAMETER}, &word},
        {{"type -1", kGain, -1, 0, FG_ERR_INVALID_PARAMETER}, &word},
        {{"text into an integer", kGain, 6, 0, FG_ERR_INVALID_PARAMETER}, "12"},
        {{"null value", kGain, 2, 0, FG_ERR_INVALID_PARAMETER}, nullptr},
        {{"DMA index 8", kGain, 2, PELCORE5_SIM_DMA_COUNT, FG_ERR_INVALID_PARAMETER}, &word},
        {{"DMA index -1", kGain, 2, -1, FG_ERR_INVALID_PARAMETER}, &word},
        {{"element past the end", kLut, 4098, 0, FG_ERR_VALUE_OUT_OF_RANGE}, &pastEnd},
        {{"block count wrapping", kLut, 4096, 0, FG_ERR_VALUE_OUT_OF_RANGE}, &wrapping},
        {{"block element type 9", kLut, 4096, 0, FG_ERR_INVALID_PARAMETER}, &badElement},
        {{"NaN", kRate, 5, 0, FG_ERR_VALUE_OUT_OF_RANGE}, &nan},
        {{"NaN into an integer", kGain, 5, 0, FG_ERR_VALUE_OUT_OF_RANGE}, &nan},
        {{"text too long", kLabel, 6, 0, FG_ERR_VALUE_OUT_OF_RANGE}, longText.c_str()},
        {{"read-only", "Device1_Process0_Status_Count", 2, 0, FG_ERR_NOT_AVAILABLE}, &word},
    };
    // Each refusal must both return its code and leave that code as the last error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r.what);
        EXPECT_EQ(sdk.Fg_setParameterWithType(handle, id(c.r.reg), c.value, c.r.dma, c.r.type), c.r.expected);
        EXPECT_EQ(sdk.Fg_getLastErrorNumber(handle), c.r.expected);
    }
    // No refused write may leave anything written.
    EXPECT_EQ(board->dumpWritten(), "");
    // An unknown id, an unknown type on a read, and a null handle are each refused.
    EXPECT_EQ(sdk.Fg_setParameterWithType(handle, 12345, &word, 0, 2), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(sdk.Fg_getParameterWithType(handle, id(kGain), &word, 0, 4100), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(sdk.Fg_setParameterWithType(nullptr, id(kGain), &word, 0, 2), FG_ERR_INVALID_PARAMETER);
}

// Catches an injection that fires on the wrong call, more than once, or lets the write through.
TEST_F(ParametersTest, InjectedFailureHitsOnlyTheNthWrite) {
    // Fails only the second write to the gain, with -777.
    board->failSet(kGain, 2, -777);
    const uint32_t values[3] = {1, 2, 3};
    EXPECT_EQ(sdk.Fg_setParameterWithType(handle, id(kGain), &values[0], 0, 2), 0);
    EXPECT_EQ(sdk.Fg_setParameterWithType(handle, id(kGain), &values[1], 0, 2), -777);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(handle), -777);
    // The failed write is not stored, and only the two accepted writes are counted.
    EXPECT_EQ(board->read<uint32_t>(kGain), 1u);
    EXPECT_EQ(sdk.Fg_setParameterWithType(handle, id(kGain), &values[2], 0, 2), 0);
    EXPECT_EQ(board->read<uint32_t>(kGain), 3u);
    EXPECT_EQ(board->writeCount(kGain), 2);

    // The first read fails and leaves the caller's buffer untouched; the next read succeeds.
    board->failGet(kGain, 1, -778);
    uint32_t out = 0;
    EXPECT_EQ(sdk.Fg_getParameterWithType(handle, id(kGain), &out, 0, 2), -778);
    EXPECT_EQ(out, 0u);
    EXPECT_EQ(sdk.Fg_getParameterWithType(handle, id(kGain), &out, 0, 2), 0);
}

// Catches scripted values that are not served, served too often, or change the register.
TEST_F(ParametersTest, ScriptedReadsAnswerTheirCountThenTheRegister) {
    // Two reads answer 42, and the third falls back to the register's own 7.
    ASSERT_EQ(board->scriptRead<uint32_t>(kGain, 42, 2), 0);
    ASSERT_EQ(board->scriptRead<double>(kRate, 99.5), 0);
    uint32_t out = 0;
    for (uint32_t expected : {42u, 42u, 7u}) {
        ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kGain), &out, 2, 2), 0);
        EXPECT_EQ(out, expected);
    }
    double rate = 0;
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, id(kRate), &rate, 0, 5), 0);
    EXPECT_EQ(rate, 99.5);
    // A scripted answer does not change the register, which keeps its 10.5.
    EXPECT_EQ(board->read<double>(kRate), 10.5);
}

// Catches SDK parameters that ignore the caller's width, share one timeout, or accept writes to facts.
TEST_F(ParametersTest, SdkParametersHonourWidthAndDma) {
    const uint32_t timeout = 5000;
    // The timeout is set on DMA index 1 only, and is traced under its SDK name.
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, SDK_FG_TIMEOUT, &timeout, 1, 2), 0);
    EXPECT_EQ(lastEntry().name, "FG_TIMEOUT");
    uint64_t wide = ~uint64_t{0};
    // Type 4 writes all 8 bytes of the all-ones variable, leaving exactly 5000.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, SDK_FG_TIMEOUT, &wide, 1, 4), 0);
    EXPECT_EQ(wide, 5000u);
    uint32_t narrow[2] = {0, 0xABCD};
    // DMA index 0 keeps its own default timeout. narrow[1] staying at 0xABCD shows that only 4
    // bytes moved.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, SDK_FG_TIMEOUT, narrow, 0, 2), 0);
    EXPECT_EQ(narrow[0], 1000000u);
    EXPECT_EQ(narrow[1], 0xABCDu);
    // The DMA count is a fact of the board and cannot be written.
    EXPECT_EQ(sdk.Fg_setParameterWithType(handle, SDK_FG_NR_OF_DMAS, &timeout, 0, 2), FG_ERR_NOT_AVAILABLE);
    uint32_t port = 0, status = 9;
    // The port answers the DMA index it was asked on.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, SDK_FG_DMA_PORT, &port, 3, 2), 0);
    EXPECT_EQ(port, 3u);
    // DMA status is 0 until an acquisition starts on that index, and 1 afterwards.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, SDK_FG_DMASTATUS, &status, 2, 2), 0);
    EXPECT_EQ(status, 0u);
    ASSERT_EQ(sdk.Fg_AcquireEx(handle, 2, 0, 0, 0), 0);
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, SDK_FG_DMASTATUS, &status, 2, 2), 0);
    EXPECT_EQ(status, 1u);
    double asDouble = 0;
    // An integer fact read with the double type answers 4.0.
    ASSERT_EQ(sdk.Fg_getParameterWithType(handle, SDK_FG_NR_OF_CAMS, &asDouble, 0, 5), 0);
    EXPECT_EQ(asDouble, 4.0);
}

// Catches case-sensitive lookups, id 0 for known names, or ids that collide with the SDK's own.
TEST_F(ParametersTest, NamesResolveCaseInsensitivelyToUnusedIds) {
    // Lookups ignore case; unknown, empty and null names answer 0.
    EXPECT_EQ(id("device1_process0_gain_VALUE"), id(kGain));
    EXPECT_EQ(id("No_Such_Register"), 0);
    EXPECT_EQ(id(""), 0);
    EXPECT_EQ(sdk.Fg_getParameterIdByName(handle, nullptr), 0);
    const int32_t gain = id(kGain);
    EXPECT_GT(gain, 24114);
    EXPECT_LE(gain, std::numeric_limits<int32_t>::max() - 2000000);
    EXPECT_NE(id(kRate), gain);
    // After hideName the register no longer resolves, and the name is still recorded as the last
    // one looked up.
    board->hideName(kGain);
    EXPECT_EQ(id(kGain), 0);
    EXPECT_EQ(board->namesLookedUp().back(), kGain);
}

// Catches a creation failure that is not reported through a null handle, or a handle made over nothing.
TEST_F(ParametersTest, HandleCreationFailuresAreReportedWithoutAHandle) {
    // A null board or a null applet yields no handle, and the cause is read back through a null
    // handle.
    EXPECT_EQ(sdk.Fg_InitHandle("x.hap", nullptr, applet), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(sdk.Fg_InitHandle("x.hap", &boardToken, nullptr), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), FG_ERR_APPLET_INIT_FAILED);
    // The second init from here on fails with -555, so the first init succeeds and the slave-aware
    // one fails.
    board->failInit(2, -555);
    char otherBoard = 0;
    SdkHandle* first = sdk.Fg_InitHandle("x.hap", &otherBoard, applet);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), 0);
    EXPECT_EQ(sdk.Fg_InitHandleSlaveAware("x.hap", &otherBoard, applet, 3), nullptr);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(nullptr), -555);
    EXPECT_EQ(lastEntry().line, "Fg_getLastErrorNumber -> -555");
    // Both the fixture's handle and `first` are alive; `first` is freed here so that TearDown
    // expects none left.
    EXPECT_EQ(board->liveHandles(), 2);
    EXPECT_EQ(sdk.Fg_FreeGrabber(first), 0);
}

// Catches a saved configuration that does not restore the written registers on a fresh board.
TEST_F(ParametersTest, ConfigurationRoundTrips) {
    const uint32_t nine = 9;
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kGain), &nine, 2, 2), 0);
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kLabel), "two words", 0, 6), 0);
    const double rate = 0.125;
    ASSERT_EQ(sdk.Fg_setParameterWithType(handle, id(kRate), &rate, 1, 5), 0);
    const std::string saved = board->dumpWritten();
    const std::string file = ::testing::TempDir() + "pelcore5_config.txt";
    ASSERT_EQ(sdk.Fg_saveConfig(handle, file.c_str()), 0);
    ASSERT_EQ(sdk.Fg_FreeGrabber(handle), 0);
    // A new handle on the same board starts with nothing written, so the load alone must bring the
    // dump back to what was saved.
    handle = sdk.Fg_InitHandle("fixture.hap", &boardToken, applet);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(board->dumpWritten(), "");
    ASSERT_EQ(sdk.Fg_loadConfig(handle, file.c_str()), 0);
    EXPECT_EQ(board->dumpWritten(), saved);
    // Loading a missing file fails with FG_ERR_FILE_NOT_FOUND.
    EXPECT_EQ(sdk.Fg_loadConfig(handle, (file + ".missing").c_str()), FG_ERR_FILE_NOT_FOUND);
}

// Catches the calls without a value type using the wrong width.
TEST_F(ParametersTest, CallsWithoutTypeUseTheRegistersOwnForm) {
    const double rate = 3.5;
    // Without a type argument, the double register takes 8 bytes as a double.
    ASSERT_EQ(sdk.Fg_setParameter(handle, id(kRate), &rate, 0), 0);
    uint64_t counter = 0;
    ASSERT_EQ(sdk.Fg_getParameter(handle, id(kCounter), &counter, 0), 0);
    EXPECT_EQ(board->read<double>(kRate), 3.5);
    // The counter read is traced with its own 64-bit type.
    EXPECT_EQ(lastEntry().type, FG_PARAM_TYPE_UINT64_T);
}

}  // namespace
