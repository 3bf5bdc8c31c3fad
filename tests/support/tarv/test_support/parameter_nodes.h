// The node of an FG id in a port's parameter tree as an applet hands it out through its exports: found
// through the categories and along the chain of root categories.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tarv/abi/records.h"

namespace tarv::test_support {

// The node of an id below `node` (a root category searches its neighbours too), or null. `seen` keeps a
// node from being visited twice.
inline ParameterNode* findNode(ParameterNode* node, std::int32_t id, std::set<ParameterNode*>& seen) {
    if (node == nullptr || !seen.insert(node).second) return nullptr;
    if (node->kind != PARAMETER_NODE_CATEGORY) return node->id == id ? node : nullptr;
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i) {
        if (ParameterNode* found = findNode(node->value.category.children[i], id, seen)) return found;
    }
    if (node->depth == 0) {
        if (ParameterNode* found = findNode(node->next, id, seen)) return found;
        if (ParameterNode* found = findNode(node->previous, id, seen)) return found;
    }
    return nullptr;
}

inline ParameterNode* findNode(ParameterNode* root, std::int32_t id) {
    std::set<ParameterNode*> seen;
    return findNode(root, id, seen);
}

// Every parameter node below the roots of a port (the first root and its neighbours), by id.
inline void collectNodes(const ParameterNode* node, std::map<std::int32_t, const ParameterNode*>& nodes) {
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        nodes[node->id] = node;
        return;
    }
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
        collectNodes(node->value.category.children[i], nodes);
}

inline std::map<std::int32_t, const ParameterNode*> nodesById(const ParameterNode* firstRoot) {
    std::map<std::int32_t, const ParameterNode*> nodes;
    for (const ParameterNode* root = firstRoot; root != nullptr; root = root->next) collectNodes(root, nodes);
    return nodes;
}

// Every category of a port, depth first from its first root on, as its path joined by " > ".
inline void collectCategories(const ParameterNode* node, const std::string& path,
                              std::vector<std::string>& out) {
    if (node->kind != PARAMETER_NODE_CATEGORY) return;
    const std::string here = path.empty() ? node->name : path + " > " + node->name;
    out.push_back(here);
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
        collectCategories(node->value.category.children[i], here, out);
}

inline std::vector<std::string> categoryPaths(const ParameterNode* firstRoot) {
    std::vector<std::string> paths;
    for (const ParameterNode* root = firstRoot; root != nullptr; root = root->next)
        collectCategories(root, "", paths);
    return paths;
}

// The names of a port's root categories, from its first root on.
inline std::vector<std::string> rootNames(const ParameterNode* firstRoot) {
    std::vector<std::string> names;
    for (const ParameterNode* root = firstRoot; root != nullptr; root = root->next)
        names.emplace_back(root->name);
    return names;
}

// An applet of one port: port 0's roots in order and no tree on ports 1 to 3. Answers port 0's nodes by id
// (none when it has no tree).
template <class Applet>
std::map<std::int32_t, const ParameterNode*> expectPortZeroAloneHoldsTheTree(
    Applet& applet, const std::vector<std::string>& roots) {
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(applet.parameterInfo(port), nullptr) << port;
    const ParameterNode* first = applet.parameterInfo(0);
    EXPECT_NE(first, nullptr);
    if (first == nullptr) return {};
    EXPECT_EQ(rootNames(first), roots);
    return nodesById(first);
}

// A node as a tree row describes it: its kind, display name, codes, unit and limits (integer limits as the
// node's 32-bit fields hold them); unless -1, an enumeration's entry count or an array's length (its min
// and max checked with it); unless null, a text node's text.
struct SpotNode {
    std::int32_t id;
    std::int32_t port;
    std::int32_t kind;
    const char* displayName;
    std::int32_t access, attribute;
    const char* unit;
    double min, max, inc;
    std::int32_t count = -1;
    const char* text = nullptr;
};

