/*
 * Builds per-port trees of parameter description records, made of categories and typed value
 * nodes. All storage comes from fixed 16 KiB blocks: records are placement-constructed in record
 * blocks, while child arrays, enum arrays and copied strings go into each port's Arena. Blocks
 * come from a process-wide pool holding up to 64 spares and go back there when released, or to the
 * heap once the pool is destroyed. Callers hold plain ParameterNode pointers. ownerOf maps such a
 * pointer back to its OwnedNode by address, so only records made by this tree are accepted as
 * parents. Nothing is freed per node.
 */
#include <tarv/abi/errors.h>
#include <tarv/framework/parameter_info_tree.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

namespace tarv::framework {

namespace {

// Every block has this size; a tree frees into a pool of at most kPooledBlocks for the next trees.
constexpr std::size_t kBlockSize = 16 * 1024;
constexpr std::size_t kPooledBlocks = 64;
constexpr std::int32_t kFirstChildCapacity = 4;

// Spare blocks shared by every tree in the process. take prefers a pooled block, and give keeps a
// returned block unless 64 are already pooled.
class BlockPool {
  public:
    // Marks the pool gone before freeing its blocks, so BlockReturn and takeBlock stop using it
    // during static destruction.
    ~BlockPool() {
        gone() = true;
        for (unsigned char* block : free_) delete[] block;
    }
    // Set for good once the pool is destroyed (at unload): blocks freed later go straight to the heap.
    static bool& gone() {
        static bool destroyed = false;
        return destroyed;
    }
    unsigned char* take() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!free_.empty()) {
                unsigned char* block = free_.back();
                free_.pop_back();
                return block;
            }
        }
        // The heap allocation runs outside the lock, so a miss does not hold up other threads.
        return new unsigned char[kBlockSize];
    }
    void give(unsigned char* block) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (free_.size() < kPooledBlocks) {
                free_.push_back(block);
                return;
            }
        }
        // Past the cap, the block goes back to the heap, also outside the lock.
        delete[] block;
    }

  private:
    std::mutex mutex_;
    std::vector<unsigned char*> free_;
};

// Built on first use. As a function-local static it is destroyed during static destruction, after
// which gone() returns true.
BlockPool& blockPool() {
    static BlockPool pool;
    return pool;
}

// Valid ports are 0 to kPortCount - 1. Every public entry checks this before indexing ports_.
bool validPort(int port) {
    return port >= 0 && port < ParameterInfoTree::kPortCount;
}

}  // namespace

// The record and what the tree keeps of it apart from the record, which callers may change: the port
// whose storage holds its arrays, its children array and its enumeration arrays.
struct ParameterInfoTree::OwnedNode {
    // Must stay the first member, because ownerOf relies on a record's address equalling its
    // OwnedNode's.
    ParameterNode record{};
    // Copied from the port given at creation. storageOf reads this field rather than record.port,
    // which callers may overwrite.
    int port = 0;
    std::int32_t childCount = 0;
    // childCapacity is the length of the children array, of which childCount slots are used.
    std::int32_t childCapacity = 0;
    ParameterNode** children = nullptr;
    // entryCount sizes all three entry arrays, which are null when it is 0.
    std::int32_t entryCount = 0;
    const char** entryNames = nullptr;
    const char** entryFgNames = nullptr;
    std::int32_t* entryValues = nullptr;
};

// Deleter of every Block: the block goes back to the pool while the pool exists, otherwise
// straight to the heap.
void ParameterInfoTree::BlockReturn::operator()(unsigned char* block) const {
    if (BlockPool::gone())
        delete[] block;
    else
        blockPool().give(block);
}

ParameterInfoTree::Block ParameterInfoTree::takeBlock() {
    if (BlockPool::gone()) return Block(new unsigned char[kBlockSize]);
    return Block(blockPool().take());
}

