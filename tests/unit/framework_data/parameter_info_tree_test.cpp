/*
 * Tests the tree that holds each port's parameter descriptions: categories as roots or under a
 * parent category, typed value nodes whose limits fill a value area laid out by kind, and
 * enumeration entries set after their node is made. A port's roots form a doubly linked list with
 * the newest at the head, while a category's children sit in an array in its value area, each
 * child knowing its slot. Texts are copied into storage the tree owns unless a BorrowedTexts scope
 * is open, in which case the caller's pointers are kept. Builders return nullptr for a missing,
 * non-category or foreign parent and for a refused port, and change nothing then.
 */
#include <tarv/abi/errors.h>
#include <tarv/framework/parameter_info_tree.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using tarv::framework::ParameterInfoTree;

// Catches a root list kept oldest first or with broken back links.
TEST(ParameterInfoTree, RootsAreListedNewestFirst) {
    ParameterInfoTree tree;
    ParameterNode* a = tree.addCategory(0, nullptr, "A");
    ParameterNode* b = tree.addCategory(0, nullptr, "B");
    ParameterNode* c = tree.addCategory(0, nullptr, "C");
    // Each new root goes in front: after A, B, C the head is C, next walks C, B, A, and previous
    // points back toward the head.
    EXPECT_EQ(tree.getRoot(0), c);
    EXPECT_EQ(c->next, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->previous, b);
    EXPECT_EQ(b->previous, c);
    EXPECT_EQ(c->previous, nullptr);
    EXPECT_EQ(c->depth, 0);
    // A port with no roots yet, and the ports 4 and -1, all answer nullptr.
    EXPECT_EQ(tree.getRoot(1), nullptr);
    EXPECT_EQ(tree.getRoot(4), nullptr);
    EXPECT_EQ(tree.getRoot(-1), nullptr);
}

// Catches children arrays that lose entries when they grow, records that move (dangling map pointers),
// and wrong depth, parentName or indexInParent.
TEST(ParameterInfoTree, ChildrenKeepOrderAndRecordsNeverMove) {
    ParameterInfoTree tree;
    ParameterNode* roi = tree.addCategory(1, nullptr, "ROI");
    ParameterNode* sub = tree.addCategory(1, roi, "Sub");
    // The last two arguments are the id (100) and the port (1); min 16, max 16384 and inc 16 come
    // first.
    ParameterNode* first =
        tree.addInt32Node(roi, "Width", "FG_WIDTH", 16, 16384, 16, 3, 1, 1, nullptr, 100, 1);
    // A bytewise copy, compared later against the record at the same address once Sub's children
    // array has grown through 200 additions.
    const ParameterNode snapshot = *first;
    ParameterNode* many[200];
    for (int i = 0; i < 200; ++i) {
        const std::string name = "N" + std::to_string(i);
        many[i] = tree.addInt32Node(sub, name.c_str(), name.c_str(), 0, i, 1, 3, 1, 1, "px", i, 1);
    }
    EXPECT_EQ(std::memcmp(first, &snapshot, sizeof snapshot), 0) << "an earlier record changed or moved";
    // Sub was added before Width, so it holds slot 0 and Width slot 1; nextChildIndex is the next
    // free slot, 2 here.
    EXPECT_EQ(roi->value.category.childCount, 2);
    EXPECT_EQ(roi->value.category.nextChildIndex, 2);
    EXPECT_EQ(roi->value.category.children[0], sub);
    EXPECT_EQ(roi->value.category.children[1], first);
    EXPECT_EQ(sub->depth, 1);
    EXPECT_STREQ(sub->parentName, "ROI");
    EXPECT_EQ(sub->port, 1);
    EXPECT_EQ(first->indexInParent, 1);
    ASSERT_EQ(sub->value.category.childCount, 200);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(sub->value.category.children[i], many[i]);
        EXPECT_EQ(many[i]->indexInParent, i);
        EXPECT_EQ(many[i]->value.int32Value.max, i);
        EXPECT_STREQ(many[i]->fgName, ("N" + std::to_string(i)).c_str());
    }
    // 203 is ROI, Sub, Width and the 200 nodes; port 0 was never used and counts nothing.
    EXPECT_EQ(tree.nodeCount(1), 203u);
    EXPECT_EQ(tree.nodeCount(0), 0u);
}

