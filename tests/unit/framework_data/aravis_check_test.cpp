// Reads the writer's document back with an independent GenApi reader (Aravis, no device) and compares
// every feature with the tree it came from.
#include <tarv/framework/parameter_info_tree.h>
#include <tarv/framework/xml_writer.h>
#include <tarv/platform/platform.h>

#include <arv.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

using tarv::framework::ParameterInfoBuilderXML;
using tarv::framework::ParameterInfoTree;

namespace {

// Parses the XML text with Aravis without any device and owns the one reference to the result,
// dropping it in the destructor. Copying is deleted so that reference is never released twice. gc
// stays null when Aravis refuses the document, which the test asserts right after construction.
struct AravisDocument {
    explicit AravisDocument(const std::string& xml) : gc(arv_gc_new(nullptr, xml.data(), xml.size())) {}
    ~AravisDocument() {
        if (gc != nullptr) g_object_unref(gc);
    }
    AravisDocument(const AravisDocument&) = delete;
    AravisDocument& operator=(const AravisDocument&) = delete;
    // Looks a feature up by name and gives null for a name the document lacks; the check of
    // left-out nodes at the test's end depends on that null.
    ArvGcNode* node(const std::string& name) const { return arv_gc_get_node(gc, name.c_str()); }
    ArvGc* gc;
};

// The limit as a reader takes the writer's 12-digit text.
double printed(double value) {
    // Formats with 12 significant digits and parses the text back, so expectations hold the value
    // the document carries rather than the tree's double. For example, 999.9999999999999 prints as
    // 1000 and reads back as 1000.0.
    return std::strtod(tarv::platform::formatDouble(value, 12).c_str(), nullptr);
}

// Collects the names a category lists. A null or non-category node gives an empty set, so a
// missing or wrongly typed category fails the set comparison instead of crashing.
std::set<std::string> categoryFeatures(ArvGcNode* node) {
    std::set<std::string> names;
    if (node == nullptr || !ARV_IS_GC_CATEGORY(node)) return names;
    for (const GSList* f = arv_gc_category_get_features(ARV_GC_CATEGORY(node)); f != nullptr; f = f->next)
        names.insert(static_cast<const char*>(f->data));
    return names;
}

// Mixes nodes the document must carry (32-bit integers, doubles, an enumeration, a string) with
// array and 64-bit nodes that the test expects the writer to leave out.
void buildAsciiTree(ParameterInfoTree& tree) {
    ParameterNode* misc = tree.addCategory(0, nullptr, "Miscellaneous");
    tree.addInt32ArrayNode(misc, "Lut values", "FG_LUT_VALUE", 256, 0, 255, 1, 3, 1, 1, nullptr, 310000, 0);
    tree.addDoubleArrayNode(misc, "Gains", "FG_GAINS", 4, -1.0, 1.0, 0, 3, 1, 1, nullptr, 310001, 0);
    tree.addUInt64Node(misc, "Dna", "FG_DNA", 0, UINT64_MAX, 1, 1, 1, 1, nullptr, 310002, 0);
    tree.addInt64Node(misc, "Wide", "FG_WIDE", -5, 5, 1, 1, 1, 1, nullptr, 310003, 0);
    tree.addStringNode(misc, "Lut file", "FG_LUT_CUSTOM_FILE", "*.lut", 3, 1, 1, nullptr, 300000, 0);

    ParameterNode* acquisition = tree.addCategory(0, nullptr, "Acquisition");
    ParameterNode* roi = tree.addCategory(0, acquisition, "ROI");
    tree.addInt32Node(roi, "Width", "FG_WIDTH", 16, 16384, 16, 3, 1, 1, nullptr, 100, 0);
    tree.addSignedInt32Node(roi, "Offset", "FG_XOFFSET", 0, 16368, 16, 3, 1, 1, nullptr, 300, 0);
    ParameterNode* trigger = tree.addCategory(0, acquisition, "Trigger Input");
    tree.addDoubleNode(trigger, "Debounce", "FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512, 0.001, 3, 1, 1, "us",
                       300204, 0);
    // Neither limit survives 12 digits: 1/3 becomes 0.333333333333 and the maximum becomes 1000,
    // so the reader must see the printed values, not these.
    tree.addDoubleNode(trigger, "Frequency", "FG_FREQ", 1.0 / 3.0, 999.9999999999999, 0, 3, 1, 1, nullptr,
                       301, 0);
    ParameterNode* polarity =
        tree.addEnumNode(trigger, "Polarity", "FG_TRIGGERIN_POLARITY", 3, 3, 1, 1, nullptr, 302, 0);
    tree.setEnumEntry(polarity, 0, "High active", 1, "FG_HIGH_ACTIVE");
    tree.setEnumEntry(polarity, 1, "Low active", 0, "FG_LOW_ACTIVE");
    // An entry without a name; the test expects the reader to list only the two named entries, so
    // this one must not reach the document.
    tree.setEnumEntry(polarity, 2, "Hidden", 7, nullptr);
}

}  // namespace