// Bump allocation in the current block; alignment must be nonzero. For example, with next_ % 8 ==
// 3 and alignment 8, padding is (8 - 3) % 8 = 5: the result starts 5 bytes on, and left_ falls by
// 5 + size. An already aligned next_ gives (8 - 0) % 8 = 0.
void* ParameterInfoTree::Arena::allocate(std::size_t size, std::size_t alignment) {
    const auto padding = [&] {
        return (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
    };
    // A fresh block is taken when there is none yet or when the request plus its padding does not
    // fit. The unused tail of the old block is left behind.
    if (next_ == nullptr || padding() + size > left_) {
        if (size + alignment > kBlockSize) {
            // A block of its own; the current block stays in use. new[] aligns for every fundamental type.
            large_.push_back(std::unique_ptr<unsigned char[]>(new unsigned char[size]));
            return large_.back().get();
        }
        // Reserving first means a failed growth throws before any block is taken, and the
        // push_back that follows cannot reallocate.
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(takeBlock());
        next_ = blocks_.back().get();
        left_ = kBlockSize;
    }
    unsigned char* at = next_ + padding();
    left_ -= static_cast<std::size_t>(at - next_) + size;
    next_ = at + size;
    return at;
}

// The copy includes the terminator, so "ab" takes 3 bytes at alignment 1. A null text stays null.
const char* ParameterInfoTree::Arena::copy(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    return static_cast<const char*>(std::memcpy(allocate(size, 1), text, size));
}

ParameterInfoTree::ParameterInfoTree() = default;
ParameterInfoTree::~ParameterInfoTree() = default;

// Returns the newest top-level category, which heads a list linked through next and previous. Null
// for an empty or out-of-range port.
ParameterNode* ParameterInfoTree::getRoot(int port) const {
    return validPort(port) ? ports_[port].head : nullptr;
}

std::size_t ParameterInfoTree::nodeCount(int port) const {
    return validPort(port) ? ports_[port].count : 0;
}

// Searches every port's record blocks in turn. An address inside a block's used records but not at
// a record's start, such as a pointer into a record's fields, gives null. Any pointer this tree
// did not hand out also gives null.
ParameterInfoTree::OwnedNode* ParameterInfoTree::ownerOf(const ParameterNode* node) const {
    static_assert(offsetof(OwnedNode, record) == 0, "a record's address is its owner's");
    const auto address = reinterpret_cast<std::uintptr_t>(node);
    for (const Port& port : ports_) {
        for (const RecordBlock& block : port.records) {
            const auto first = reinterpret_cast<std::uintptr_t>(block.nodes());
            if (address < first || address - first >= block.used * sizeof(OwnedNode)) continue;
            const std::uintptr_t offset = address - first;
            if (offset % sizeof(OwnedNode) != 0) return nullptr;
            return block.nodes() + offset / sizeof(OwnedNode);
        }
    }
    return nullptr;
}

// Callers pass only records from ownerOf or makeRecord, whose port was checked on creation.
ParameterInfoTree::Arena& ParameterInfoTree::storageOf(const OwnedNode& node) {
    return ports_[static_cast<std::size_t>(node.port)].storage;
}

// With borrowTexts_ set, the caller's pointer is kept as is, so the caller's text must outlive the
// tree.
const char* ParameterInfoTree::keepText(Arena& storage, const char* text) {
    return borrowTexts_ ? text : storage.copy(text);
}

// Appends to the port's last record block and takes a new block once kBlockSize /
// sizeof(OwnedNode) records are used. Blocks never move, so record addresses stay valid for the
// tree's life.
ParameterInfoTree::OwnedNode& ParameterInfoTree::makeRecord(int port, ParameterNodeKind kind) {
    static_assert(std::is_trivially_destructible<OwnedNode>::value, "records are dropped with their block");
    constexpr std::size_t kRecordsPerBlock = kBlockSize / sizeof(OwnedNode);
    Port& p = ports_[port];
    if (p.records.empty() || p.records.back().used == kRecordsPerBlock) {
        p.records.reserve(p.records.size() + 1);
        p.records.push_back(RecordBlock{takeBlock(), 0});
    }
    RecordBlock& block = p.records.back();
    // Value-initialisation zeroes every field, so depth, links, texts and the value union start at
    // zero or null.
    OwnedNode& node = *new (block.nodes() + block.used) OwnedNode();
    ++block.used;
    ++p.count;
    node.port = port;
    node.record.kind = kind;
    node.record.port = port;
    return node;
}

// Grows the children array to 4, then 8, 16 and so on, copying into a fresh arena allocation; the
// old array stays in the arena. The parent record's category fields are refreshed after every
// link, so they always show the current array and count.
void ParameterInfoTree::linkBelow(OwnedNode& parent, ParameterNode* child) {
    if (parent.childCount == parent.childCapacity) {
        const std::int32_t capacity =
            parent.childCapacity == 0 ? kFirstChildCapacity : parent.childCapacity * 2;
        auto** children = static_cast<ParameterNode**>(storageOf(parent).allocate(
            sizeof(ParameterNode*) * static_cast<std::size_t>(capacity), alignof(ParameterNode*)));
        if (parent.childCount > 0)
            std::memcpy(children, parent.children,
                        sizeof(ParameterNode*) * static_cast<std::size_t>(parent.childCount));
        parent.children = children;
        parent.childCapacity = capacity;
    }
    parent.children[parent.childCount++] = child;
    ParameterNode& record = parent.record;
    // nextChildIndex only grows, so indexInParent gives the order in which children were linked.
    child->indexInParent = record.value.category.nextChildIndex++;
    record.value.category.childCount = parent.childCount;
    record.value.category.children = parent.children;
}

// With a null parent, the category becomes top-level on the given port; otherwise the parent must
// be a category record of this tree. The port argument decides where the new record and its name
// are stored, even when it differs from the parent's port.
ParameterNode* ParameterInfoTree::addCategory(int port, ParameterNode* parent, const char* name) {
    if (!validPort(port) || name == nullptr) return nullptr;
    OwnedNode* parentOwner = nullptr;
    if (parent != nullptr) {
        parentOwner = ownerOf(parent);
        // The record is made all the same and stays in the store; the parent is left unchanged.
        if (parentOwner == nullptr || parent->kind != PARAMETER_NODE_CATEGORY) {
            makeRecord(port, PARAMETER_NODE_CATEGORY);
            return nullptr;
        }
    }
    OwnedNode& node = makeRecord(port, PARAMETER_NODE_CATEGORY);
    ParameterNode& record = node.record;
    record.name = keepText(ports_[port].storage, name);
    // Top-level categories are pushed in front, so the port's head is always the latest one added.
    if (parentOwner == nullptr) {
        Port& p = ports_[port];
        record.next = p.head;
        if (p.head != nullptr) p.head->previous = &record;
        p.head = &record;
        return &record;
    }
    // Top-level categories keep depth 0; each child is one deeper than its parent.
    record.depth = parent->depth + 1;
    record.parentName = keepText(ports_[port].storage, parent->name);
    linkBelow(*parentOwner, &record);
    return &record;
}

// Shared start of every value node. Parent, name and fgName are required, so value nodes are never
// top-level. A null unit stays null. The caller fills the typed part of the value.
ParameterNode* ParameterInfoTree::makeValueNode(ParameterNodeKind kind, ParameterNode* parent,
                                                const Common& common) {
    if (parent == nullptr || !validPort(common.port) || common.name == nullptr || common.fgName == nullptr)
        return nullptr;
    OwnedNode* parentOwner = ownerOf(parent);
    if (parentOwner == nullptr || parent->kind != PARAMETER_NODE_CATEGORY) return nullptr;
    OwnedNode& node = makeRecord(common.port, kind);
    Arena& storage = storageOf(node);
    ParameterNode& record = node.record;
    record.name = keepText(storage, common.name);
    record.fgName = keepText(storage, common.fgName);
    record.unit = keepText(storage, common.unit);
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
    // A negative count is refused before any record is made. A count of 0 makes a node whose entry
    // arrays are null.
    if (entryCount < 0) return nullptr;
    ParameterNode* record = makeValueNode(PARAMETER_NODE_ENUM, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    if (record == nullptr) return nullptr;
    // Cannot be null, since the record was just made by this tree.
    OwnedNode& node = *ownerOf(record);
    if (entryCount > 0) {
        Arena& storage = storageOf(node);
        const auto n = static_cast<std::size_t>(entryCount);
        // Each entry's names start null and its value 0 until setEnumEntry fills them.
        const auto texts = [&] {
            auto** texts =
                static_cast<const char**>(storage.allocate(sizeof(const char*) * n, alignof(const char*)));
            std::fill(texts, texts + n, nullptr);
            return texts;
        };
        node.entryNames = texts();
        node.entryFgNames = texts();
        node.entryValues =
            static_cast<std::int32_t*>(storage.allocate(sizeof(std::int32_t) * n, alignof(std::int32_t)));
        std::fill(node.entryValues, node.entryValues + n, 0);
    }
    node.entryCount = entryCount;
    record->value.enumeration.entryCount = entryCount;
    record->value.enumeration.entryNames = node.entryNames;
    record->value.enumeration.entryValues = node.entryValues;
    record->value.enumeration.entryFgNames = node.entryFgNames;
    return record;
}

ParameterNode* ParameterInfoTree::addInt32Node(ParameterNode* parent, const char* name, const char* fgName,
                                               std::int32_t min, std::int32_t max, std::int32_t inc,
                                               std::int32_t access, std::int32_t attribute,
                                               std::int32_t exported, const char* unit, std::int32_t id,
                                               std::int32_t port) {
    ParameterNode* record = makeValueNode(PARAMETER_NODE_INT32, parent,
                                          {name, fgName, access, attribute, exported, unit, id, port});
    // Only the first three fields come from the arguments; the rest start at 0.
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
    // The text follows the same copy-or-borrow rule as the names, and a null text stays null.
    if (record != nullptr) record->value.string.text = keepText(storageOf(*ownerOf(record)), text);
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

// The node must be an enum record of this tree, and index must lie in 0 to entryCount - 1. Setting
// an entry again leaves the earlier copies in storage.
std::int32_t ParameterInfoTree::setEnumEntry(ParameterNode* node, std::int32_t index, const char* displayName,
                                             std::int32_t value, const char* fgName) {
    OwnedNode* owner = node == nullptr ? nullptr : ownerOf(node);
    if (owner == nullptr || displayName == nullptr || node->kind != PARAMETER_NODE_ENUM || index < 0 ||
        index >= owner->entryCount)
        return FG_ERR_INVALID_PARAMETER;
    const auto i = static_cast<std::size_t>(index);
    Arena& storage = storageOf(*owner);
    // Both texts are cleared first, so if copying displayName throws, the entry shows null names
    // and the call returns FG_ERR_BUFFER_TOO_SMALL.
    owner->entryNames[i] = nullptr;
    owner->entryFgNames[i] = nullptr;
    try {
        owner->entryNames[i] = keepText(storage, displayName);
    } catch (const std::bad_alloc&) {
        return FG_ERR_BUFFER_TOO_SMALL;
    }
    owner->entryValues[i] = value;
    // fgName may be null, and then the entry's fgName stays null.
    owner->entryFgNames[i] = keepText(storage, fgName);
    return FG_OK;
}

}  // namespace tarv::framework
