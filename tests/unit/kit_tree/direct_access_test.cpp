/*
 * Tests two tree builders. buildDirectRegisterAccess turns a hardware applet's registers into one
 * parameter node each under a "Direct Register Access" root category. buildDirectQmAccess copies
 * the SDK tree's exported nodes under a "Direct QM Access" root. Each test builds into a fresh
 * ParameterInfoTree and port map on a chosen port, then reads both back through the tree_walk
 * helpers. registerMaximum's width-to-limit rule is checked first, on its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tarv/abi/zolbin.h"
#include "tarv/kit/direct_access_tree.h"
#include "tree_walk.h"

namespace {

using kit_tree_test::childNamed;
using kit_tree_test::childrenOf;
using kit_tree_test::rootsInOrder;
using tarv::framework::ParameterInfoTree;

// A hardware applet of the zolbin stand-in, loaded from memory for the test's scope.
class LoadedApplet {
  public:
    // Loading from the in-memory image may fail and leave applet_ null, so every test asserts
    // get() before building from it.
    explicit LoadedApplet(const std::string& image)
        : applet_(zolbin_load_memory(image.data(), image.size(), ZOLBIN_LOAD_FLAGS)) {}
    ~LoadedApplet() {
        // Only a loaded applet is released, so a failed load is never handed to zolbin_release.
        if (applet_ != nullptr) zolbin_release(applet_);
    }
    // Copies are deleted so that each loaded applet is released exactly once, by its single owner.
    LoadedApplet(const LoadedApplet&) = delete;
    LoadedApplet& operator=(const LoadedApplet&) = delete;
    HardwareApplet* get() const { return applet_; }

  private:
    HardwareApplet* applet_;
};

// Five registers on both sides of the 32-bit boundary. Widths 8 and 32 are expected as int32 nodes
// and 33 and 64 as uint64 nodes. The two ro registers check the read-only access value.
const char kImage[] =
    "hardware-applet 1\n"
    "register Eight id=11 width=8 access=rw\n"
    "register EightRo id=12 width=8 access=ro\n"
    "register ThirtyTwo id=13 width=32 access=rw\n"
    "register ThirtyThree id=14 width=33 access=rw\n"
    "register SixtyFour id=15 width=64 access=ro\n";

// Catches limits computed with an undefined or wrapping shift (32 bits in an int32 node, 64 bits and more).
TEST(DirectRegisterAccess, MaximumHasTheLowWidthBitsSet) {
    // Pairs of width and expected maximum, the low width bits set. For example, 33 gives 2^33-1 =
    // 0x1FFFFFFFF. Zero and negative widths give 0, and widths of 64 or more stay at all ones
    // rather than wrapping.
    const std::pair<std::int32_t, std::uint64_t> cases[] = {{-1, 0},
                                                            {0, 0},
                                                            {1, 1},
                                                            {8, 255},
                                                            {32, 0xFFFFFFFFu},
                                                            {33, 0x1FFFFFFFFu},
                                                            {63, 0x7FFFFFFFFFFFFFFFu},
                                                            {64, ~std::uint64_t{0}},
                                                            {65, ~std::uint64_t{0}},
                                                            {1000, ~std::uint64_t{0}}};
    // The width is streamed so a failure names the case that broke.
    for (const auto& [width, maximum] : cases) EXPECT_EQ(tarv::kit::registerMaximum(width), maximum) << width;
}

// Catches the wrong node kind by width, a maximum cut to the wrong field, access not following
// writability, names, ids or unit not as the registry and the GenApi writer expect.
TEST(DirectRegisterAccess, OneNodePerRegisterByWidth) {
    LoadedApplet applet(kImage);
    ASSERT_NE(applet.get(), nullptr);
    ParameterInfoTree tree;
    FgQmWrapper::PortParameterMap map;
    // Built on port 2, so roots are read on port 2 and every node's port field must be 2.
    tarv::kit::buildDirectRegisterAccess(tree, map, applet.get(), 2);
    const std::vector<const ParameterNode*> roots = rootsInOrder(tree, 2);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_STREQ(roots[0]->name, "Direct Register Access");
    ASSERT_EQ(childrenOf(roots[0]).size(), 5u);
    ASSERT_EQ(map.size(), 5u);

    // Map keys are the register id plus 1000000, so register id 11 is found at 1000011.
    const ParameterNode* eight = map.at(1000011);
    EXPECT_EQ(eight->kind, PARAMETER_NODE_INT32);
    EXPECT_STREQ(eight->name, "Eight (8)");
    EXPECT_STREQ(eight->fgName, "DRA_Eight");
    EXPECT_EQ(eight->value.int32Value.min, 0);
    // Width 8 gives 2^8-1 = 255, with the minimum at 0 and step 1.
    EXPECT_EQ(eight->value.int32Value.max, 255);
    EXPECT_EQ(eight->value.int32Value.inc, 1);
    // A read-write register is expected to give access 7, and a read-only one 1 (checked on id 12
    // and id 15).
    EXPECT_EQ(eight->access, 7);
    EXPECT_EQ(eight->attribute, 1);
    EXPECT_EQ(eight->exported, 1);
    EXPECT_EQ(eight->unit, nullptr);
    EXPECT_EQ(eight->port, 2);
    EXPECT_EQ(map.at(1000012)->access, 1);

    const ParameterNode* thirtyTwo = map.at(1000013);
    EXPECT_EQ(thirtyTwo->kind, PARAMETER_NODE_INT32);
    // 0xFFFFFFFF stored in the signed int32 field reads as -1, so it is cast back to unsigned to
    // compare the bit pattern.
    EXPECT_EQ(static_cast<std::uint32_t>(thirtyTwo->value.int32Value.max), 0xFFFFFFFFu);
    const ParameterNode* thirtyThree = map.at(1000014);
    // 33 bits no longer fit an int32 node, so this register is expected as a uint64 node.
    EXPECT_EQ(thirtyThree->kind, PARAMETER_NODE_UINT64);
    EXPECT_STREQ(thirtyThree->name, "ThirtyThree (33)");
    EXPECT_EQ(thirtyThree->value.uint64Value.max, 0x1FFFFFFFFu);
    EXPECT_EQ(thirtyThree->value.uint64Value.inc, 1u);
    const ParameterNode* sixtyFour = map.at(1000015);
    EXPECT_EQ(sixtyFour->kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(sixtyFour->value.uint64Value.max, ~std::uint64_t{0});
    EXPECT_EQ(sixtyFour->access, 1);
}

// Catches a hardware applet without registers producing nodes or no category at all.
TEST(DirectRegisterAccess, NoRegistersLeaveAnEmptyCategory) {
    // An image with only its header line, so the applet has no registers at all.
    LoadedApplet applet("hardware-applet 1\n");
    ASSERT_NE(applet.get(), nullptr);
    ParameterInfoTree tree;
    FgQmWrapper::PortParameterMap map;
    tarv::kit::buildDirectRegisterAccess(tree, map, applet.get(), 0);
    // The root category is still expected, only empty, and no map entries are made.
    ASSERT_EQ(rootsInOrder(tree, 0).size(), 1u);
    EXPECT_TRUE(childrenOf(rootsInOrder(tree, 0)[0]).empty());
    EXPECT_TRUE(map.empty());
}

// The SDK's own tree (port 0): "Process0/Camera" with an int32, a double and an array node, and a later
// root "Process1" with an enumeration.
class SdkTree {
  public:
    SdkTree() {
        // Process0 and Camera get fgNames so the copies can be checked to carry them over.
        ParameterNode* process0 = tree.addCategory(0, nullptr, "Process0");
        process0->fgName = "P0";
        ParameterNode* camera = tree.addCategory(0, process0, "Camera");
        camera->fgName = "P0_Camera";
        tree.addInt32Node(camera, "Width", "Device1_Process0_Camera_Width", 1, 100, 1, 3, 2, 1, "px", 7, 0);
        tree.addDoubleNode(camera, "Gain", "Device1_Process0_Camera_Gain", 0.0, 2.0, 0.5, 3, 1, 1, nullptr, 9,
                           0);
        tree.addInt32ArrayNode(camera, "Lut", "Device1_Process0_Camera_Lut", 4, 0, 255, 1, 3, 1, 1, nullptr,
                               11, 0);
        // Process1 gets no fgName, so its copy is expected to have a null fgName.
        ParameterNode* process1 = tree.addCategory(0, nullptr, "Process1");
        ParameterNode* mode =
            tree.addEnumNode(process1, "Mode", "Device1_Process1_Mode", 2, 3, 1, 1, "", 13, 0);
        tree.setEnumEntry(mode, 0, "Off", 0, "MODE_OFF");
        tree.setEnumEntry(mode, 1, "On", 5, "MODE_ON");
    }
    const ParameterNode* root() const { return tree.getRoot(0); }

    ParameterInfoTree tree;
    // Exported names carry the DQMA_ prefix before the SDK node's fgName. Lut is an array node and
    // is expected not to be copied. Zzz_Missing has no SDK node, so no copy is expected for it
    // either.
    const std::map<std::string, std::int32_t, std::less<>> exported{
        {"DQMA_Device1_Process0_Camera_Gain", 2000009},
        {"DQMA_Device1_Process0_Camera_Lut", 2000011},
        {"DQMA_Device1_Process0_Camera_Width", 2000007},
        {"DQMA_Device1_Process1_Mode", 2000013},
        {"DQMA_Device1_Zzz_Missing", 2000099}};
};

// Catches copies under the wrong category path, a category copied twice, nodes out of name order, arrays
// or unknown parameters copied, fields or entries not carried over, and the port not recorded.
TEST(DirectQmAccess, CopiesNodesUnderCopiedCategoriesInNameOrder) {
    SdkTree sdk;
    ParameterInfoTree tree;
    tarv::kit::CategoryNameStore names;
    FgQmWrapper::ParameterMap map;
    // The same SDK tree and name store serve ports 0 and 3, and each port must get its own root
    // and its own map.
    for (int port : {0, 3})
        tarv::kit::buildDirectQmAccess(tree, map[port], sdk.exported, sdk.root(), names, port);

    for (int port : {0, 3}) {
        SCOPED_TRACE(port);
        const std::vector<const ParameterNode*> roots = rootsInOrder(tree, port);
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_STREQ(roots[0]->name, "Direct QM Access");
        const std::vector<const ParameterNode*> top = childrenOf(roots[0]);
        ASSERT_EQ(top.size(), 2u);
        EXPECT_STREQ(top[0]->name, "Process0");
        EXPECT_STREQ(top[0]->fgName, "P0");
        EXPECT_STREQ(top[1]->name, "Process1");
        EXPECT_EQ(top[1]->fgName, nullptr);
        const ParameterNode* camera = childNamed(top[0], "Camera");
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(childrenOf(top[0]).size(), 1u);
        EXPECT_STREQ(camera->fgName, "P0_Camera");
        const std::vector<const ParameterNode*> copied = childrenOf(camera);
        // Gain comes before Width though Width was added first, because copies are ordered by
        // name. Lut is dropped, leaving two.
        ASSERT_EQ(copied.size(), 2u);
        EXPECT_STREQ(copied[0]->name, "Gain");
        EXPECT_STREQ(copied[1]->name, "Width");

        const FgQmWrapper::PortParameterMap& nodes = map.at(port);
        EXPECT_EQ(nodes.size(), 3u);
        // Neither the array's id nor the id without an SDK node may enter the map.
        EXPECT_EQ(nodes.count(2000011), 0u);
        EXPECT_EQ(nodes.count(2000099), 0u);
        const ParameterNode* width = nodes.at(2000007);
        // The map must hold the very node placed in the tree, not a second copy.
        EXPECT_EQ(width, copied[1]);
        EXPECT_EQ(width->kind, PARAMETER_NODE_INT32);
        // The copy's fgName is the exported key, prefix included, not the SDK node's fgName.
        EXPECT_STREQ(width->fgName, "DQMA_Device1_Process0_Camera_Width");
        EXPECT_EQ(width->value.int32Value.max, 100);
        EXPECT_EQ(width->access, 3);
        EXPECT_EQ(width->attribute, 2);
        EXPECT_STREQ(width->unit, "px");
        EXPECT_EQ(width->port, port);
        EXPECT_EQ(nodes.at(2000009)->value.doubleValue.inc, 0.5);
        const ParameterNode* mode = nodes.at(2000013);
        ASSERT_EQ(mode->value.enumeration.entryCount, 2);
        EXPECT_STREQ(mode->value.enumeration.entryNames[1], "On");
        EXPECT_EQ(mode->value.enumeration.entryValues[1], 5);
        EXPECT_STREQ(mode->value.enumeration.entryFgNames[1], "MODE_ON");
    }
}

// Catches a category made without exported parameters, and a missing SDK tree that is not survived.
TEST(DirectQmAccess, NoExportsNoCategoryAndNoSdkTreeAnEmptyOne) {
    ParameterInfoTree tree;
    tarv::kit::CategoryNameStore names;
    FgQmWrapper::PortParameterMap map;
    // With no exported parameters, no root category is made at all.
    tarv::kit::buildDirectQmAccess(tree, map, {}, nullptr, names, 0);
    EXPECT_EQ(tree.getRoot(0), nullptr);
    const std::map<std::string, std::int32_t, std::less<>> one{{"DQMA_X", 2000001}};
    // One exported name but no SDK tree: the root is made, stays empty, and nothing enters the
    // map.
    tarv::kit::buildDirectQmAccess(tree, map, one, nullptr, names, 0);
    ASSERT_NE(tree.getRoot(0), nullptr);
    EXPECT_TRUE(childrenOf(tree.getRoot(0)).empty());
    EXPECT_TRUE(map.empty());
}

}  // namespace
