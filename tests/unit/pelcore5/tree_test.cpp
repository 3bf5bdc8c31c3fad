// The SDK's own parameter tree, walked the way the applets walk it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk_fixture.h"

namespace {

using TreeTest = SdkTest;

struct Walk {
    std::vector<const ParameterNode*> roots;
    std::vector<const ParameterNode*> categories;
    std::vector<const ParameterNode*> leaves;
};

// Depth-first through every root (roots reached by `next`), checking the links on the way.
Walk walk(const ParameterNode* head) {
    Walk w;
    const ParameterNode* newer = nullptr;
    for (const ParameterNode* root = head; root; root = root->next) {
        EXPECT_EQ(root->previous, newer);
        EXPECT_EQ(root->depth, 0);
        newer = root;
        w.roots.push_back(root);
        std::vector<const ParameterNode*> stack{root};
        while (!stack.empty()) {
            const ParameterNode* c = stack.back();
            stack.pop_back();
            w.categories.push_back(c);
            EXPECT_EQ(c->value.category.childCount, c->value.category.nextChildIndex);
            for (int32_t i = 0; i < c->value.category.childCount; ++i) {
                const ParameterNode* child = c->value.category.children[i];
                EXPECT_EQ(child->indexInParent, i);
                EXPECT_EQ(child->next, nullptr);
                if (child->kind == PARAMETER_NODE_CATEGORY) {
                    EXPECT_EQ(child->depth, c->depth + 1);
                    EXPECT_STREQ(child->parentName, c->name);
                    stack.push_back(child);
                } else {
                    w.leaves.push_back(child);
                }
            }
        }
    }
    return w;
}

// Catches a tree the registry and the direct-access builder cannot walk: missing kinds, roots not linked
// newest first, FG names that do not resolve to the node's id.
TEST_F(TreeTest, TreeHasEveryKindAndResolvableNames) {
    const ParameterNode* head = sdk.Fg_getParameterInfo(handle, 0);
    ASSERT_NE(head, nullptr);
    const Walk w = walk(head);
    ASSERT_GE(w.roots.size(), 2u);
    EXPECT_STREQ(w.roots.back()->name, "Process0");  // made first, so the oldest
    EXPECT_STREQ(w.roots.back()->fgName, "Device1_Process0");

    bool categoryWithout = false;
    for (const ParameterNode* c : w.categories) categoryWithout |= c->fgName == nullptr;
    EXPECT_TRUE(categoryWithout);

    std::map<int32_t, const ParameterNode*> byKind;
    for (const ParameterNode* leaf : w.leaves) {
        byKind[leaf->kind] = leaf;
        ASSERT_NE(leaf->fgName, nullptr);
        EXPECT_EQ(id(leaf->fgName), leaf->id) << leaf->fgName;
        EXPECT_EQ(leaf->port, 0);
    }
    EXPECT_EQ(w.leaves.size(), 17u);
    for (int32_t kind : {1, 3, 5, 6, 7, 8, 9, 11, 12}) EXPECT_TRUE(byKind.count(kind)) << "kind " << kind;

    const ParameterNode* enumeration = byKind.at(PARAMETER_NODE_ENUM);
    ASSERT_EQ(enumeration->value.enumeration.entryCount, 3);
    EXPECT_STREQ(enumeration->value.enumeration.entryNames[2], "Auto");
    EXPECT_EQ(enumeration->value.enumeration.entryValues[2], 2);
    EXPECT_STREQ(enumeration->value.enumeration.entryFgNames[0], "FG_OFF");
    EXPECT_EQ(enumeration->value.enumeration.entryFgNames[1], nullptr);

    const ParameterNode* signed32 = byKind.at(PARAMETER_NODE_SIGNED_INT32);
    EXPECT_EQ(signed32->value.int32Value.min, -32768);
    EXPECT_EQ(signed32->value.int32Value.max, 32767);
    EXPECT_STREQ(signed32->unit, "DN");
    EXPECT_EQ(byKind.at(PARAMETER_NODE_INT64)->value.int64Value.min, -(int64_t{1} << 47));
    EXPECT_EQ(byKind.at(PARAMETER_NODE_INT32_ARRAY)->value.int32Array.count, 16);
    EXPECT_EQ(byKind.at(PARAMETER_NODE_DOUBLE_ARRAY)->value.doubleArray.count, 4);
}

// Catches trees rebuilt per call (pointers an applet holds would dangle) or ports outside 0..3 answered.
TEST_F(TreeTest, TreeIsStablePerPort) {
    EXPECT_EQ(sdk.Fg_getParameterInfo(handle, 0), sdk.Fg_getParameterInfo(handle, 0));
    const ParameterNode* port3 = sdk.Fg_getParameterInfo(handle, 3);
    ASSERT_NE(port3, nullptr);
    EXPECT_EQ(port3->port, 3);
    EXPECT_EQ(sdk.Fg_getParameterInfo(handle, 4), nullptr);
    EXPECT_EQ(sdk.Fg_getParameterInfo(handle, -1), nullptr);
}

}  // namespace
