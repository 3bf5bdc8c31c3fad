/*
 * These tests check the GenApi register description that ParameterInfoBuilderXML writes for one
 * port of a ParameterInfoTree. buildGoldenTree fills a port with two root categories, and
 * documentOf renders that port under the model name "Brelmont"; the result must match
 * kGoldenDocument byte for byte, also while a decimal-comma locale is active. The fragment table
 * gives each case a fresh tree on port 0 and looks for one expected piece of text, or compares the
 * whole document. escapeXml and makeXmlName are checked on their own. copyParameterInfoXml is
 * driven through its length protocol: a size query, buffers that are too short or exact, bad ports
 * and a null length pointer.
 */
#include <tarv/abi/errors.h>
#include <tarv/framework/parameter_info_tree.h>
#include <tarv/framework/xml_writer.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using tarv::framework::copyParameterInfoXml;
using tarv::framework::escapeXml;
using tarv::framework::makeXmlName;
using tarv::framework::ParameterInfoBuilderXML;
using tarv::framework::ParameterInfoTree;

namespace {

// The prologue every whole document starts with; the model name passed to the builder appears in
// the ModelName attribute.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "\n"
    "<RegisterDescription\n"
    "ModelName=\"Brelmont\"\n"
    "VendorName=\"Tarvolent\"\n"
    "StandardNameSpace=\"None\"\n"
    "SchemaMajorVersion=\"1\"\n"
    "SchemaMinorVersion=\"0\"\n"
    "SchemaSubMinorVersion=\"1\"\n"
    "MajorVersion=\"1\"\n"
    "MinorVersion=\"0\"\n"
    "SubMinorVersion=\"0\"\n"
    "ProductGuid=\"0\"\n"
    "VersionGuid=\"0\"\n"
    "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n";

// Closes every document; the DevicePort declared here is the port every register's pPort element
// names.
const std::string kTail =
    "<Port Name=\"DevicePort\"></Port>\n"
    "</RegisterDescription>\n";

// The document of a port whose tree writes no feature.
const std::string kEmptyDocument = kHead +
                                   "<Category Name='Root' NameSpace='Standard' >\n"
                                   "</Category>\n" +
                                   kTail;

// The worked examples as one port: the root "Output" is made last, so it is written first.
void buildGoldenTree(ParameterInfoTree& tree, int port) {
    // Acquisition gets no features of its own; in the golden text it has no Category element, and
    // its children ROI and TriggerInput are listed directly under Root.
    ParameterNode* acquisition = tree.addCategory(port, nullptr, "Acquisition");
    ParameterNode* roi = tree.addCategory(port, acquisition, "ROI");
    // Minimum 16, maximum 16384, increment 16 and access 3, which the golden text shows as RW; the
    // nonzero increment is why this Integer gets an Inc element. Its IntReg sits at Address 100
    // and is Signed.
    tree.addInt32Node(roi, "Width", "FG_WIDTH", 16, 16384, 16, 3, 1, 1, nullptr, 100, port);
    // An increment of 0 leaves the Inc element out, and access 1 gives RO.
    tree.addInt32Node(roi, "Height", "FG_HEIGHT", 1, 16384, 0, 1, 1, 1, nullptr, 200, port);
    ParameterNode* trigger = tree.addCategory(port, acquisition, "Trigger Input");
    // Becomes a FloatReg of Length 8 and a Float with only Min and Max; the 0.001 increment and
    // the unit do not appear. The 0xB5 byte passes into the Description unescaped.
    tree.addDoubleNode(trigger, "Debounce \xB5s", "FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512, 0.001, 3, 1, 1,
                       "\xB5s", 300204, port);
    // Output is made after Acquisition but is written first, both among the features and in Root's
    // pFeature list.
    ParameterNode* output = tree.addCategory(port, nullptr, "Output");
    // Declared with 2 entries. It is written as an Enumeration plus an IntReg whose Sign is
    // Unsigned.
    ParameterNode* alignment =
        tree.addEnumNode(output, "Alignment", "FG_BITALIGNMENT", 2, 7, 1, 1, nullptr, 4010, port);
    // Entries are written in ascending order of value, so this entry (value 1) comes after Right
    // Aligned (value 0). Each EnumEntry is named by its FG name; the display text does not appear.
    tree.setEnumEntry(alignment, 0, "Left Aligned", 1, "FG_LEFT_ALIGNED");
    tree.setEnumEntry(alignment, 1, "Right Aligned", 0, "FG_RIGHT_ALIGNED");
    // The string "*.lut" is not written. The StringReg gets a fixed Length of 4096, and the &, <
    // and > in the description are escaped.
    tree.addStringNode(output, "Lut <file> & more", "FG_LUT_CUSTOM_FILE", "*.lut", 3, 1, 1, nullptr, 300000,
                       port);
}

// Written by hand from the documented pieces; "\n\r" closes every feature.
const std::string kGoldenDocument = kHead +
                                    "<Enumeration Name='FG_BITALIGNMENT'>\n"
                                    "<Description>Alignment</Description>\n"
                                    "<EnumEntry Name=\"FG_RIGHT_ALIGNED\">\n"
                                    "<Value>0</Value>\n"
                                    "</EnumEntry>\n"
                                    "<EnumEntry Name=\"FG_LEFT_ALIGNED\">\n"
                                    "<Value>1</Value>\n"
                                    "</EnumEntry>\n"
                                    "<pValue>FG_BITALIGNMENT_Reg</pValue>\n"
                                    "</Enumeration>\n"
                                    "\n"
                                    "<IntReg Name=\"FG_BITALIGNMENT_Reg\">\n"
                                    "<Address>4010</Address>\n"
                                    "<Length>4</Length>\n"
                                    "<AccessMode>RW</AccessMode>\n"
                                    "<pPort>DevicePort</pPort>\n"
                                    "<Sign>Unsigned</Sign>\n"
                                    "<Endianess>LittleEndian</Endianess>\n"
                                    "</IntReg>\n\r"
                                    "<StringReg Name=\"FG_LUT_CUSTOM_FILE\">\n"
                                    "<Description>Lut &lt;file&gt; &amp; more</Description>\n"
                                    "<Address>300000</Address>\n"
                                    "<Length>4096</Length>\n"
                                    "<AccessMode>RW</AccessMode>\n"
                                    "<pPort>DevicePort</pPort>\n"
                                    "</StringReg>\n\r"
                                    "<IntReg Name=\"FG_WIDTH_Reg\">\n"
                                    "<Address>100</Address>\n"
                                    "<Length>4</Length>\n"
                                    "<AccessMode>RW</AccessMode>\n"
                                    "<pPort>DevicePort</pPort>\n"
                                    "<Sign>Signed</Sign>\n"
                                    "<Endianess>LittleEndian</Endianess>\n"
                                    "</IntReg>\n"
                                    "<Integer Name='FG_WIDTH'>\n"
                                    "<Description>Width</Description>\n"
                                    "<pValue>FG_WIDTH_Reg</pValue>\n"
                                    "<Min>16</Min>\n"
                                    "<Max>16384</Max>\n"
                                    "<Inc>16</Inc>\n"
                                    "</Integer>\n\r"
                                    "<IntReg Name=\"FG_HEIGHT_Reg\">\n"
                                    "<Address>200</Address>\n"
                                    "<Length>4</Length>\n"
                                    "<AccessMode>RO</AccessMode>\n"
                                    "<pPort>DevicePort</pPort>\n"
                                    "<Sign>Signed</Sign>\n"
                                    "<Endianess>LittleEndian</Endianess>\n"
                                    "</IntReg>\n"
                                    "<Integer Name='FG_HEIGHT'>\n"
                                    "<Description>Height</Description>\n"
                                    "<pValue>FG_HEIGHT_Reg</pValue>\n"
                                    "<Min>1</Min>\n"
                                    "<Max>16384</Max>\n"
                                    "</Integer>\n\r"
                                    "<FloatReg Name=\"FG_TRIGGERIN_DEBOUNCE_Reg\">\n"
                                    "<Address>300204</Address>\n"
                                    "<Length>8</Length>\n"
                                    "<AccessMode>RW</AccessMode>\n"
                                    "<pPort>DevicePort</pPort>\n"
                                    "<Endianess>LittleEndian</Endianess>\n"
                                    "</FloatReg>\n"
                                    "<Float Name=\"FG_TRIGGERIN_DEBOUNCE\">\n"
                                    "<Description>Debounce \xB5s</Description>\n"
                                    "<pValue>FG_TRIGGERIN_DEBOUNCE_Reg</pValue>\n"
                                    "<Min>0.048</Min>\n"
                                    "<Max>1.512</Max>\n"
                                    "</Float>\n\r"
                                    "<Category Name='Root' NameSpace='Standard' >\n"
                                    "<pFeature>Output</pFeature>\n"
                                    "<pFeature>ROI</pFeature>\n"
                                    "<pFeature>TriggerInput</pFeature>\n"
                                    "</Category>\n"
                                    "<Category Name='Output'  >\n"
                                    "<pFeature>FG_BITALIGNMENT</pFeature>\n"
                                    "<pFeature>FG_LUT_CUSTOM_FILE</pFeature>\n"
                                    "</Category>\n"
                                    "<Category Name='ROI'  >\n"
                                    "<pFeature>FG_WIDTH</pFeature>\n"
                                    "<pFeature>FG_HEIGHT</pFeature>\n"
                                    "</Category>\n"
                                    "<Category Name='TriggerInput'  >\n"
                                    "<pFeature>FG_TRIGGERIN_DEBOUNCE</pFeature>\n"
                                    "</Category>\n" +
                                    kTail;

// Port 0 by default; the same name is passed to copyParameterInfoXml in the buffer tests, so both
// paths produce the same text.
std::string documentOf(const ParameterInfoTree& tree, int port = 0) {
    return ParameterInfoBuilderXML(tree, "Brelmont", port).build();
}

}  // namespace