// The node's fields against the spot row, as expectations (exported is always 1).
inline void expectSpotNode(const ParameterNode& n, const SpotNode& s) {
    EXPECT_EQ(n.kind, s.kind);
    EXPECT_STREQ(n.name, s.displayName);
    EXPECT_EQ(n.access, s.access);
    EXPECT_EQ(n.attribute, s.attribute);
    EXPECT_EQ(n.exported, 1);
    EXPECT_STREQ(n.unit, s.unit);
    if (n.kind == PARAMETER_NODE_INT32) {
        EXPECT_EQ(n.value.int32Value.min, static_cast<std::int32_t>(s.min));
        EXPECT_EQ(n.value.int32Value.max, static_cast<std::int32_t>(s.max));
        EXPECT_EQ(n.value.int32Value.inc, static_cast<std::int32_t>(s.inc));
    } else if (n.kind == PARAMETER_NODE_DOUBLE) {
        EXPECT_EQ(n.value.doubleValue.min, s.min);
        EXPECT_EQ(n.value.doubleValue.max, s.max);
        EXPECT_EQ(n.value.doubleValue.inc, s.inc);
    } else if (n.kind == PARAMETER_NODE_ENUM && s.count >= 0) {
        EXPECT_EQ(n.value.enumeration.entryCount, s.count);
    } else if (n.kind == PARAMETER_NODE_INT32_ARRAY && s.count >= 0) {
        EXPECT_EQ(n.value.int32Array.min, static_cast<std::int32_t>(s.min));
        EXPECT_EQ(n.value.int32Array.max, static_cast<std::int32_t>(s.max));
        EXPECT_EQ(n.value.int32Array.count, s.count);
    } else if (n.kind == PARAMETER_NODE_DOUBLE_ARRAY && s.count >= 0) {
        EXPECT_EQ(n.value.doubleArray.min, s.min);
        EXPECT_EQ(n.value.doubleArray.max, s.max);
        EXPECT_EQ(n.value.doubleArray.count, s.count);
    } else if (n.kind == PARAMETER_NODE_STRING && s.text != nullptr) {
        EXPECT_STREQ(n.value.string.text, s.text);
    }
}

// Each spot row's node, found by id in a port's nodes, against the row; a missing node is a failure.
template <std::size_t N>
void expectSpotNodes(const std::map<std::int32_t, const ParameterNode*>& nodes, const SpotNode (&spots)[N]) {
    for (const SpotNode& s : spots) {
        SCOPED_TRACE(::testing::Message() << "id " << s.id);
        const auto found = nodes.find(s.id);
        if (found == nodes.end()) {
            ADD_FAILURE() << "no node";
            continue;
        }
        expectSpotNode(*found->second, s);
    }
}

namespace detail {

inline bool sameText(const char* a, const char* b) {
    return a == b || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0);
}

inline std::string text(const char* t) {
    return t == nullptr ? "(null)" : "\"" + std::string(t) + "\"";
}

template <class A, class B>
void noteField(std::vector<std::string>& out, const std::string& where, const char* field, const A& a,
               const B& b) {
    if (a == b) return;
    std::ostringstream line;
    line << where << " " << field << ": " << a << " / " << b;
    out.push_back(line.str());
}

inline void noteText(std::vector<std::string>& out, const std::string& where, const char* field,
                     const char* a, const char* b) {
    if (!sameText(a, b)) out.push_back(where + " " + field + ": " + text(a) + " / " + text(b));
}

// The limits of a numeric node (min, max, inc) or of an array node (min, max, count, minCopy).
template <class Limits>
void noteMinMax(std::vector<std::string>& out, const std::string& where, const Limits& a, const Limits& b) {
    noteField(out, where, "min", a.min, b.min);
    noteField(out, where, "max", a.max, b.max);
}
template <class Limits>
void noteLimits(std::vector<std::string>& out, const std::string& where, const Limits& a, const Limits& b) {
    noteMinMax(out, where, a, b);
    noteField(out, where, "inc", a.inc, b.inc);
}
template <class Limits>
void noteArrayLimits(std::vector<std::string>& out, const std::string& where, const Limits& a,
                     const Limits& b) {
    noteMinMax(out, where, a, b);
    noteField(out, where, "count", a.count, b.count);
    noteField(out, where, "minCopy", a.minCopy, b.minCopy);
}

