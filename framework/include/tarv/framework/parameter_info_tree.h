// The parameter-info tree: per camera port, a forest of categories holding typed parameter nodes in the
// fixed ParameterNode layout that the SDK reads directly. The tree owns every node and every text and
// array a node points to; records never move for the life of the tree, so the parameter map and the SDK
// may keep pointers to them. Each port keeps its records and its texts and arrays in a few large blocks
// that grow as the port is built and are all freed at once with the tree. Texts the builder is told
// outlive the tree (see BorrowedTexts) are kept by pointer instead of copied.
#pragma once

#include <tarv/abi/records.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarv::framework {

class ParameterInfoTree {
  public:
    static constexpr int kPortCount = 4;

    ParameterInfoTree();
    ~ParameterInfoTree();
    ParameterInfoTree(const ParameterInfoTree&) = delete;
    ParameterInfoTree& operator=(const ParameterInfoTree&) = delete;

    // Head of the port's root list (the root category made last), or null; null for a port outside 0..3.
    ParameterNode* getRoot(int port) const;
    // Number of records the port's store owns (nodes made, including refused category records).
    std::size_t nodeCount(int port) const;

    // A null parent makes a root category (it becomes the port's head). Null when the parent is not a
    // category or the port is outside 0..3.
    ParameterNode* addCategory(int port, ParameterNode* parent, const char* name);