// Catches any byte-level drift of the document: order of roots, elements, quote styles, "\n\r", escapes,
// category list, number forms, the 0xB5 byte.
TEST(GenApiXml, MatchesTheHandWrittenDocument) {
    ParameterInfoTree tree;
    buildGoldenTree(tree, 0);
    EXPECT_EQ(documentOf(tree), kGoldenDocument);
}

// Catches number formatting that follows the process locale (a decimal comma under de_DE).
TEST(GenApiXml, SameBytesUnderADecimalCommaLocale) {
    ParameterInfoTree tree;
    buildGoldenTree(tree, 0);
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale was not changed, so skipping needs no restore.
    if (std::setlocale(LC_ALL, TARV_DECIMAL_COMMA_LOCALE) == nullptr)
        GTEST_SKIP() << TARV_DECIMAL_COMMA_LOCALE " is not installed";
    // Only the build runs under the decimal-comma locale. The old locale is restored before the
    // comparison, so a failing expectation does not leave later tests in that locale.
    const std::string document = documentOf(tree);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(document, kGoldenDocument);
}

namespace {

// One row of the fragment table: a label, a function that adds nodes to a fresh tree, and the text
// to look for.
struct FragmentCase {
    const char* what;
    std::function<void(ParameterInfoTree&, ParameterNode* category)> build;
    std::string expected;  // a fragment that must appear, or the whole document when it starts with "<?xml"
};

// A fixture with no state; each run builds its own tree, so cases cannot see one another's nodes.
class GenApiXmlFragments : public ::testing::TestWithParam<FragmentCase> {};

}  // namespace