// Catches a document that a GenApi reader refuses or reads with other types, limits or entries than the
// tree holds, and array or 64-bit nodes leaking into it.
TEST(GenApiXmlAravis, ReaderSeesEveryFeatureAsWritten) {
    ParameterInfoTree tree;
    buildAsciiTree(tree);
    const std::string xml = ParameterInfoBuilderXML(tree, "Brelmont", 0).build();
    AravisDocument document(xml);
    ASSERT_NE(document.gc, nullptr);
    // One error slot serves every getter. The assertion after each group fails on the first getter
    // that set it, and its message is read only then, when error is non-null.
    GError* error = nullptr;

    struct IntegerFeature {
        const char* name;
        gint64 min, max, inc;
    } integers[] = {{"FG_WIDTH", 16, 16384, 16}, {"FG_XOFFSET", 0, 16368, 16}};
    for (const auto& f : integers) {
        ArvGcNode* node = document.node(f.name);
        ASSERT_TRUE(node != nullptr && ARV_IS_GC_INTEGER_NODE(node)) << f.name;
        // Each integer feature must be backed by a register node named after it with _Reg
        // appended.
        EXPECT_TRUE(ARV_IS_GC_INT_REG_NODE(document.node(std::string(f.name) + "_Reg"))) << f.name;
        EXPECT_EQ(arv_gc_integer_get_min(ARV_GC_INTEGER(node), &error), f.min) << f.name;
        EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(node), &error), f.max) << f.name;
        EXPECT_EQ(arv_gc_integer_get_inc(ARV_GC_INTEGER(node), &error), f.inc) << f.name;
        ASSERT_EQ(error, nullptr) << error->message;
    }

    struct FloatFeature {
        const char* name;
        double min, max;
    } floats[] = {{"FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512}, {"FG_FREQ", 1.0 / 3.0, 999.9999999999999}};
    for (const auto& f : floats) {
        ArvGcNode* node = document.node(f.name);
        ASSERT_TRUE(node != nullptr && ARV_IS_GC_FLOAT_NODE(node)) << f.name;
        EXPECT_TRUE(ARV_IS_GC_FLOAT_REG_NODE(document.node(std::string(f.name) + "_Reg"))) << f.name;
        // Exact equality holds because both sides went through the same 12-digit text.
        EXPECT_EQ(arv_gc_float_get_min(ARV_GC_FLOAT(node), &error), printed(f.min)) << f.name;
        EXPECT_EQ(arv_gc_float_get_max(ARV_GC_FLOAT(node), &error), printed(f.max)) << f.name;
        ASSERT_EQ(error, nullptr) << error->message;
    }
    EXPECT_EQ(printed(999.9999999999999), 1000.0) << "12 significant digits round this limit";

    ArvGcNode* polarity = document.node("FG_TRIGGERIN_POLARITY");
    ASSERT_TRUE(polarity != nullptr && ARV_IS_GC_ENUMERATION(polarity));
    EXPECT_TRUE(ARV_IS_GC_INT_REG_NODE(document.node("FG_TRIGGERIN_POLARITY_Reg")));
    // Comparing whole maps checks names and values together, and it would catch the nameless entry
    // with value 7 if that entry were written.
    std::map<std::string, gint64> entries;
    for (const GSList* e = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(polarity)); e != nullptr;
         e = e->next) {
        auto* entry = static_cast<ArvGcNode*>(e->data);
        entries[arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry))] =
            arv_gc_enum_entry_get_value(ARV_GC_ENUM_ENTRY(entry), &error);
    }
    EXPECT_EQ(entries, (std::map<std::string, gint64>{{"FG_HIGH_ACTIVE", 1}, {"FG_LOW_ACTIVE", 0}}));

    // The string feature is itself a string register node under its own name.
    EXPECT_TRUE(ARV_IS_GC_STRING_REG_NODE(document.node("FG_LUT_CUSTOM_FILE")));

    // The ROI and Trigger Input categories, nested under Acquisition in the tree, must appear
    // directly in Root without Acquisition, and the blank is dropped from Trigger Input's name.
    EXPECT_EQ(categoryFeatures(document.node("Root")),
              (std::set<std::string>{"ROI", "TriggerInput", "Miscellaneous"}));
    EXPECT_EQ(categoryFeatures(document.node("ROI")), (std::set<std::string>{"FG_WIDTH", "FG_XOFFSET"}));
    EXPECT_EQ(categoryFeatures(document.node("TriggerInput")),
              (std::set<std::string>{"FG_TRIGGERIN_DEBOUNCE", "FG_FREQ", "FG_TRIGGERIN_POLARITY"}));
    EXPECT_EQ(categoryFeatures(document.node("Miscellaneous")),
              (std::set<std::string>{"FG_LUT_CUSTOM_FILE"}));

    // Neither the array and 64-bit features nor their register nodes may appear.
    for (const char* absent :
         {"FG_LUT_VALUE", "FG_GAINS", "FG_DNA", "FG_WIDE", "FG_LUT_VALUE_Reg", "FG_DNA_Reg"})
        EXPECT_EQ(document.node(absent), nullptr) << absent;
}