// Catches borrowed texts copied all the same, a borrowing scope that outlasts its guard (later texts from
// a caller's buffer left dangling), and a copying scope inside a borrowing one that does not copy.
TEST(ParameterInfoTree, BorrowedTextsAreKeptByPointerOnlyInTheirScope) {
    // Static arrays outlive the tree, so pointers borrowed from them stay valid; the checks below
    // compare pointers, so equality means no copy was made.
    static const char kName[] = "Width";
    static const char kFgName[] = "FG_WIDTH";
    static const char kUnit[] = "px";
    static const char kEntry[] = "On";
    ParameterInfoTree tree;
    ParameterNode* cat = tree.addCategory(0, nullptr, "Cat");
    // 16 bytes hold the longest text written into it, "Changed" and its terminator.
    char buffer[16];
    ParameterNode* copied = nullptr;
    {
        // While this guard lives, builders and setEnumEntry keep the caller's pointers instead of
        // copying.
        const ParameterInfoTree::BorrowedTexts borrowed(tree);
        ParameterNode* width = tree.addInt32Node(cat, kName, kFgName, 0, 1, 1, 3, 1, 1, kUnit, 100, 0);
        EXPECT_EQ(width->name, kName);
        EXPECT_EQ(width->fgName, kFgName);
        EXPECT_EQ(width->unit, kUnit);
        ParameterNode* mode = tree.addEnumNode(cat, kName, kFgName, 1, 3, 1, 1, nullptr, 101, 0);
        ASSERT_EQ(tree.setEnumEntry(mode, 0, kEntry, 1, kFgName), FG_OK);
        EXPECT_EQ(mode->value.enumeration.entryNames[0], kEntry);
        EXPECT_EQ(mode->value.enumeration.entryFgNames[0], kFgName);
        {
            // A nested guard made with false copies again until it ends, even inside the borrowing
            // scope.
            const ParameterInfoTree::BorrowedTexts copying(tree, false);
            std::strcpy(buffer, "Inner");
            copied = tree.addInt32Node(cat, buffer, buffer, 0, 1, 1, 3, 1, 1, buffer, 102, 0);
        }
        // With the inner guard gone the outer one borrows again, so the category's name is kName's
        // own pointer.
        EXPECT_EQ(tree.addCategory(0, cat, kName)->name, kName);
    }
    // Both guards have ended, so "Outer" is copied; rewriting the buffer to "Changed" then shows
    // that both nodes kept their own text.
    std::strcpy(buffer, "Outer");
    ParameterNode* after = tree.addInt32Node(cat, buffer, buffer, 0, 1, 1, 3, 1, 1, buffer, 103, 0);
    std::strcpy(buffer, "Changed");
    EXPECT_STREQ(copied->name, "Inner");
    EXPECT_STREQ(copied->fgName, "Inner");
    EXPECT_STREQ(copied->unit, "Inner");
    EXPECT_STREQ(after->name, "Outer");
    EXPECT_STREQ(after->fgName, "Outer");
    EXPECT_STREQ(after->unit, "Outer");
}

