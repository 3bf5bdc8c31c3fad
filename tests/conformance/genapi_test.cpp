// Each port's GenApi document, as Fg_getParameterInfoXML gives it, read back by an independent reader
// (Aravis, no device) and compared with the port's tree as Fg_getParameterInfo gives it.
#include <arv.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "conformance_support.h"
#include "tarv/platform/platform.h"

namespace conformance {
namespace {

// Holds one GenApi document parsed by Aravis with no device; copying is deleted so that only one
// destructor ever drops the reference.
class AravisDocument {
  public:
    // The size is passed explicitly; the caller has already cut the text at its first NUL, and
    // loaded() reports whether a document object came back.
    explicit AravisDocument(const std::string& xml) : gc_(arv_gc_new(nullptr, xml.data(), xml.size())) {}
    ~AravisDocument() {
        if (gc_ != nullptr) g_object_unref(gc_);
    }
    AravisDocument(const AravisDocument&) = delete;
    AravisDocument& operator=(const AravisDocument&) = delete;
    bool loaded() const { return gc_ != nullptr; }
    // Returns null for a name the document lacks; the absence checks in the test rely on that.
    ArvGcNode* node(const char* name) const { return arv_gc_get_node(gc_, name); }

  private:
    ArvGc* gc_;
};

// A limit as a reader takes the writer's 12-digit text.
double printed(double value) {
    // The writer prints limits to 12 digits, so the expected value is re-parsed from that same
    // text; this lets the float limits be compared exactly with EXPECT_EQ instead of within a
    // tolerance.
    return std::strtod(tarv::platform::formatDouble(value, 12).c_str(), nullptr);
}

// Maps each entry's feature name to its integer value; if two entries share a name, only the last
// one is kept.
std::map<std::string, gint64> entriesOf(ArvGcNode* enumeration) {
    std::map<std::string, gint64> entries;
    for (const GSList* e = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(enumeration)); e != nullptr;
         e = e->next) {
        auto* entry = static_cast<ArvGcNode*>(e->data);
        entries[arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry))] =
            arv_gc_enum_entry_get_value(ARV_GC_ENUM_ENTRY(entry), nullptr);
    }
    return entries;
}

// An ASSERT in here returns only from this function, so the caller goes on to the tree's next
// node.
void expectFeature(const AravisDocument& document, const ParameterNode& n) {
    SCOPED_TRACE(n.fgName);
    ArvGcNode* feature = document.node(n.fgName);
    ASSERT_NE(feature, nullptr);
    GError* error = nullptr;
    switch (n.kind) {
        case PARAMETER_NODE_INT32: {
            ASSERT_TRUE(ARV_IS_GC_INTEGER_NODE(feature));
            auto* integer = ARV_GC_INTEGER(feature);
            // Int32 limits are widened through uint32, so a tree minimum of -1 is expected to read
            // back as 4294967295.
            EXPECT_EQ(arv_gc_integer_get_min(integer, &error),
                      gint64{static_cast<std::uint32_t>(n.value.int32Value.min)});
            EXPECT_EQ(arv_gc_integer_get_max(integer, &error),
                      gint64{static_cast<std::uint32_t>(n.value.int32Value.max)});
            // An increment of 0 in the tree is expected to read back as 1.
            const gint64 inc =
                n.value.int32Value.inc != 0 ? static_cast<std::uint32_t>(n.value.int32Value.inc) : 1;
            EXPECT_EQ(arv_gc_integer_get_inc(integer, &error), inc);
            break;
        }
        // Doubles are checked for their limits only; no increment is compared.
        case PARAMETER_NODE_DOUBLE:
            ASSERT_TRUE(ARV_IS_GC_FLOAT_NODE(feature));
            EXPECT_EQ(arv_gc_float_get_min(ARV_GC_FLOAT(feature), &error), printed(n.value.doubleValue.min));
            EXPECT_EQ(arv_gc_float_get_max(ARV_GC_FLOAT(feature), &error), printed(n.value.doubleValue.max));
            break;
        case PARAMETER_NODE_ENUM: {
            ASSERT_TRUE(ARV_IS_GC_ENUMERATION(feature));
            std::map<std::string, gint64> expected;
            // The map is built from the node's parallel name and value arrays and compared whole,
            // so a missing, extra or renumbered entry fails the check.
            for (int i = 0; i < n.value.enumeration.entryCount; ++i) {
                expected[n.value.enumeration.entryFgNames[i]] = n.value.enumeration.entryValues[i];
            }
            EXPECT_EQ(entriesOf(feature), expected);
            break;
        }
        case PARAMETER_NODE_STRING:
            EXPECT_TRUE(ARV_IS_GC_STRING_REG_NODE(feature));
            break;
        default:
            EXPECT_TRUE(false) << "kind " << n.kind << " has no GenApi feature";
    }
    // Any getter above that set the error fails this feature; the error is then freed.
    EXPECT_EQ(error, nullptr) << (error != nullptr ? error->message : "");
    if (error != nullptr) g_error_free(error);
}