inline void compareNodes(const ParameterNode* a, const ParameterNode* b, const std::string& parent,
                         std::vector<std::string>& out) {
    const std::string where = parent + "/" + (a->name != nullptr ? a->name : "?") +
                              (a->fgName != nullptr ? " " : "") + (a->fgName != nullptr ? a->fgName : "");
    noteField(out, where, "kind", a->kind, b->kind);
    if (a->kind != b->kind) return;
    noteText(out, where, "name", a->name, b->name);
    noteText(out, where, "fgName", a->fgName, b->fgName);
    noteText(out, where, "unit", a->unit, b->unit);
    noteText(out, where, "parentName", a->parentName, b->parentName);
    noteField(out, where, "indexInParent", a->indexInParent, b->indexInParent);
    noteField(out, where, "access", a->access, b->access);
    noteField(out, where, "attribute", a->attribute, b->attribute);
    noteField(out, where, "exported", a->exported, b->exported);
    noteField(out, where, "id", a->id, b->id);
    noteField(out, where, "depth", a->depth, b->depth);
    noteField(out, where, "port", a->port, b->port);
    const auto& va = a->value;
    const auto& vb = b->value;
    switch (a->kind) {
        case PARAMETER_NODE_CATEGORY:
            noteField(out, where, "childCount", va.category.childCount, vb.category.childCount);
            for (std::int32_t i = 0; i < va.category.childCount && i < vb.category.childCount; ++i)
                compareNodes(va.category.children[i], vb.category.children[i], where, out);
            return;
        case PARAMETER_NODE_INT32:
        case PARAMETER_NODE_SIGNED_INT32:
            noteLimits(out, where, va.int32Value, vb.int32Value);
            return;
        case PARAMETER_NODE_ENUM:
            noteField(out, where, "entryCount", va.enumeration.entryCount, vb.enumeration.entryCount);
            for (std::int32_t i = 0; i < va.enumeration.entryCount && i < vb.enumeration.entryCount; ++i) {
                const std::string entry = where + " entry " + std::to_string(i);
                noteText(out, entry, "name", va.enumeration.entryNames[i], vb.enumeration.entryNames[i]);
                noteText(out, entry, "fgName", va.enumeration.entryFgNames[i],
                         vb.enumeration.entryFgNames[i]);
                noteField(out, entry, "value", va.enumeration.entryValues[i], vb.enumeration.entryValues[i]);
            }
            return;
        case PARAMETER_NODE_STRING:
            noteText(out, where, "text", va.string.text, vb.string.text);
            return;
        case PARAMETER_NODE_DOUBLE:
            noteLimits(out, where, va.doubleValue, vb.doubleValue);
            return;
        case PARAMETER_NODE_INT32_ARRAY:
        case PARAMETER_NODE_INT32_ARRAY_ALT:
            noteArrayLimits(out, where, va.int32Array, vb.int32Array);
            return;
        case PARAMETER_NODE_DOUBLE_ARRAY:
            noteArrayLimits(out, where, va.doubleArray, vb.doubleArray);
            return;
        case PARAMETER_NODE_UINT64:
            noteLimits(out, where, va.uint64Value, vb.uint64Value);
            return;
        case PARAMETER_NODE_INT64:
            noteLimits(out, where, va.int64Value, vb.int64Value);
            return;
        default:
            out.push_back(where + " kind not compared");
    }
}

}  // namespace detail

// Every difference between two ports' trees, walked side by side from their first roots along the chain
// of roots and each category's children: one line per differing field ("<path> <field>: a / b"), and a
// line for a root or child present on one side only. Equal trees give none.
inline std::vector<std::string> treeDifferences(const ParameterNode* firstRootA,
                                                const ParameterNode* firstRootB) {
    std::vector<std::string> out;
    const ParameterNode* a = firstRootA;
    const ParameterNode* b = firstRootB;
    for (; a != nullptr && b != nullptr; a = a->next, b = b->next) detail::compareNodes(a, b, "", out);
    if (a != nullptr || b != nullptr) out.push_back("root chains of different lengths");
    return out;
}

}  // namespace tarv::test_support