    // Every other builder returns null, making nothing, when the parent is null or not a category, when
    // name or fgName is null, or when the port is outside 0..3. A null unit stays null.
    ParameterNode* addEnumNode(ParameterNode* parent, const char* name, const char* fgName,
                               std::int32_t entryCount, std::int32_t access, std::int32_t attribute,
                               std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
    // Kind 1: limits are 32-bit patterns that readers take as unsigned (4294967294 is passed as -2).
    ParameterNode* addInt32Node(ParameterNode* parent, const char* name, const char* fgName, std::int32_t min,
                                std::int32_t max, std::int32_t inc, std::int32_t access,
                                std::int32_t attribute, std::int32_t exported, const char* unit,
                                std::int32_t id, std::int32_t port);
    // Kind 11: limits that readers sign-extend. Known under two names; both build the same node.
    ParameterNode* addSignedInt32Node(ParameterNode* parent, const char* name, const char* fgName,
                                      std::int32_t min, std::int32_t max, std::int32_t inc,
                                      std::int32_t access, std::int32_t attribute, std::int32_t exported,
                                      const char* unit, std::int32_t id, std::int32_t port);
    ParameterNode* addUInt32Node(ParameterNode* parent, const char* name, const char* fgName,
                                 std::int32_t min, std::int32_t max, std::int32_t inc, std::int32_t access,
                                 std::int32_t attribute, std::int32_t exported, const char* unit,
                                 std::int32_t id, std::int32_t port) {
        return addSignedInt32Node(parent, name, fgName, min, max, inc, access, attribute, exported, unit, id,
                                  port);
    }
    // Kind 9.
    ParameterNode* addUInt64Node(ParameterNode* parent, const char* name, const char* fgName,
                                 std::uint64_t min, std::uint64_t max, std::uint64_t inc, std::int32_t access,
                                 std::int32_t attribute, std::int32_t exported, const char* unit,
                                 std::int32_t id, std::int32_t port);
    // Kind 12.
    ParameterNode* addInt64Node(ParameterNode* parent, const char* name, const char* fgName, std::int64_t min,
                                std::int64_t max, std::int64_t inc, std::int32_t access,
                                std::int32_t attribute, std::int32_t exported, const char* unit,
                                std::int32_t id, std::int32_t port);
    // Kind 6.
    ParameterNode* addDoubleNode(ParameterNode* parent, const char* name, const char* fgName, double min,
                                 double max, double inc, std::int32_t access, std::int32_t attribute,
                                 std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
    // Kind 5; text may be null.
    ParameterNode* addStringNode(ParameterNode* parent, const char* name, const char* fgName,
                                 const char* text, std::int32_t access, std::int32_t attribute,
                                 std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
    // Kind 7; inc is accepted and not stored.
    ParameterNode* addInt32ArrayNode(ParameterNode* parent, const char* name, const char* fgName,
                                     std::int32_t count, std::int32_t min, std::int32_t max, std::int32_t inc,
                                     std::int32_t access, std::int32_t attribute, std::int32_t exported,
                                     const char* unit, std::int32_t id, std::int32_t port);
    // Kind 8; inc is accepted and not stored.
    ParameterNode* addDoubleArrayNode(ParameterNode* parent, const char* name, const char* fgName,
                                      std::int32_t count, double min, double max, double inc,
                                      std::int32_t access, std::int32_t attribute, std::int32_t exported,
                                      const char* unit, std::int32_t id, std::int32_t port);

    // Fills or replaces entry `index` of an enumeration node made by this tree; fgName may be null.
    // 0; -500 when the display-name copy cannot be made (the entry is then left with null texts and its
    // old value); -2070 for a null display name, a node that is not an enumeration of this tree or an
    // index out of range.
    std::int32_t setEnumEntry(ParameterNode* node, std::int32_t index, const char* displayName,
                              std::int32_t value, const char* fgName);

    // While one lives (made with `borrow` true), the builders and setEnumEntry keep the texts they are
    // given by pointer: for constant texts that outlive the tree, such as an applet's static tables. One
    // made with `borrow` false makes them copy again for its scope. The setting in force before is put
    // back at the end of the scope.
    class BorrowedTexts {
      public:
        explicit BorrowedTexts(ParameterInfoTree& tree, bool borrow = true)
            : tree_(tree), before_(tree.borrowTexts_) {
            tree.borrowTexts_ = borrow;
        }
        ~BorrowedTexts() { tree_.borrowTexts_ = before_; }
        BorrowedTexts(const BorrowedTexts&) = delete;
        BorrowedTexts& operator=(const BorrowedTexts&) = delete;

      private:
        ParameterInfoTree& tree_;
        bool before_;
    };

  private:
    struct OwnedNode;
    struct Common {
        const char* name;
        const char* fgName;
        std::int32_t access, attribute, exported;
        const char* unit;
        std::int32_t id, port;
    };
    // A block of storage of the one standard size. Blocks a tree no longer needs are kept, up to a bound,
    // for the next tree made in the process, so that objects started and freed again do not go back to the
    // heap for them.
    struct BlockReturn {
        void operator()(unsigned char* block) const;
    };
    using Block = std::unique_ptr<unsigned char[], BlockReturn>;
    static Block takeBlock();

    // Storage handed out in order from standard blocks (a request larger than a block gets one of its own)
    // and freed together; nothing handed out ever moves.
    class Arena {
      public:
        void* allocate(std::size_t size, std::size_t alignment);
        const char* copy(const char* text);  // null stays null

      private:
        std::vector<Block> blocks_;
        std::vector<std::unique_ptr<unsigned char[]>> large_;
        unsigned char* next_ = nullptr;
        std::size_t left_ = 0;
    };
    // The records of a port, a standard block at a time; a record's position never changes.
    struct RecordBlock {
        Block block;
        std::size_t used = 0;
        OwnedNode* nodes() const { return reinterpret_cast<OwnedNode*>(block.get()); }
    };
    struct Port {
        ParameterNode* head = nullptr;
        std::vector<RecordBlock> records;  // in the order of making
        std::size_t count = 0;
        Arena storage;  // texts, children arrays and enumeration entries
    };

    OwnedNode* ownerOf(const ParameterNode* node) const;
    Arena& storageOf(const OwnedNode& node);
    const char* keepText(Arena& storage, const char* text);  // the copy, or the text while borrowing
    ParameterNode* makeValueNode(ParameterNodeKind kind, ParameterNode* parent, const Common& common);
    OwnedNode& makeRecord(int port, ParameterNodeKind kind);
    void linkBelow(OwnedNode& parent, ParameterNode* child);

    std::array<Port, kPortCount> ports_;
    bool borrowTexts_ = false;
};

}  // namespace tarv::framework