// Every node below the port's roots, depth first in child order.
void collectNodes(const ParameterNode* n, std::vector<const ParameterNode*>& out) {
    // Categories are collected along with their children; the caller skips them.
    out.push_back(n);
    if (n->kind != PARAMETER_NODE_CATEGORY) return;
    for (int i = 0; i < n->value.category.childCount; ++i) collectNodes(n->value.category.children[i], out);
}

using GenApi = ConformanceTest;

// Catches a document a GenApi reader refuses, or reads with other types, limits or entries than the tree
// holds, a feature of the tree missing from it, and arrays, 64-bit nodes or raw registers leaking into it:
// every port, with the raw registers on.
TEST_P(GenApi, EveryPortReadsBackAsTheTree) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", "1");
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (int port = 0; port < definition().portCount; ++port) {
        SCOPED_TRACE(port);
        std::uint64_t length = 0;
        // The first call, with a null buffer, reports the length; the second fills a buffer of
        // that size.
        ASSERT_EQ(applet->parameterInfoXml(port, nullptr, &length), 0);
        std::string xml(length, '\0');
        ASSERT_EQ(applet->parameterInfoXml(port, xml.data(), &length), 0);
        // Cuts at the first NUL so the parser sees no trailing terminator that was counted in the
        // length.
        xml.resize(xml.find('\0') == std::string::npos ? xml.size() : xml.find('\0'));
        AravisDocument document(xml);
        ASSERT_TRUE(document.loaded());
        std::vector<const ParameterNode*> nodes;
        for (const ParameterNode* r = applet->parameterInfo(port); r != nullptr; r = r->next)
            collectNodes(r, nodes);
        int features = 0;
        int absent = 0;
        for (const ParameterNode* n : nodes) {
            // Categories and unnamed nodes count neither as features nor as absent.
            if (n->kind == PARAMETER_NODE_CATEGORY || n->fgName == nullptr) continue;
            // rfind starting at position 0 is a prefix test.
            const bool raw = std::string(n->fgName).rfind("DRA_", 0) == 0;
            const bool hasForm = n->kind == PARAMETER_NODE_INT32 || n->kind == PARAMETER_NODE_DOUBLE ||
                                 n->kind == PARAMETER_NODE_ENUM || n->kind == PARAMETER_NODE_STRING;
            if (hasForm && !raw) {
                expectFeature(document, *n);
                ++features;
            } else {
                EXPECT_EQ(document.node(n->fgName), nullptr) << n->fgName;
                ++absent;
            }
        }
        // A feature per tree row of the port with a GenApi form: integers, doubles, enumerations, texts.
        int rows = 0;
        // Counts this port's rows in the definition, using bit port of the row's port mask: a mask
        // of 0b10 counts on port 1 only. Comparing this with features ties the reported tree to
        // the definition.
        for (const tarv::kit::TreeRow& row : definition().tree) {
            const bool hasForm =
                row.kind == tarv::kit::NodeKind::Int32 || row.kind == tarv::kit::NodeKind::Double ||
                row.kind == tarv::kit::NodeKind::Enumeration || row.kind == tarv::kit::NodeKind::Text;
            // The bool adds 1 only when the row has a GenApi form and belongs to this port.
            rows += hasForm && ((row.ports >> port) & 1) != 0;
        }
        EXPECT_EQ(features, rows);
        EXPECT_GT(absent, 0) << "the raw registers";
    }
}

CONFORMANCE_INSTANTIATE(GenApi);

}  // namespace
}  // namespace conformance