// Catches builders that store limits in the wrong words of the value area or keep the caller's texts
// instead of copies.
TEST(ParameterInfoTree, BuildersFillTheValueAreaByKind) {
    ParameterInfoTree tree;
    ParameterNode* cat = tree.addCategory(0, nullptr, "Cat");
    // Writable arrays, so overwriting them after the call shows whether the node kept a copy or
    // the caller's buffer.
    char name[] = "Lut";
    char fileName[] = "*.lut";
    ParameterNode* s = tree.addStringNode(cat, name, "FG_LUT_CUSTOM_FILE", fileName, 3, 2, 1, "", 300000, 0);
    std::strcpy(name, "XXX");
    std::strcpy(fileName, "YYYYY");
    EXPECT_STREQ(s->name, "Lut");
    EXPECT_STREQ(s->value.string.text, "*.lut");
    // An empty unit is kept as an empty text, while a nullptr unit stays nullptr, as the array
    // node below shows.
    EXPECT_STREQ(s->unit, "") << "an empty unit is copied, not dropped";
    EXPECT_EQ(s->kind, PARAMETER_NODE_STRING);
    EXPECT_EQ(s->attribute, 2);
    // A nullptr default text is stored as nullptr rather than as an empty copy.
    EXPECT_EQ(tree.addStringNode(cat, "n", "FG_N", nullptr, 3, 1, 1, nullptr, 1, 0)->value.string.text,
              nullptr);

    // The count comes before the limits here: 256 entries from 0 to 255 with step 1; minCopy
    // repeats min and zero52 stays 0.
    ParameterNode* ia =
        tree.addInt32ArrayNode(cat, "Values", "FG_LUT_VALUE", 256, 0, 255, 1, 3, 1, 1, nullptr, 9, 0);
    EXPECT_EQ(ia->kind, PARAMETER_NODE_INT32_ARRAY);
    EXPECT_EQ(ia->value.int32Array.min, 0);
    EXPECT_EQ(ia->value.int32Array.max, 255);
    EXPECT_EQ(ia->value.int32Array.count, 256);
    EXPECT_EQ(ia->value.int32Array.zero52, 0);
    EXPECT_EQ(ia->value.int32Array.minCopy, 0);
    EXPECT_EQ(ia->unit, nullptr);

    // The double array keeps the same order of count, min, max and step, and minCopy again repeats
    // min, -100000.0.
    ParameterNode* da =
        tree.addDoubleArrayNode(cat, "D", "FG_D", 4, -100000.0, 100000.0, 0.5, 3, 1, 1, nullptr, 10, 0);
    EXPECT_EQ(da->value.doubleArray.min, -100000.0);
    EXPECT_EQ(da->value.doubleArray.max, 100000.0);
    EXPECT_EQ(da->value.doubleArray.count, 4);
    EXPECT_EQ(da->value.doubleArray.minCopy, -100000.0);

    // The 64-bit limits are kept at full width: UINT64_MAX and INT64_MIN come back unchanged.
    ParameterNode* u64 = tree.addUInt64Node(cat, "U", "FG_U", 1, UINT64_MAX, 2, 1, 1, 1, nullptr, 11, 0);
    EXPECT_EQ(u64->kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(u64->value.uint64Value.max, UINT64_MAX);
    ParameterNode* i64 = tree.addInt64Node(cat, "I", "FG_I", INT64_MIN, -1, 3, 1, 1, 1, nullptr, 12, 0);
    EXPECT_EQ(i64->kind, PARAMETER_NODE_INT64);
    EXPECT_EQ(i64->value.int64Value.min, INT64_MIN);
    EXPECT_EQ(i64->value.int64Value.inc, 3);
    // addUInt32Node with a negative minimum yields the signed 32-bit kind and keeps -5;
    // addSignedInt32Node yields the same kind.
    ParameterNode* k11 = tree.addUInt32Node(cat, "K", "FG_K", -5, -1, 1, 1, 1, 1, nullptr, 13, 0);
    EXPECT_EQ(k11->kind, PARAMETER_NODE_SIGNED_INT32);
    EXPECT_EQ(k11->value.int32Value.min, -5);
    EXPECT_EQ(tree.addSignedInt32Node(cat, "K2", "FG_K2", 0, 1, 1, 1, 1, 1, nullptr, 14, 0)->kind,
              PARAMETER_NODE_SIGNED_INT32);
    // access 7, exported 0 and id 15 land in their own fields, and the unit's bytes are kept as
    // given; unlike Sub earlier, this value node leaves parentName nullptr.
    ParameterNode* d = tree.addDoubleNode(cat, "F", "FG_F", 0.048, 1.512, 0.001, 7, 1, 0, "\xB5s", 15, 0);
    EXPECT_EQ(d->value.doubleValue.inc, 0.001);
    EXPECT_EQ(d->exported, 0);
    EXPECT_EQ(d->access, 7);
    EXPECT_EQ(d->id, 15);
    EXPECT_STREQ(d->unit, "\xB5s");
    EXPECT_EQ(d->next, nullptr);
    EXPECT_EQ(d->parentName, nullptr);
}

// Catches builders that make or link nodes for a missing or non-category parent (a non-category parent
// would have its value area overwritten by a children array).
TEST(ParameterInfoTree, RefusesMissingAndNonCategoryParents) {
    ParameterInfoTree tree;
    ParameterNode* cat = tree.addCategory(2, nullptr, "Cat");
    // A nullptr parent is refused and nothing is counted: port 2 still holds only its category.
    EXPECT_EQ(tree.addInt32Node(nullptr, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 1, 2), nullptr);
    EXPECT_EQ(tree.nodeCount(2), 1u);
    ParameterNode* value = tree.addInt32Node(cat, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 1, 2);
    // The value node's bytes are saved so the refused calls below can be shown to leave its value
    // area untouched.
    const ParameterNode before = *value;
    EXPECT_EQ(tree.addCategory(2, value, "Below"), nullptr);
    EXPECT_EQ(tree.addInt32Node(value, "X", "FG_X", 0, 1, 1, 3, 1, 1, nullptr, 2, 2), nullptr);
    EXPECT_EQ(std::memcmp(value, &before, sizeof before), 0);
    // Port 7 is refused for a root.
    EXPECT_EQ(tree.addCategory(7, nullptr, "BadPort"), nullptr);
    // Asking for port 4 under a port-2 category gives nullptr, and Cat keeps its one child.
    EXPECT_EQ(tree.addInt32Node(cat, "W", "FG_W", 0, 1, 1, 3, 1, 1, nullptr, 1, 4), nullptr);
    EXPECT_EQ(cat->value.category.childCount, 1);
}

// Catches entries that are not copies, replacements that leak or keep stale FG names, and out-of-range
// indexes written past the arrays.
TEST(ParameterInfoTree, EnumerationEntriesAreOwnedAndReplaceable) {
    ParameterInfoTree tree;
    ParameterNode* cat = tree.addCategory(0, nullptr, "Cat");
    // Two entries are made up front, each with null names and value 0 until setEnumEntry fills it.
    ParameterNode* e = tree.addEnumNode(cat, "Alignment", "FG_BITALIGNMENT", 2, 7, 1, 1, nullptr, 4010, 0);
    ASSERT_EQ(e->value.enumeration.entryCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(e->value.enumeration.entryNames[i], nullptr);
        EXPECT_EQ(e->value.enumeration.entryFgNames[i], nullptr);
        EXPECT_EQ(e->value.enumeration.entryValues[i], 0);
    }
    std::string display = "Left Aligned";
    // The display text lives in a std::string that is overwritten right after, so the stored name
    // must be a copy.
    EXPECT_EQ(tree.setEnumEntry(e, 0, display.c_str(), 1, "FG_LEFT_ALIGNED"), FG_OK);
    display.assign("overwritten");
    EXPECT_STREQ(e->value.enumeration.entryNames[0], "Left Aligned");
    // Replacing an entry with a nullptr FG name clears the old FG name instead of keeping it.
    EXPECT_EQ(tree.setEnumEntry(e, 0, "Again", 5, nullptr), FG_OK);
    EXPECT_STREQ(e->value.enumeration.entryNames[0], "Again");
    EXPECT_EQ(e->value.enumeration.entryFgNames[0], nullptr);
    EXPECT_EQ(e->value.enumeration.entryValues[0], 5);
    EXPECT_EQ(tree.setEnumEntry(e, 1, "Right Aligned", 0, "FG_RIGHT_ALIGNED"), FG_OK);
    EXPECT_STREQ(e->value.enumeration.entryFgNames[1], "FG_RIGHT_ALIGNED");

    // With two entries, 2 is one past the end and -1 before the start; both are refused, as are a
    // non-enumeration node and a nullptr display name, and entry 1 keeps its earlier text.
    EXPECT_EQ(tree.setEnumEntry(e, 2, "Past", 9, nullptr), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(tree.setEnumEntry(e, -1, "Before", 9, nullptr), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(tree.setEnumEntry(cat, 0, "NotEnum", 9, nullptr), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(tree.setEnumEntry(e, 1, nullptr, 9, nullptr), FG_ERR_INVALID_PARAMETER);
    EXPECT_STREQ(e->value.enumeration.entryNames[1], "Right Aligned");

    // Zero entries are allowed; a count of -1 is refused with nullptr.
    ParameterNode* empty = tree.addEnumNode(cat, "None", "FG_NONE", 0, 3, 1, 1, nullptr, 1, 0);
    EXPECT_EQ(empty->value.enumeration.entryCount, 0);
    EXPECT_EQ(tree.addEnumNode(cat, "Neg", "FG_NEG", -1, 3, 1, 1, nullptr, 1, 0), nullptr);
}

// Catches a port's storage that loses or overwrites texts and arrays when it grows into further blocks or
// takes a text larger than a block, records of one port reaching into another's, and pointers that are not
// a record of the tree (a copy of a record, an address inside one) taken as parents.
TEST(ParameterInfoTree, StorageGrowsWithoutMovingOrLosingAnything) {
    ParameterInfoTree tree;
    ParameterNode* cat = tree.addCategory(3, nullptr, "Cat");
    // 200000 characters, stored before the 3000 further nodes so any overwrite of it would show.
    const std::string large(200000, 'L');
    ParameterNode* big = tree.addStringNode(cat, "Big", "FG_BIG", large.c_str(), 3, 1, 1, nullptr, 1, 3);
    std::vector<ParameterNode*> nodes;
    std::vector<ParameterNode*> enums;
    // Names grow by i % 97 dots (0 to 96), so texts of many sizes are stored; every 100th pass
    // adds an enumeration of 40 entries, 30 in all.
    for (int i = 0; i < 3000; ++i) {
        const std::string name =
            "Node " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), '.');
        nodes.push_back(
            tree.addDoubleNode(cat, name.c_str(), ("FG_" + name).c_str(), 0, i, 1, 3, 1, 1, "ms", i + 2, 3));
        if (i % 100 == 0) {
            ParameterNode* e = tree.addEnumNode(cat, "E", "FG_E", 40, 3, 1, 1, nullptr, 100000 + i, 3);
            for (int k = 0; k < 40; ++k)
                ASSERT_EQ(tree.setEnumEntry(e, k, ("entry " + std::to_string(k)).c_str(), k * i, "FG_ENTRY"),
                          FG_OK);
            enums.push_back(e);
        }
    }
    EXPECT_EQ(big->value.string.text, std::string(large)) << "the large text was overwritten";
    // 1 big string + 3000 doubles + 30 enumerations, in the order they were added.
    ASSERT_EQ(cat->value.category.childCount, 1 + 3000 + 30);
    for (int i = 0; i < 3000; ++i) {
        const std::string name =
            "Node " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), '.');
        ASSERT_STREQ(nodes[i]->name, name.c_str());
        ASSERT_STREQ(nodes[i]->fgName, ("FG_" + name).c_str());
        ASSERT_EQ(nodes[i]->value.doubleValue.max, i);
        ASSERT_EQ(nodes[i]->port, 3);
    }
    // Enumerations were appended in order, so a single forward walk finds each one's slot, which
    // must equal its indexInParent.
    std::size_t child = 0;
    for (ParameterNode* e : enums) {
        for (int k = 0; k < 40; ++k)
            ASSERT_STREQ(e->value.enumeration.entryNames[k], ("entry " + std::to_string(k)).c_str());
        while (cat->value.category.children[child] != e) ++child;
        EXPECT_EQ(e->indexInParent, static_cast<std::int32_t>(child));
    }
    // The count includes Cat itself: 1 + 1 + 3000 + 30 = 3032.
    EXPECT_EQ(tree.nodeCount(3), 1u + 1 + 3000 + 30);
    EXPECT_EQ(tree.nodeCount(0), 0u);

    // A stack copy of Cat and an address 8 bytes inside it are not records of the tree, so both
    // are refused as parents, and setEnumEntry refuses the copy.
    ParameterNode copy = *cat;
    EXPECT_EQ(tree.addInt32Node(&copy, "X", "FG_X", 0, 1, 1, 3, 1, 1, nullptr, 5, 3), nullptr);
    auto* inside = reinterpret_cast<ParameterNode*>(reinterpret_cast<unsigned char*>(cat) + 8);
    EXPECT_EQ(tree.addCategory(3, inside, "Inside"), nullptr);
    EXPECT_EQ(tree.setEnumEntry(&copy, 0, "x", 0, nullptr), FG_ERR_INVALID_PARAMETER);
    // A category on port 0 still takes a child on its own port.
    ParameterNode* other = tree.addCategory(0, nullptr, "Other");
    EXPECT_NE(tree.addInt32Node(other, "Y", "FG_Y", 0, 1, 1, 3, 1, 1, nullptr, 6, 0), nullptr);
    EXPECT_EQ(cat->value.category.childCount, 1 + 3000 + 30);
}

