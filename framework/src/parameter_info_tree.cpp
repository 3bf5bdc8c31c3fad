#include <tarv/abi/errors.h>
#include <tarv/framework/parameter_info_tree.h>

#include <cstring>
#include <new>
#include <string>

namespace tarv::framework {

namespace {

// A text the node owns; null stays null.
struct OwnedText {
    bool present = false;
    std::string text;

    const char* assign(const char* source) {
        present = source != nullptr;
        text = present ? source : "";
        return get();
    }
    const char* get() const { return present ? text.c_str() : nullptr; }
};

bool validPort(int port) {
    return port >= 0 && port < ParameterInfoTree::kPortCount;
}

}  // namespace

// The record and everything it points to. The record is never moved: the store holds the owner through
// a unique_ptr and the containers below are sized once or re-pointed after every change.
struct ParameterInfoTree::OwnedNode {
    ParameterNode record{};
    OwnedText name, fgName, unit, parentName, text;
    std::vector<ParameterNode*> children;
    std::vector<OwnedText> entryNameTexts, entryFgNameTexts;
    std::vector<const char*> entryNames, entryFgNames;
    std::vector<std::int32_t> entryValues;
};

ParameterInfoTree::ParameterInfoTree() = default;
ParameterInfoTree::~ParameterInfoTree() = default;

ParameterNode* ParameterInfoTree::getRoot(int port) const {
    return validPort(port) ? ports_[port].head : nullptr;
}

std::size_t ParameterInfoTree::nodeCount(int port) const {
    return validPort(port) ? ports_[port].store.size() : 0;
}

ParameterInfoTree::OwnedNode* ParameterInfoTree::ownerOf(const ParameterNode* node) const {
    auto found = owners_.find(node);
    return found == owners_.end() ? nullptr : found->second;
}

ParameterInfoTree::OwnedNode& ParameterInfoTree::makeRecord(int port, ParameterNodeKind kind) {
    auto owned = std::make_unique<OwnedNode>();
    OwnedNode& node = *owned;
    owners_.emplace(&node.record, &node);
    ports_[port].store.push_back(std::move(owned));
    node.record.kind = kind;
    node.record.port = port;
    return node;
}

void ParameterInfoTree::linkBelow(OwnedNode& parent, ParameterNode* child) {
    ParameterNode& record = parent.record;
    parent.children.push_back(child);
    child->indexInParent = record.value.category.nextChildIndex++;
    record.value.category.childCount = static_cast<std::int32_t>(parent.children.size());
    record.value.category.children = parent.children.data();
}

ParameterNode* ParameterInfoTree::addCategory(int port, ParameterNode* parent, const char* name) {
    if (!validPort(port) || name == nullptr) return nullptr;
    OwnedNode* parentOwner = nullptr;
    if (parent != nullptr) {
        parentOwner = ownerOf(parent);
        // The record is made all the same and stays in the store; the parent is left unchanged.
        if (parentOwner == nullptr || parent->kind != PARAMETER_NODE_CATEGORY) {
            makeRecord(port, PARAMETER_NODE_CATEGORY).name.assign(name);
            return nullptr;
        }
    }
    OwnedNode& node = makeRecord(port, PARAMETER_NODE_CATEGORY);
    ParameterNode& record = node.record;
    record.name = node.name.assign(name);
    if (parentOwner == nullptr) {
        Port& p = ports_[port];
        record.next = p.head;
        if (p.head != nullptr) p.head->previous = &record;
        p.head = &record;
        return &record;
    }
    record.depth = parent->depth + 1;
    record.parentName = node.parentName.assign(parent->name);
    linkBelow(*parentOwner, &record);
    return &record;
}

ParameterNode* ParameterInfoTree::makeValueNode(ParameterNodeKind kind, ParameterNode* parent,
                                                const Common& common) {
    if (parent == nullptr || !validPort(common.port) || common.name == nullptr || common.fgName == nullptr)
        return nullptr;
    OwnedNode* parentOwner = ownerOf(parent);
    if (parentOwner == nullptr || parent->kind != PARAMETER_NODE_CATEGORY) return nullptr;
    OwnedNode& node = makeRecord(common.port, kind);
    ParameterNode& record = node.record;
    record.name = node.name.assign(common.name);
    record.fgName = node.fgName.assign(common.fgName);
    record.unit = node.unit.assign(common.unit);
    record.access = common.access;
    record.attribute = common.attribute;
    record.exported = common.exported;
    record.id = common.id;
    linkBelow(*parentOwner, &record);
    return &record;
}

ParameterNode* ParameterInfoTree::addEnumNode(ParameterNode* parent, const char* name, const char* fgName,
                                              std::int32_t entryCount, std::int32_t access,
                                              std::int32_t attribute, std::int32_t exported, const char* unit,
                                              std::int32_t id, std::int32_t port) {
    if (entryCount < 0) return nullptr;
    ParameterNode* record = makeValueNode(PARAMETER_NODE_ENUM, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record == nullptr) return nullptr;
    OwnedNode& node = *ownerOf(record);
    const auto n = static_cast<std::size_t>(entryCount);
    node.entryNameTexts.resize(n);
    node.entryFgNameTexts.resize(n);
    node.entryNames.assign(n, nullptr);
    node.entryFgNames.assign(n, nullptr);
    node.entryValues.assign(n, 0);
    record->value.enumeration.entryCount = entryCount;
    record->value.enumeration.entryNames = node.entryNames.data();
    record->value.enumeration.entryValues = node.entryValues.data();
    record->value.enumeration.entryFgNames = node.entryFgNames.data();
    return record;
}

ParameterNode* ParameterInfoTree::addInt32Node(ParameterNode* parent, const char* name, const char* fgName,
                                               std::int32_t min, std::int32_t max, std::int32_t inc,
                                               std::int32_t access, std::int32_t attribute,
                                               std::int32_t exported, const char* unit, std::int32_t id,
                                               std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_INT32, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.int32Value = {min, max, inc, 0, 0, 0, 0};
    return record;
}

ParameterNode* ParameterInfoTree::addSignedInt32Node(ParameterNode* parent, const char* name,
                                                     const char* fgName, std::int32_t min, std::int32_t max,
                                                     std::int32_t inc, std::int32_t access,
                                                     std::int32_t attribute, std::int32_t exported,
                                                     const char* unit, std::int32_t id, std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_SIGNED_INT32, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.int32Value = {min, max, inc, 0, 0, 0, 0};
    return record;
}

ParameterNode* ParameterInfoTree::addUInt64Node(ParameterNode* parent, const char* name, const char* fgName,
                                                std::uint64_t min, std::uint64_t max, std::uint64_t inc,
                                                std::int32_t access, std::int32_t attribute,
                                                std::int32_t exported, const char* unit, std::int32_t id,
                                                std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_UINT64, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.uint64Value = {min, max, inc, 0, 0};
    return record;
}

ParameterNode* ParameterInfoTree::addInt64Node(ParameterNode* parent, const char* name, const char* fgName,
                                               std::int64_t min, std::int64_t max, std::int64_t inc,
                                               std::int32_t access, std::int32_t attribute,
                                               std::int32_t exported, const char* unit, std::int32_t id,
                                               std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_INT64, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.int64Value = {min, max, inc, 0, 0};
    return record;
}

ParameterNode* ParameterInfoTree::addDoubleNode(ParameterNode* parent, const char* name, const char* fgName,
                                                double min, double max, double inc, std::int32_t access,
                                                std::int32_t attribute, std::int32_t exported,
                                                const char* unit, std::int32_t id, std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_DOUBLE, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.doubleValue = {min, max, inc, 0, 0};
    return record;
}

ParameterNode* ParameterInfoTree::addStringNode(ParameterNode* parent, const char* name, const char* fgName,
                                                const char* text, std::int32_t access, std::int32_t attribute,
                                                std::int32_t exported, const char* unit, std::int32_t id,
                                                std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_STRING, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.string.text = ownerOf(record)->text.assign(text);
    return record;
}

ParameterNode* ParameterInfoTree::addInt32ArrayNode(ParameterNode* parent, const char* name,
                                                    const char* fgName, std::int32_t count, std::int32_t min,
                                                    std::int32_t max, std::int32_t /*inc*/,
                                                    std::int32_t access, std::int32_t attribute,
                                                    std::int32_t exported, const char* unit, std::int32_t id,
                                                    std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_INT32_ARRAY, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.int32Array = {min, max, count, 0, min, 0, 0, 0};
    return record;
}

ParameterNode* ParameterInfoTree::addDoubleArrayNode(ParameterNode* parent, const char* name,
                                                     const char* fgName, std::int32_t count, double min,
                                                     double max, double /*inc*/, std::int32_t access,
                                                     std::int32_t attribute, std::int32_t exported,
                                                     const char* unit, std::int32_t id, std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_DOUBLE_ARRAY, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record != nullptr) record->value.doubleArray = {min, max, count, 0, min, 0};
    return record;
}

std::int32_t ParameterInfoTree::setEnumEntry(ParameterNode* node, std::int32_t index, const char* displayName,
                                             std::int32_t value, const char* fgName) {
    OwnedNode* owner = node == nullptr ? nullptr : ownerOf(node);
    if (owner == nullptr || displayName == nullptr || node->kind != PARAMETER_NODE_ENUM || index < 0 ||
        index >= node->value.enumeration.entryCount)
        return FG_ERR_INVALID_PARAMETER;
    const auto i = static_cast<std::size_t>(index);
    owner->entryNames[i] = nullptr;
    owner->entryFgNames[i] = nullptr;
    owner->entryNameTexts[i] = OwnedText{};
    owner->entryFgNameTexts[i] = OwnedText{};
    try {
        owner->entryNames[i] = owner->entryNameTexts[i].assign(displayName);
    } catch (const std::bad_alloc&) {
        owner->entryNameTexts[i] = OwnedText{};
        return FG_ERR_BUFFER_TOO_SMALL;
    }
    owner->entryValues[i] = value;
    owner->entryFgNames[i] = owner->entryFgNameTexts[i].assign(fgName);
    return FG_OK;
}

}  // namespace tarv::framework
