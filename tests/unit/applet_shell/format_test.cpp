// The shell's text forms: values parsed and printed in the form of the node an applet's tree gives,
// limits and access of nodes, error codes and trace writes.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "format.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/framework/parameter_info_tree.h"
#include "tarv/platform/platform.h"

namespace applet_shell {
namespace {

// One node of each kind, built by the tree the applets use.
class NodeFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* root = tree_.addCategory(0, nullptr, "Root");
        unsigned32_ = tree_.addInt32Node(root, "Width", "FG_WIDTH", 16, -2, 16, 3, 0, 1, nullptr, 100, 0);
        signed32_ = tree_.addSignedInt32Node(root, "Offset", "FG_OFFSET", -5, 5, 1, 3, 0, 1, nullptr, 101, 0);
        enumeration_ = tree_.addEnumNode(root, "Mode", "FG_MODE", 2, 3, 0, 1, nullptr, 102, 0);
        tree_.setEnumEntry(enumeration_, 0, "Free run", 0, "FG_FREE_RUN");
        tree_.setEnumEntry(enumeration_, 1, "Triggered", 2, "FG_TRIGGERED");
        double_ = tree_.addDoubleNode(root, "Rate", "FG_RATE", 0.5, 2, 0, 3, 0, 1, nullptr, 103, 0);
        text_ = tree_.addStringNode(root, "File", "FG_FILE", "", 3, 0, 1, nullptr, 104, 0);
        unsigned64_ = tree_.addUInt64Node(root, "Dna", "FG_DNA", 0, ~0ull, 1, 1, 0, 1, nullptr, 105, 0);
        signed64_ =
            tree_.addInt64Node(root, "Big", "FG_BIG", INT64_MIN, INT64_MAX, 1, 3, 0, 1, nullptr, 106, 0);
        array_ = tree_.addInt32ArrayNode(root, "Lut", "FG_LUT", 4, 0, 255, 1, 3, 0, 1, nullptr, 107, 0);
        doubleArray_ =
            tree_.addDoubleArrayNode(root, "Volts", "FG_VOLTS", 4, 0, 5, 0, 1, 0, 1, nullptr, 108, 0);
    }

    // Parses `text` in the node's form and prints the result back ("!" + reason when refused).
    std::string roundTrip(const ParameterNode* node, const std::string& text) {
        ValueBuffer value;
        const std::string error = parseValue(node, text, value);
        return error.empty() ? valueText(node, value) : "!" + error;
    }

    tarv::framework::ParameterInfoTree tree_;
    ParameterNode *unsigned32_, *signed32_, *enumeration_, *double_, *text_, *unsigned64_, *signed64_,
        *array_, *doubleArray_;
};

// Catches a value parsed or printed in the wrong form (sign, width, enumeration names, quoting) and a
// malformed or out-of-range value passed to the applet instead of being refused.
TEST_F(NodeFixture, ValuesRoundTripInTheNodesForm) {
    struct Case {
        const ParameterNode* node;
        const char* input;
        const char* shown;  // "!" + the start of the reason when refused
    };
    const Case cases[] = {
        {unsigned32_, "4096", "4096"},
        {unsigned32_, "0x10", "16"},
        {unsigned32_, "4294967295", "4294967295"},
        {unsigned32_, "-1", "4294967295"},
        {unsigned32_, "4294967296", "!\"4294967296\" is no 32-bit integer"},
        {unsigned32_, "12abc", "!\"12abc\" is no 32-bit integer"},
        {unsigned32_, "", "!\"\" is no 32-bit integer"},
        {unsigned32_, "0x", "!\"0x\" is no 32-bit integer"},
        {signed32_, "-5", "-5"},
        {signed32_, "-2147483648", "-2147483648"},
        {signed32_, "-2147483649", "!\"-2147483649\" is no 32-bit integer"},
        {nullptr, "-7", "-7"},
        {enumeration_, "FG_TRIGGERED", "FG_TRIGGERED (2)"},
        {enumeration_, "Free run", "FG_FREE_RUN (0)"},
        {enumeration_, "triggered", "FG_TRIGGERED (2)"},
        {enumeration_, "2", "FG_TRIGGERED (2)"},
        {enumeration_, "5", "5 (no entry)"},
        {enumeration_, "FG_NOPE",
         "!\"FG_NOPE\" is no entry of FG_MODE (entries: FG_FREE_RUN=0, FG_TRIGGERED=2)"},
        {double_, "1.5", "1.5"},
        {double_, "0.1", "0.1"},
        {double_, "-2e3", "-2000"},
        {double_, "1,5", "!\"1,5\" is no number"},
        {double_, "", "!\"\" is no number"},
        {text_, "my lut.txt", "\"my lut.txt\""},
        {text_, "", "\"\""},
        {unsigned64_, "18446744073709551615", "18446744073709551615"},
        {unsigned64_, "-1", "!\"-1\" is no unsigned 64-bit integer"},
        {unsigned64_, "18446744073709551616", "!\"18446744073709551616\" is no unsigned 64-bit integer"},
        {signed64_, "-9223372036854775808", "-9223372036854775808"},
        {signed64_, "9223372036854775808", "!\"9223372036854775808\" is no signed 64-bit integer"},
        {doubleArray_, "1=2", "!arrays of doubles are read-only in the shell"},
    };
    for (const Case& c : cases) EXPECT_EQ(roundTrip(c.node, c.input), c.shown) << c.input;
}

