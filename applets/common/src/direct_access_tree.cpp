/*
 * Adds two per-port categories to a parameter info tree: one with the hardware applet's raw
 * registers and one with copies of chosen SDK design parameters. buildDirectRegisterAccess adds
 * one integer node per named register, using a 64-bit unsigned node when the register is wider
 * than 32 bits. buildDirectQmAccess finds each export id in the SDK tree with findDesignParameter
 * and rebuilds the path of SDK categories above it. Each category is made once, and copyNode then
 * copies the parameter node. Both functions store the nodes they create in the caller's map by id,
 * and category fgName strings are kept in the caller's CategoryNameStore.
 */
#include "tarv/kit/direct_access_tree.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tarv/kit/parameter_registry.h"

namespace tarv::kit {

namespace {

using tarv::framework::ParameterInfoTree;

// Access codes given to register nodes: the first for writable registers, the second for read-only
// ones.
constexpr std::int32_t kReadWrite = 7;
constexpr std::int32_t kReadOnly = 1;

const char* textOr(const char* text, const char* fallback) {
    return text != nullptr ? text : fallback;
}

// The SDK node of a design parameter and the SDK categories above it, topmost first. The walk takes the
// most recently found category first and goes on along the root chain; each category is walked once.
const ParameterNode* findDesignParameter(const ParameterNode* root, std::int32_t id,
                                         std::vector<const ParameterNode*>& path) {
    std::vector<const ParameterNode*> stack{root};
    // Maps each category to the category whose children listed it. A root reached through next
    // takes the parent of the root it follows, so the path never holds sibling roots.
    std::map<const ParameterNode*, const ParameterNode*> reachedFrom{{root, nullptr}};
    std::set<const ParameterNode*> walked;
    while (!stack.empty()) {
        const ParameterNode* category = stack.back();
        stack.pop_back();
        // A category reached twice, through a shared child or a looping next chain, is expanded
        // only once.
        if (!walked.insert(category).second) continue;
        const auto& c = category->value.category;
        const std::int32_t count = c.children != nullptr ? c.childCount : 0;
        for (std::int32_t i = 0; i < count; ++i) {
            const ParameterNode* child = c.children[i];
            if (child == nullptr) continue;
            if (child->kind == PARAMETER_NODE_CATEGORY) {
                stack.push_back(child);
                reachedFrom[child] = category;
            } else if (std::int64_t{child->id} + kDesignParameterIdBase == id) {
                // Climbs from the parent category to the root, inserting each at the front. For
                // root→A→B the path is [root, A, B], and the parameter itself is not included.
                for (const ParameterNode* a = category; a != nullptr; a = reachedFrom[a]) {
                    path.insert(path.begin(), a);
                }
                return child;
            }
        }
        const ParameterNode* nextRoot = category->next;
        if (nextRoot != nullptr && nextRoot->kind == PARAMETER_NODE_CATEGORY) {
            stack.push_back(nextRoot);
            // A sibling root shares the ancestry of the category it was reached from.
            reachedFrom[nextRoot] = reachedFrom[category];
        }
    }
    return nullptr;
}

// Copies the limits that belong to the node's kind. Categories and any other kind yield null, and
// the caller still stores that null under the id.
ParameterNode* copyNode(ParameterInfoTree& tree, ParameterNode* parent, const ParameterNode& n,
                        const char* fgName, std::int32_t id, std::int32_t port) {
    const auto& v = n.value;
    switch (n.kind) {
        case PARAMETER_NODE_INT32:
            return tree.addInt32Node(parent, n.name, fgName, v.int32Value.min, v.int32Value.max,
                                     v.int32Value.inc, n.access, n.attribute, n.exported, n.unit, id, port);
        case PARAMETER_NODE_SIGNED_INT32:
            return tree.addSignedInt32Node(parent, n.name, fgName, v.int32Value.min, v.int32Value.max,
                                           v.int32Value.inc, n.access, n.attribute, n.exported, n.unit, id,
                                           port);
        case PARAMETER_NODE_INT64:
            return tree.addInt64Node(parent, n.name, fgName, v.int64Value.min, v.int64Value.max,
                                     v.int64Value.inc, n.access, n.attribute, n.exported, n.unit, id, port);
        case PARAMETER_NODE_UINT64:
            return tree.addUInt64Node(parent, n.name, fgName, v.uint64Value.min, v.uint64Value.max,
                                      v.uint64Value.inc, n.access, n.attribute, n.exported, n.unit, id, port);
        case PARAMETER_NODE_DOUBLE:
            return tree.addDoubleNode(parent, n.name, fgName, v.doubleValue.min, v.doubleValue.max,
                                      v.doubleValue.inc, n.access, n.attribute, n.exported, n.unit, id, port);
        case PARAMETER_NODE_STRING:
            return tree.addStringNode(parent, n.name, fgName, v.string.text, n.access, n.attribute,
                                      n.exported, n.unit, id, port);
        case PARAMETER_NODE_ENUM: {
            const auto& e = v.enumeration;
            ParameterNode* node = tree.addEnumNode(parent, n.name, fgName, e.entryCount, n.access,
                                                   n.attribute, n.exported, n.unit, id, port);
            // The enum node gets entryCount slots but entries are filled only when both the name
            // and value arrays exist. A missing fgName array gives each entry a null fgName.
            if (node == nullptr || e.entryNames == nullptr || e.entryValues == nullptr) return node;
            for (std::int32_t i = 0; i < e.entryCount; ++i) {
                tree.setEnumEntry(node, i, e.entryNames[i], e.entryValues[i],
                                  e.entryFgNames != nullptr ? e.entryFgNames[i] : nullptr);
            }
            return node;
        }
        default:
            return nullptr;
    }
}

}  // namespace

// All-ones mask of widthBits. For example 12 bits gives 4095, widths of 0 or less give 0, and
// widths of 64 or more give every bit set.
std::uint64_t registerMaximum(std::int32_t widthBits) {
    if (widthBits <= 0) return 0;
    if (widthBits >= 64) return ~std::uint64_t{0};
    return (std::uint64_t{1} << widthBits) - 1;
}

void buildDirectRegisterAccess(ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                               HardwareApplet* hardwareApplet, std::int32_t port) {
    ParameterNode* category = tree.addCategory(port, nullptr, "Direct Register Access");
    // The count is asked for even when the category below could not be made.
    const std::int32_t count = zolbin_register_count(hardwareApplet);
    if (category == nullptr) return;
    // Register numbers run from 1 through count inclusive. A number without a name is skipped.
    for (std::int32_t number = 1; number <= count; ++number) {
        const char* name = zolbin_register_name(hardwareApplet, number);
        if (name == nullptr) continue;
        const std::int32_t registerId = zolbin_register_id(hardwareApplet, name);
        // The registry gives such a register no DRA_ name either: its id would not fit.
        if (registerId > std::numeric_limits<std::int32_t>::max() - kRawRegisterIdBase) continue;
        const std::int32_t width = zolbin_register_width(hardwareApplet, registerId);
        const std::int32_t access =
            zolbin_register_writable(hardwareApplet, registerId) != 0 ? kReadWrite : kReadOnly;
        const std::string fgName = std::string("DRA_") + name;
        // Display name shows the width. For example, register "Gain" of width 12 becomes "Gain
        // (12)".
        const std::string displayName = std::string(name) + " (" + std::to_string(width) + ")";
        const std::int32_t id = registerId + kRawRegisterIdBase;
        const std::uint64_t maximum = registerMaximum(width);
        // Registers up to 32 bits get an int32 node whose maximum is the mask truncated to 32
        // bits, so width 16 gives 65535. Wider registers keep the full 64-bit mask.
        nodes[id] = width > 32
                        ? tree.addUInt64Node(category, displayName.c_str(), fgName.c_str(), 0, maximum, 1,
                                             access, 1, 1, nullptr, id, port)
                        : tree.addInt32Node(category, displayName.c_str(), fgName.c_str(), 0,
                                            static_cast<std::int32_t>(static_cast<std::uint32_t>(maximum)), 1,
                                            access, 1, 1, nullptr, id, port);
    }
}

void buildDirectQmAccess(ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                         const std::map<std::string, std::int32_t, std::less<>>& directAccessIds,
                         const ParameterNode* sdkRoot, CategoryNameStore& names, std::int32_t port) {
    // No category is added when there is nothing to export.
    if (directAccessIds.empty()) return;
    ParameterNode* category = tree.addCategory(port, nullptr, "Direct QM Access");
    if (category == nullptr || sdkRoot == nullptr) return;
    // SDK category → its copy, shared by all ids so that common ancestors are created once. A null
    // copy is stored too, so later parameters under it are skipped as well.
    std::map<const ParameterNode*, ParameterNode*> copies;
    for (const auto& [exportName, id] : directAccessIds) {
        std::vector<const ParameterNode*> path;
        const ParameterNode* found = findDesignParameter(sdkRoot, id, path);
        // Only scalar kinds are copied. Ids not found in the SDK tree get no map entry.
        if (found == nullptr || !isScalarParameterKind(found->kind)) continue;
        ParameterNode* parent = category;
        for (const ParameterNode* sdkCategory : path) {
            const auto copied = copies.find(sdkCategory);
            if (copied != copies.end()) {
                parent = copied->second;
                continue;
            }
            // Under a category that could not be made nothing is made (null would make a root).
            ParameterNode* copy =
                parent != nullptr ? tree.addCategory(port, parent, textOr(sdkCategory->name, "")) : nullptr;
            if (copy != nullptr && sdkCategory->fgName != nullptr) {
                // The fgName text is copied into the store, and the copied category points at the
                // stored string.
                names.emplace_back(sdkCategory->fgName);
                copy->fgName = names.back().c_str();
            }
            parent = copies[sdkCategory] = copy;
        }
        // Uses the SDK fgName with a DQMA_ prefix, or the export name when the SDK node has none.
        const std::string fgName =
            found->fgName != nullptr ? std::string("DQMA_") + found->fgName : exportName;
        // copyNode may return null, which is then the value stored for this id.
        nodes[id] = copyNode(tree, parent, *found, fgName.c_str(), id, port);
    }
}

}  // namespace tarv::kit