// Catches records or arrays of a later tree that keep what an earlier, destroyed tree left in the storage
// it hands on: every field a builder does not set starts at zero, every enumeration entry empty.
TEST(ParameterInfoTree, ATreeMadeAfterAnotherStartsClean) {
    // The second round's tree is made after the first is destroyed, so it may receive storage the
    // first one used.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ParameterInfoTree tree;
        ParameterNode* root = tree.addCategory(0, nullptr, "Root");
        ParameterNode* sub = tree.addCategory(0, root, "Sub");
        EXPECT_EQ(sub->value.category.childCount, 0);
        EXPECT_EQ(sub->value.category.children, nullptr);
        EXPECT_EQ(root->next, nullptr);
        EXPECT_EQ(root->parentName, nullptr);
        EXPECT_EQ(root->fgName, nullptr);
        for (int i = 0; i < 400; ++i) {
            ParameterNode* e = tree.addEnumNode(sub, "E", "FG_E", 3, 7, 1, 1, nullptr, i, 0);
            ASSERT_EQ(e->unit, nullptr);
            ASSERT_EQ(e->next, nullptr);
            ASSERT_EQ(e->value.enumeration.unused64, 0);
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(e->value.enumeration.entryNames[k], nullptr);
                ASSERT_EQ(e->value.enumeration.entryFgNames[k], nullptr);
                ASSERT_EQ(e->value.enumeration.entryValues[k], 0);
            }
            // Filled for the next round to find, were the storage handed on dirty.
            for (int k = 0; k < 3; ++k) ASSERT_EQ(tree.setEnumEntry(e, k, "entry", 9, "FG_ENTRY"), FG_OK);
            // unused64 and reserved124 are set by no builder, so they are dirtied directly for the
            // next round to catch.
            e->value.enumeration.unused64 = -1;
            e->reserved124 = 5;
        }
    }
}