// Catches an exact enumeration name losing to a case-insensitive match of another entry.
TEST_F(NodeFixture, ExactEntryNameWinsOverCaseInsensitiveMatch) {
    auto* node = tree_.addEnumNode(tree_.getRoot(0), "Case", "FG_CASE", 2, 3, 0, 1, nullptr, 109, 0);
    tree_.setEnumEntry(node, 0, "on", 1, "FG_ON_LOWER");
    tree_.setEnumEntry(node, 1, "ON", 2, "FG_ON_UPPER");
    EXPECT_EQ(roundTrip(node, "ON"), "FG_ON_UPPER (2)");
    EXPECT_EQ(roundTrip(node, "on"), "FG_ON_LOWER (1)");
}

// Catches an array element sent in the wrong record (index and value swapped, wrong value type) and a
// text longer than the buffer being copied.
TEST_F(NodeFixture, ArrayElementAndLongTextSetForms) {
    ValueBuffer value;
    ASSERT_EQ(parseValue(array_, "5=17", value), "");
    ElementAccess32 element{};
    std::memcpy(&element, value.data(), sizeof element);
    EXPECT_EQ(element.index, 5u);
    EXPECT_EQ(element.value, 17u);
    EXPECT_EQ(setValueTypeOf(formOf(array_)), FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
    EXPECT_EQ(valueTypeOf(formOf(array_)), FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    EXPECT_NE(parseValue(array_, "5", value), "");
    EXPECT_NE(parseValue(array_, "-1=2", value), "");

    EXPECT_EQ(parseValue(text_, std::string(4095, 'a'), value), "");
    EXPECT_EQ(parseValue(text_, std::string(4096, 'a'), value), "text longer than 4095 bytes");
}

// Catches a get or set passing a value type that does not match the form it parses or prints, limits
// printed with the wrong sign or without the step, and enumeration entries left out.
TEST_F(NodeFixture, ValueTypeKindAndLimitsFollowTheNode) {
    struct Case {
        const ParameterNode* node;
        std::int32_t valueType;
        const char* kind;
        const char* limits;
    };
    const Case cases[] = {
        {unsigned32_, FG_PARAM_TYPE_UINT32_T, "uint32", "16..4294967294 step 16"},
        {signed32_, FG_PARAM_TYPE_INT32_T, "int32", "-5..5"},
        {enumeration_, FG_PARAM_TYPE_INT32_T, "enum", "FG_FREE_RUN=0, FG_TRIGGERED=2"},
        {double_, FG_PARAM_TYPE_DOUBLE, "double", "0.5..2"},
        {text_, FG_PARAM_TYPE_CHAR_PTR, "text", ""},
        {unsigned64_, FG_PARAM_TYPE_UINT64_T, "uint64", "0..18446744073709551615"},
        {signed64_, FG_PARAM_TYPE_INT64_T, "int64", "-9223372036854775808..9223372036854775807"},
        {array_, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS, "uint32[]", "4 x 0..255"},
        {doubleArray_, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS, "double[]", "4 x 0..5"},
        {nullptr, FG_PARAM_TYPE_INT32_T, "-", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(valueTypeOf(formOf(c.node)), c.valueType) << c.kind;
        EXPECT_STREQ(kindName(c.node), c.kind);
        EXPECT_EQ(limitsText(c.node), c.limits) << c.kind;
    }
}

// Catches bounds printed with too few digits to be accepted back (the printed minimum below the real one),
// a step shown where it is only the type's resolution, and an enumeration's limits that grow with its
// entries in list's short form.
TEST_F(NodeFixture, LimitsReadBackAsTheSameValues) {
    tarv::framework::ParameterInfoTree tree;
    auto* root = tree.addCategory(0, nullptr, "Root");
    const double lowest = 1.0 / 34.359738368;  // 0.0291038304567337...: more than 12 digits
    auto* rate = tree.addDoubleNode(root, "Rate", "FG_RATE", lowest, 12500000.0, 0, 3, 0, 1, nullptr, 1, 0);
    rate->value.doubleValue.inc = std::numeric_limits<double>::epsilon();
    auto* width = tree.addDoubleNode(root, "Width", "FG_W", 1, 68000000.0, 0, 3, 0, 1, nullptr, 2, 0);
    width->value.doubleValue.inc = 0.016;
    auto* formats = tree.addEnumNode(root, "Format", "FG_FORMAT", 13, 3, 0, 1, nullptr, 3, 0);
    static const std::string names[13] = {"Mono8", "Mono10", "Mono12", "Mono14", "Mono16", "RGB8", "RGB10",
                                          "RGB12", "RGB14",  "RGB16",  "BGR8",   "BGR10",  "BGR12"};
    for (int i = 0; i < 13; ++i) tree.setEnumEntry(formats, i, names[i].c_str(), 257 + i, names[i].c_str());

    const std::string limits = limitsText(rate);
    EXPECT_EQ(limits, doubleText(lowest) + "..12500000");
    EXPECT_EQ(tarv::platform::parseDouble(limits.substr(0, limits.find("..")).c_str()), lowest);
    EXPECT_EQ(limitsText(width), "1..68000000 step 0.016");
    EXPECT_EQ(limitsText(formats, Entries::Short), "Mono8=257, Mono10=258, Mono12=259, ... (13 entries)");
    EXPECT_EQ(limitsText(formats).find("..."), std::string::npos);
    EXPECT_NE(limitsText(formats).find("BGR12=269"), std::string::npos);
    EXPECT_EQ(limitsText(enumeration_, Entries::Short), "FG_FREE_RUN=0, FG_TRIGGERED=2");
}

// Catches doubles printed in a form that does not read back as the same value, and long user text echoed
// whole.
TEST(DoubleText, ShortestFormThatReadsBack) {
    for (const double d : {0.0, 0.1, 1.008, 8.000000000000002, 12500000.0, 2.5e-20, -1e300, 1e16, 4000.0}) {
        const std::string text = doubleText(d);
        EXPECT_EQ(tarv::platform::parseDouble(text.c_str()), d) << text;
        EXPECT_LE(text.size(), 24u) << text;
    }
    EXPECT_EQ(doubleText(0.1), "0.1");
    EXPECT_EQ(doubleText(12500000.0), "12500000");
    EXPECT_EQ(cut("short"), "short");
    const std::string longText(100000, '7');
    EXPECT_EQ(cut(longText), std::string(kLongestShown - 16, '7') + "... (100000 characters)");
}

// Catches a value outside its node's limits taken as inside (read-only values the applet sets itself) and
// values of the same number compared by their text.
TEST_F(NodeFixture, WithinLimitsAndSameValue) {
    ValueBuffer a, b;
    ASSERT_EQ(parseValue(double_, "2", a), "");
    EXPECT_TRUE(withinLimits(double_, a));
    ASSERT_EQ(parseValue(double_, "2.0000001", a), "");
    EXPECT_FALSE(withinLimits(double_, a));
    ASSERT_EQ(parseValue(enumeration_, "5", a), "");
    EXPECT_FALSE(withinLimits(enumeration_, a));
    ASSERT_EQ(parseValue(enumeration_, "triggered", b), "");
    EXPECT_TRUE(withinLimits(enumeration_, b));
    ASSERT_EQ(parseValue(enumeration_, "2", a), "");
    EXPECT_TRUE(sameValue(enumeration_, a, b));
    ASSERT_EQ(parseValue(unsigned32_, "0x2a", a), "");
    ASSERT_EQ(parseValue(unsigned32_, "42", b), "");
    EXPECT_TRUE(sameValue(unsigned32_, a, b));
    ASSERT_EQ(parseValue(double_, "1.007", a), "");
    ASSERT_EQ(parseValue(double_, "1.008", b), "");
    EXPECT_FALSE(sameValue(double_, a, b));
    ASSERT_EQ(parseValue(text_, "a.lut", a), "");
    ASSERT_EQ(parseValue(text_, "a.lut", b), "");
    EXPECT_TRUE(sameValue(text_, a, b));
}

// Catches access bits read in the wrong order.
TEST(AccessText, ReadWriteAndSdkBits) {
    EXPECT_EQ(accessText(1), "r-");
    EXPECT_EQ(accessText(2), "-w");
    EXPECT_EQ(accessText(3), "rw");
    EXPECT_EQ(accessText(7), "rw sdk");
}

// Catches a code shown without its name, or with the name of another code.
TEST(ErrorText, NamesTheCodes) {
    EXPECT_EQ(errorText(FG_ERR_VALUE_OUT_OF_RANGE), "error -6000 (value out of range)");
    EXPECT_EQ(errorText(FG_ERR_INVALID_PARAMETER), "error -2070 (invalid parameter)");
    EXPECT_EQ(errorText(FG_ERR_NOT_AVAILABLE), "error -12 (not available)");
    EXPECT_EQ(errorText(FG_ERR_WIDTH_NOT_ALIGNED), "error -7080 (width not aligned)");
    EXPECT_EQ(errorText(FG_ERR_CONFIG_LOAD_FAILED), "error -5000 (configuration load failed)");
    EXPECT_EQ(errorText(-1234), "error -1234");
}

tarv::host::TraceEntry write(const char* name, std::int32_t dma, std::int32_t type,
                             Pelcore5SimValueKind kind) {
    tarv::host::TraceEntry e;
    e.function = PELCORE5_FN_SET_PARAMETER_WITH_TYPE;
    e.name = name;
    e.dma = dma;
    e.type = type;
    e.valueKind = kind;
    return e;
}

// Catches trace values printed with the wrong sign or width, long blocks flooding the output, and a
// refused write shown as if it had happened.
TEST(WriteText, ShowsRegisterDmaAndValue) {
    auto signedWord = write("Reg_A", 2, FG_PARAM_TYPE_INT32_T, PELCORE5_VALUE_INT);
    signedWord.intValue = static_cast<std::uint64_t>(-3);
    EXPECT_EQ(writeText(signedWord), "Reg_A  dma 2  -3");

    auto unsignedWord = write("Reg_B", 0, FG_PARAM_TYPE_UINT32_T, PELCORE5_VALUE_INT);
    unsignedWord.intValue = 0xFFFFFFFFu;
    EXPECT_EQ(writeText(unsignedWord), "Reg_B  dma 0  4294967295");

    auto text = write("FG_FILE", 1, FG_PARAM_TYPE_CHAR_PTR, PELCORE5_VALUE_TEXT);
    text.text = "lut.txt";
    EXPECT_EQ(writeText(text), "FG_FILE  dma 1  \"lut.txt\"");

    auto element = write("Lut", 3, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT, PELCORE5_VALUE_ELEMENT);
    element.index = 5;
    element.intValue = 17;
    EXPECT_EQ(writeText(element), "Lut  dma 3  [5] 17");

    auto block = write("Lut", 0, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS, PELCORE5_VALUE_BLOCK);
    block.elementType = BLOCK_ELEMENT_UINT32;
    block.index = 0;
    block.count = 10;
    block.block = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(writeText(block), "Lut  dma 0  [0..10) 0 1 2 3 4 5 6 7 ...");

    auto refused = write("Reg_A", 9, FG_PARAM_TYPE_UINT32_T, PELCORE5_VALUE_INT);
    refused.intValue = 1;
    refused.result = FG_ERR_INVALID_PARAMETER;
    EXPECT_EQ(writeText(refused), "Reg_A  dma 9  1  (refused: error -2070 (invalid parameter))");
}

}  // namespace
}  // namespace applet_shell