// Catches wrong limit signedness, enumeration merging, category naming, and nodes written that must stay
// out.
TEST_P(GenApiXmlFragments, WritesTheDocumentedBytes) {
    const FragmentCase& c = GetParam();
    ParameterInfoTree tree;
    // Every case receives a category "Cat" on port 0; some ignore it and add their own root
    // category.
    c.build(tree, tree.addCategory(0, nullptr, "Cat"));
    const std::string document = documentOf(tree);
    // rfind with position 0 only matches at the start, so this is a prefix test that picks the
    // whole-document comparison.
    if (c.expected.rfind("<?xml", 0) == 0) {
        EXPECT_EQ(document, c.expected);
    } else {
        // Streams the whole document on failure, so the surrounding text is visible.
        EXPECT_NE(document.find(c.expected), std::string::npos) << document;
    }
}

// Cases are named by index ("case0", "case1", …) because the labels contain spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, GenApiXmlFragments,
    ::testing::Values(
        FragmentCase{"kind 1 limits read unsigned; no Inc for 0; no Address for id 0",
                     [](ParameterInfoTree& t, ParameterNode* c) {
                         // Limits of -2 come out as 4294967294, which is 2^32 − 2, the 32-bit
                         // pattern read as unsigned. An empty description gives no Description
                         // element, id 0 gives no Address, and increment 0 gives no Inc.
                         t.addInt32Node(c, "", "FG_X", -2, -2, 0, 3, 1, 1, nullptr, 0, 0);
                     },
                     "<IntReg Name=\"FG_X_Reg\">\n<Length>4</Length>\n<AccessMode>RW</AccessMode>\n"
                     "<pPort>DevicePort</pPort>\n<Sign>Signed</Sign>\n<Endianess>LittleEndian</Endianess>\n"
                     "</IntReg>\n<Integer Name='FG_X'>\n<pValue>FG_X_Reg</pValue>\n"
                     "<Min>4294967294</Min>\n<Max>4294967294</Max>\n</Integer>\n\r"},
        FragmentCase{"kind 11 limits are sign-extended",
                     [](ParameterInfoTree& t, ParameterNode* c) {
                         // Here -1 and -2 are widened to 64 bits before being printed unsigned: -1
                         // becomes 2^64 − 1 = 18446744073709551615 and -2 becomes 2^64 − 2.
                         t.addUInt32Node(c, "Offset", "FG_OFS", -1, 7, -2, 3, 1, 1, nullptr, 5, 0);
                     },
                     "<Min>18446744073709551615</Min>\n<Max>7</Max>\n<Inc>18446744073709551614</Inc>\n"},
        FragmentCase{"enumeration: ascending values, last duplicate wins, null FG name left out",
                     [](ParameterInfoTree& t, ParameterNode* c) {
                         ParameterNode* e = t.addEnumNode(c, "E", "FG_E", 4, 3, 1, 1, nullptr, 9, 0);
                         // Dropped: FG_LAST_FIVE, set later with the same value 5, replaces it.
                         t.setEnumEntry(e, 0, "a", 5, "FG_FIRST_FIVE");
                         // Value -1 sorts ahead of 5, so FG_MINUS is written first even though it
                         // was set second.
                         t.setEnumEntry(e, 1, "b", -1, "FG_MINUS");
                         t.setEnumEntry(e, 2, "c", 5, "FG_LAST_FIVE");
                         // An entry with a null FG name is left out; the expected text runs
                         // straight from value 5 to pValue.
                         t.setEnumEntry(e, 3, "d", 7, nullptr);
                     },
                     "<Description>E</Description>\n<EnumEntry Name=\"FG_MINUS\">\n<Value>-1</Value>\n"
                     "</EnumEntry>\n<EnumEntry Name=\"FG_LAST_FIVE\">\n<Value>5</Value>\n</EnumEntry>\n"
                     "<pValue>FG_E_Reg</pValue>\n"},
        FragmentCase{"FG_TRANSFER_LEN is 8 bytes wide; access 2 is WO",
                     [](ParameterInfoTree& t, ParameterNode* c) {
                         // The FG name alone makes the register 8 bytes long even though the node
                         // is 32-bit; access 2 gives WO.
                         t.addInt32Node(c, "L", "FG_TRANSFER_LEN", 0, 1, 1, 2, 1, 1, nullptr, 7, 0);
                     },
                     "<Address>7</Address>\n<Length>8</Length>\n<AccessMode>WO</AccessMode>\n"},
        FragmentCase{"access 4 gives an empty AccessMode; escapes in the name attribute",
                     [](ParameterInfoTree& t, ParameterNode* c) {
                         // Access 4 gives an empty AccessMode. The quote and apostrophe are
                         // escaped in every Name attribute, including the _Reg suffix. The limits
                         // show the short number form: 1e-7 as "1e-07", and 12345678901.5 in full.
                         t.addDoubleNode(c, "", "FG_\"Q'", 1e-7, 12345678901.5, 0, 4, 1, 1, nullptr, 8, 0);
                     },
                     "<FloatReg Name=\"FG_&quot;Q&apos;_Reg\">\n<Address>8</Address>\n<Length>8</Length>\n"
                     "<AccessMode></AccessMode>\n<pPort>DevicePort</pPort>\n"
                     "<Endianess>LittleEndian</Endianess>\n</FloatReg>\n<Float Name=\"FG_&quot;Q&apos;\">\n"
                     "<pValue>FG_&quot;Q&apos;_Reg</pValue>\n<Min>1e-07</Min>\n<Max>12345678901.5</Max>\n"},
        FragmentCase{"a category name that only begins with the raw-register words",
                     [](ParameterInfoTree& t, ParameterNode*) {
                         // Only the exact name "Direct Register Access" keeps a category out; this
                         // one is written, with its spaces removed.
                         ParameterNode* c = t.addCategory(0, nullptr, "Direct Register Access 2");
                         t.addInt32Node(c, "R", "DRA_R", 0, 1, 1, 3, 1, 1, nullptr, 1000001, 0);
                     },
                     "<Category Name='DirectRegisterAccess2'  >\n<pFeature>DRA_R</pFeature>\n</Category>\n"},
        FragmentCase{
            "XML names drop a leading digit; same name on two levels shares one category",
            [](ParameterInfoTree& t, ParameterNode* c) {
                // The leading digit is dropped, giving "st_Cat". Root lists st_Cat directly, just
                // as it lists ROI for Acquisition's child.
                ParameterNode* top = t.addCategory(0, c, "1st_Cat");
                t.addInt32Node(top, "A", "FG_A", 0, 1, 1, 3, 1, 1, nullptr, 1, 0);
                // Same name on a deeper level: FG_B joins FG_A in the single st_Cat category
                // instead of getting a category of its own.
                ParameterNode* nested = t.addCategory(0, top, "1st_Cat");
                t.addInt32Node(nested, "B", "FG_B", 0, 1, 1, 3, 1, 1, nullptr, 2, 0);
            },
            "<Category Name='Root' NameSpace='Standard' >\n<pFeature>st_Cat</pFeature>\n</Category>\n"
            "<Category Name='st_Cat'  >\n<pFeature>FG_A</pFeature>\n<pFeature>FG_B</pFeature>\n"},
        FragmentCase{
            "an empty category name puts features into Root; punctuation only gives an empty name",
            [](ParameterInfoTree& t, ParameterNode* c) {
                // An empty category name sends FG_A into Root. The " -" category filters to an
                // empty name, so Root lists an empty pFeature and a Category Name='' holds FG_B.
                t.addInt32Node(t.addCategory(0, c, ""), "A", "FG_A", 0, 1, 1, 3, 1, 1, nullptr, 1, 0);
                t.addInt32Node(t.addCategory(0, c, " -"), "B", "FG_B", 0, 1, 1, 3, 1, 1, nullptr, 2, 0);
            },
            "<Category Name='Root' NameSpace='Standard' >\n<pFeature></pFeature>\n"
            "<pFeature>FG_A</pFeature>\n</Category>\n<Category Name=''  >\n<pFeature>FG_B</pFeature>\n"},
        FragmentCase{"arrays, 64-bit, exported 0 and raw-register nodes write nothing",
                     [](ParameterInfoTree& t, ParameterNode* c) {
                         // Together with the next five calls, nothing here may be written, so the
                         // whole document must equal kEmptyDocument.
                         t.addInt32ArrayNode(c, "A", "FG_A", 4, 0, 1, 1, 3, 1, 1, nullptr, 1, 0);
                         t.addDoubleArrayNode(c, "B", "FG_B", 4, 0, 1, 1, 3, 1, 1, nullptr, 2, 0);
                         t.addUInt64Node(c, "C", "FG_C", 0, 1, 1, 3, 1, 1, nullptr, 3, 0);
                         t.addInt64Node(c, "D", "FG_D", 0, 1, 1, 3, 1, 1, nullptr, 4, 0);
                         // Same as the written integers in other cases except the argument before
                         // nullptr is 0; in this case's label that is "exported 0".
                         t.addInt32Node(c, "E", "FG_E", 0, 1, 1, 3, 1, 0, nullptr, 5, 0);
                         ParameterNode* dra = t.addCategory(0, c, "Direct Register Access");
                         // The category named exactly "Direct Register Access" keeps this node
                         // out, unlike "Direct Register Access 2".
                         t.addInt32Node(dra, "R", "DRA_R", 0, 1, 1, 3, 1, 1, nullptr, 1000001, 0);
                     },
                     kEmptyDocument}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Catches escapes applied to the wrong characters and name filtering that keeps leading digits.
TEST(GenApiXml, EscapeAndNameHelpers) {
    // All five XML specials are replaced; the 0xB5 byte and other non-ASCII bytes are copied as
    // they are.
    EXPECT_EQ(escapeXml("a\"b&c'd<e>f\xB5"), "a&quot;b&amp;c&apos;d&lt;e&gt;f\xB5");
    EXPECT_EQ(escapeXml(nullptr), "");
    EXPECT_EQ(makeXmlName("Trigger Input"), "TriggerInput");
    EXPECT_EQ(makeXmlName("FG_WIDTH"), "FG_WIDTH");
    // Only the input's first character is tested for digits and '_'. Here '_' is dropped, and the
    // '9' that then leads is kept, giving "9a1b"; the '-' is removed everywhere.
    EXPECT_EQ(makeXmlName("_9a1-b"), "9a1b") << "only the first position refuses digits and '_'";
    // '9' at position 0 is dropped, and the '_' after it is kept because it is not at position 0.
    EXPECT_EQ(makeXmlName("9_a"), "_a");
    EXPECT_EQ(makeXmlName(nullptr), "");
}

namespace {

// One call of copyParameterInfoXml. withBuffer and withLength choose between real pointers and
// null; copied says whether the text and the reported length n + 1 are expected.
struct BufferCase {
    const char* what;
    bool withBuffer;
    bool withLength;
    int port;
    std::int64_t lengthDelta;  // the length given: document length + delta (-1000 stands for 0)
    std::int32_t result;
    bool copied;
};

// A fixture with no state; each case builds its own two-port tree.
class XmlBufferProtocol : public ::testing::TestWithParam<BufferCase> {};

}  // namespace

// Catches a size answer without the NUL, a copy that overruns a buffer of exactly the text's length,
// and a check order that looks at the port before the zero length.
TEST_P(XmlBufferProtocol, AnswersAsDocumented) {
    const BufferCase& c = GetParam();
    ParameterInfoTree tree;
    // Ports 0 and 3 get identical trees, so kGoldenDocument is the expected text for either; port
    // 2 stays without roots.
    buildGoldenTree(tree, 0);
    buildGoldenTree(tree, 3);
    // n counts the text without its terminating NUL.
    const std::size_t n = kGoldenDocument.size();
    // The sentinel -1000 stands for a length of 0; any other delta is added to n. For example,
    // delta 10 gives n + 10.
    const std::uint64_t given = c.lengthDelta == -1000 ? 0 : n + c.lengthDelta;
    // 64 spare bytes, all 'x', lie past the largest given length (n + 10), so a write past the
    // given length shows up.
    std::vector<char> buffer(n + 64, 'x');
    // In and out: the call reads the buffer's length from here and, on success, stores the length
    // it needs.
    std::uint64_t length = given;
    const std::int32_t result = copyParameterInfoXml(
        tree, "Brelmont", c.port, c.withBuffer ? buffer.data() : nullptr, c.withLength ? &length : nullptr);
    EXPECT_EQ(result, c.result);
    if (c.copied) {
        // A success, including the size query with a null buffer, reports n + 1, which counts the
        // NUL.
        EXPECT_EQ(length, n + 1);
        if (c.withBuffer) {
            EXPECT_EQ(std::string(buffer.data(), n), kGoldenDocument);
            // Bytes from n up to the given length must all be NUL. With n + 10 that is buffer[n]
            // through buffer[n + 9].
            for (std::uint64_t i = n; i < given; ++i) EXPECT_EQ(buffer[i], '\0') << i;
            // The byte at index given lies just outside the allowed area and must still be 'x'.
            EXPECT_EQ(buffer[given], 'x') << "written past the given length";
        }
    } else {
        // A failed call leaves both the length and the buffer as they were.
        EXPECT_EQ(length, given);
        EXPECT_EQ(buffer[0], 'x');
    }
}

// "exactly n" fails because the NUL needs one more byte. "length 0 beats a bad port" requires the
// zero length to be checked before port 9. "port 5" fails on the port even with a null buffer.
INSTANTIATE_TEST_SUITE_P(
    Table, XmlBufferProtocol,
    ::testing::Values(BufferCase{"size query", false, true, 0, -1000, FG_OK, true},
                      BufferCase{"length 0", true, true, 0, -1000, FG_ERR_BUFFER_TOO_SMALL, false},
                      BufferCase{"length 0 beats a bad port", true, true, 9, -1000, FG_ERR_BUFFER_TOO_SMALL,
                                 false},
                      BufferCase{"exactly n", true, true, 0, 0, FG_ERR_BUFFER_TOO_SMALL, false},
                      BufferCase{"n + 1", true, true, 0, 1, FG_OK, true},
                      BufferCase{"n + 10, rest cleared", true, true, 3, 10, FG_OK, true},
                      BufferCase{"port without roots", true, true, 2, 1, FG_ERR_VALUE_NOT_SUPPORTED, false},
                      BufferCase{"port 5", false, true, 5, 1, FG_ERR_VALUE_NOT_SUPPORTED, false},
                      BufferCase{"port -1", true, true, -1, 1, FG_ERR_VALUE_NOT_SUPPORTED, false},
                      BufferCase{"null length", true, false, 0, 1, FG_ERR_INVALID_PARAMETER, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });
