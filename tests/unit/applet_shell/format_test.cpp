// The shell's text forms: values parsed and printed in the form of the node an applet's tree gives,
// limits and access of nodes, error codes and trace writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "format.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/framework/parameter_info_tree.h"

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
        {signed32_, FG_PARAM_TYPE_INT32_T, "int32", "-5..5 step 1"},
        {enumeration_, FG_PARAM_TYPE_INT32_T, "enum", "FG_FREE_RUN=0, FG_TRIGGERED=2"},
        {double_, FG_PARAM_TYPE_DOUBLE, "double", "0.5..2"},
        {text_, FG_PARAM_TYPE_CHAR_PTR, "text", ""},
        {unsigned64_, FG_PARAM_TYPE_UINT64_T, "uint64", "0..18446744073709551615 step 1"},
        {signed64_, FG_PARAM_TYPE_INT64_T, "int64", "-9223372036854775808..9223372036854775807 step 1"},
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
