#include "tarv/kit/parameter_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tarv/framework/settings_store.h"

namespace {

using tarv::framework::SettingsStore;
using tarv::kit::EventAliasRow;
using tarv::kit::ParameterRegistry;
using tarv::kit::ParameterRow;
using tarv::kit::RegistryInput;

constexpr ParameterRow kParameters[] = {
    {"FG_PIXELFORMAT", 200368, "Pixel format."},
    {"FG_TRANSFER_LEN", 5210, ""},
    {"FG_WIDTH", 100, "Image width."},
};

constexpr EventAliasRow kAliases[] = {
    {"Overflow0", "FG_OVERFLOW_CAM0"},
    {"Overflow1", "FG_OVERFLOW_CAM1"},
    {"Overflow2", "FG_OVERFLOW_CAM2"},
    {"Overflow3", "FG_OVERFLOW_CAM3"},
};

constexpr char kSection[] = "Applet";

// The SDK and hardware applet as the registry sees them: registers by number, design-parameter ids by
// name, a parameter tree and events, each settable by a test; null names where a test asks for them.
class FakeSources : public tarv::kit::RegistrySources {
  public:
    std::vector<const char*> registerNames;  // number i + 1
    std::map<std::string, std::int32_t> registerIds;
    std::map<std::string, std::int32_t> designIds;
    const ParameterNode* tree = nullptr;
    std::vector<HardwareAppletEvent> events;  // by index; an event with kind -1 stands for a null answer

    const ParameterNode* sdkParameterTree() override { return tree; }
    std::int32_t sdkParameterId(const char* name) override {
        const auto it = designIds.find(name);
        return it == designIds.end() ? 0 : it->second;
    }
    std::int32_t registerCount() override { return static_cast<std::int32_t>(registerNames.size()); }
    const char* registerName(std::int32_t number) override {
        return registerNames.at(static_cast<std::size_t>(number - 1));
    }
    std::int32_t registerId(const char* name) override { return registerIds.at(name); }
    const HardwareAppletEvent* event(std::int32_t index) override {
        if (static_cast<std::size_t>(index) >= events.size()) return nullptr;
        const HardwareAppletEvent& e = events[static_cast<std::size_t>(index)];
        return e.kind == -1 ? nullptr : &e;
    }
    void addEvent(const char* name, std::int32_t kind) {
        HardwareAppletEvent e{};
        e.name = name;
        e.kind = kind;
        e.index = static_cast<std::uint32_t>(events.size());
        events.push_back(e);
    }
};

class ParameterRegistryTest : public ::testing::Test {
  protected:
    ParameterRegistryTest() : settings(true, true) {}
    void build(bool directRegisterAccess = false, bool exportAll = false, bool aliasesTogether = false) {
        const RegistryInput input{kParameters, kAliases, 4, directRegisterAccess, exportAll, aliasesTogether};
        registry.build(input, sources, settings, kSection);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (std::int32_t i = 0; i < registry.count(); ++i) all.emplace_back(registry.nameAt(i));
        return all;
    }
    std::string key(const std::string& name) const { return std::string(kSection) + "::" + name; }

    FakeSources sources;
    SettingsStore settings;
    ParameterRegistry registry;
};

// Catches FG_ names, ids or indices that disagree, out-of-range indices answered, or names found
// without exact case.
TEST_F(ParameterRegistryTest, FixedNamesAgreeBothWays) {
    build();
    ASSERT_EQ(registry.count(), 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(registry.nameAt(i), kParameters[i].fgName);
        EXPECT_EQ(registry.idAt(i), kParameters[i].id);
        EXPECT_EQ(registry.idOfName(kParameters[i].fgName), kParameters[i].id);
    }
    EXPECT_EQ(registry.nameAt(3), nullptr);
    EXPECT_EQ(registry.nameAt(-1), nullptr);
    EXPECT_FALSE(registry.idAt(3));
    EXPECT_FALSE(registry.idOfName("fg_width"));
    EXPECT_FALSE(registry.idOfName("FG_WIDTH "));
    EXPECT_FALSE(registry.idOfName(""));
    EXPECT_FALSE(registry.idOfName(nullptr));
}

// Catches descriptions missing on a port, differing between ports, or answered for a port the applet
// does not have.
TEST_F(ParameterRegistryTest, DescriptionsAndCamerasPerPort) {
    build();
    for (std::int32_t port = 0; port < 4; ++port) {
        EXPECT_STREQ(registry.description(port, "FG_WIDTH"), "Image width.");
        EXPECT_STREQ(registry.description(port, "FG_TRANSFER_LEN"), "");
        EXPECT_EQ(registry.cameraOfDma(port), port);
    }
    EXPECT_EQ(registry.description(4, "FG_WIDTH"), nullptr);
    EXPECT_EQ(registry.description(0, "FG_HEIGHT"), nullptr);
    EXPECT_FALSE(registry.cameraOfDma(4));
    EXPECT_FALSE(registry.cameraOfDma(-1));
}

// Catches DRA_ names out of register order, ids without the 1000000 offset, a null register name turned
// into a string or leaving a gap in the indices, and DRA_ names appearing with the switch off.
TEST_F(ParameterRegistryTest, RegisterNamesFollowTheFixedOnes) {
    sources.registerNames = {"Zeta", nullptr, "Alpha"};
    sources.registerIds = {{"Zeta", 4096}, {"Alpha", 17}};
    build(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"FG_PIXELFORMAT", "FG_TRANSFER_LEN", "FG_WIDTH", "DRA_Zeta",
                                                 "DRA_Alpha"}));
    EXPECT_EQ(registry.idAt(3), 1004096);
    EXPECT_EQ(registry.idOfName("DRA_Alpha"), 1000017);

    ParameterRegistry off;
    off.build({kParameters, kAliases, 4, false, false}, sources, settings, kSection);
    EXPECT_EQ(off.count(), 3);
    EXPECT_FALSE(off.idOfName("DRA_Zeta"));
}

// Catches DQMA_ names taken from non-switch words, ids without the 2000000 offset, names the SDK does not
// know (id 0) or answers with an error code (a negative id, which 2000000 + id would route as a raw
// register or an FG id) taking an index, key order other than byte order, and DQMA_ names found by the id
// lookups.
TEST_F(ParameterRegistryTest, DesignParametersOfTheSection) {
    settings.set(key("b_lower"), "TRUE");
    settings.set(key("B_upper"), "Yes");
    settings.set(key("Unknown"), "yes");
    settings.set(key("C_off"), "y");
    settings.set(key("D_off"), "enabled");
    settings.set(key("E_off"), "");
    settings.set(key("A_one"), "1");
    settings.set(key("G_refused"), "on");
    settings.set(key("H_error"), "On");
    settings.set("Other::F_elsewhere", "yes");
    sources.designIds = {{"b_lower", 7},      {"B_upper", 8},       {"A_one", 9},   {"C_off", 10},
                         {"F_elsewhere", 11}, {"G_refused", -2070}, {"H_error", -1}};
    build();
    EXPECT_EQ(names(), (std::vector<std::string>{"FG_PIXELFORMAT", "FG_TRANSFER_LEN", "FG_WIDTH",
                                                 "DQMA_A_one", "DQMA_B_upper", "DQMA_b_lower"}));
    EXPECT_EQ(registry.directAccessIds().at("DQMA_B_upper"), 2000008);
    EXPECT_EQ(registry.directAccessIds().size(), 3u);
    EXPECT_FALSE(registry.idAt(3));
    EXPECT_FALSE(registry.idOfName("DQMA_A_one"));
}

// Builds an SDK tree: a root category with scalar, array and nested nodes, an older root linked by next,
// a node without name and a cycle back to the root.
struct SdkTree {
    ParameterNode root{}, olderRoot{}, nested{}, width{}, lut{}, mode{}, noName{}, older{}, text{};
    ParameterNode* rootChildren[4] = {&width, &lut, &nested, nullptr};
    ParameterNode* nestedChildren[3] = {&mode, &noName, &root};
    ParameterNode* olderChildren[2] = {&older, &text};

    SdkTree() {
        category(root, rootChildren, 4);
        category(nested, nestedChildren, 3);
        category(olderRoot, olderChildren, 2);
        root.next = &olderRoot;
        olderRoot.next = &root;
        leaf(width, PARAMETER_NODE_INT32, "Dev_Width");
        leaf(lut, PARAMETER_NODE_INT32_ARRAY, "Dev_Lut");
        leaf(mode, PARAMETER_NODE_ENUM, "Dev_Mode");
        leaf(noName, PARAMETER_NODE_DOUBLE, nullptr);
        leaf(older, PARAMETER_NODE_INT64, "Dev_Older");
        leaf(text, PARAMETER_NODE_STRING, "Dev_Text");
    }
    static void category(ParameterNode& n, ParameterNode** children, std::int32_t count) {
        n.kind = PARAMETER_NODE_CATEGORY;
        n.value.category.childCount = count;
        n.value.category.children = children;
    }
    static void leaf(ParameterNode& n, std::int32_t kind, const char* fgName) {
        n.kind = kind;
        n.fgName = fgName;
    }
};

// Catches the environment export missing older roots or nested categories, exporting arrays, turning a
// null name into a key, looping on a cyclic tree, or leaving a section "no" in force.
TEST_F(ParameterRegistryTest, ExportAllWalksTheSdkTree) {
    SdkTree tree;
    sources.tree = &tree.root;
    settings.set(key("Dev_Width"), "no");
    sources.designIds = {
        {"Dev_Width", 1}, {"Dev_Lut", 2}, {"Dev_Mode", 3}, {"Dev_Older", 4}, {"Dev_Text", 5}};
    build(false, true);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"FG_PIXELFORMAT", "FG_TRANSFER_LEN", "FG_WIDTH", "DQMA_Dev_Mode",
                                        "DQMA_Dev_Older", "DQMA_Dev_Text", "DQMA_Dev_Width"}));
    EXPECT_EQ(settings.get(key("Dev_Width")), "On");
    EXPECT_EQ(settings.keysOfSection(kSection).size(), 4u);
}

// Catches a walk that happens without the switch, or fails on a missing tree.
TEST_F(ParameterRegistryTest, ExportAllNeedsSwitchAndTree) {
    SdkTree tree;
    sources.tree = &tree.root;
    sources.designIds = {{"Dev_Width", 1}};
    build(false, false);
    EXPECT_EQ(registry.count(), 3);
    sources.tree = nullptr;
    ParameterRegistry withoutTree;
    withoutTree.build({kParameters, kAliases, 4, false, true}, sources, settings, kSection);
    EXPECT_EQ(withoutTree.count(), 3);
}

// Catches masks not tied to the event's own index, unreported kinds named, a null name turned into a
// string or dropping its index, and counting past a missing event.
TEST_F(ParameterRegistryTest, EventsKeepTheirIndices) {
    sources.addEvent("First", 1);
    sources.addEvent("Silent", 2);
    sources.addEvent(nullptr, 1);
    sources.addEvent("Fourth", 1);
    sources.addEvent("Gap", -1);
    sources.addEvent("AfterGap", 1);
    build();
    EXPECT_EQ(registry.eventMask("First"), 1u);
    EXPECT_FALSE(registry.eventMask("Silent"));
    EXPECT_EQ(registry.eventName(2), nullptr);
    EXPECT_EQ(registry.eventName(4), nullptr);
    EXPECT_EQ(registry.eventMask("Fourth"), 8u);
    EXPECT_STREQ(registry.eventName(8), "Fourth");
    EXPECT_FALSE(registry.eventMask("AfterGap"));
    EXPECT_FALSE(registry.eventMask(nullptr));
    EXPECT_EQ(registry.eventName(0), nullptr);
    EXPECT_EQ(registry.eventName(9), nullptr);
}

// Catches events beyond index 63 reported (a mask that does not fit 64 bits).
TEST_F(ParameterRegistryTest, AtMostSixtyFourEvents) {
    std::vector<std::string> eventNames;
    for (int i = 0; i < 70; ++i) eventNames.push_back("E" + std::to_string(i));
    for (const std::string& n : eventNames) sources.addEvent(n.c_str(), 1);
    build();
    EXPECT_EQ(registry.eventMask("E63"), std::uint64_t{1} << 63);
    EXPECT_FALSE(registry.eventMask("E64"));
}

// Catches the overflow aliases answering another mask than their event, missing for events of another
// kind, or the final names differing from the registry's order of entry: ports 0..2 keep the design
// name of a reported event, port 3 ends with its alias, an unreported event keeps its alias.
TEST_F(ParameterRegistryTest, OverflowAliases) {
    sources.addEvent("Other", 1);
    sources.addEvent("Overflow0", 1);
    sources.addEvent("Overflow1", 0);
    sources.addEvent("Overflow3", 1);
    build();
    EXPECT_EQ(registry.eventMask("FG_OVERFLOW_CAM0"), 2u);
    EXPECT_EQ(registry.eventMask("Overflow0"), 2u);
    EXPECT_STREQ(registry.eventName(2), "Overflow0");
    EXPECT_EQ(registry.eventMask("FG_OVERFLOW_CAM1"), 4u);
    EXPECT_FALSE(registry.eventMask("Overflow1"));
    EXPECT_STREQ(registry.eventName(4), "FG_OVERFLOW_CAM1");
    EXPECT_FALSE(registry.eventMask("FG_OVERFLOW_CAM2"));
    EXPECT_EQ(registry.eventMask("FG_OVERFLOW_CAM3"), 8u);
    EXPECT_EQ(registry.eventMask("Overflow3"), 8u);
    EXPECT_STREQ(registry.eventName(8), "FG_OVERFLOW_CAM3");
}

// Catches aliases entered together still undone by the reported names entered again before a later alias:
// every alias names its mask in both directions.
TEST_F(ParameterRegistryTest, AliasesEnteredTogether) {
    sources.addEvent("Overflow0", 1);
    sources.addEvent("Overflow3", 1);
    build(false, false, true);
    EXPECT_EQ(registry.eventMask("Overflow0"), 1u);
    EXPECT_EQ(registry.eventMask("FG_OVERFLOW_CAM0"), 1u);
    EXPECT_STREQ(registry.eventName(1), "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(registry.eventName(2), "FG_OVERFLOW_CAM3");
}

// Catches a shared name index that answers another row than the registry's own (the later row of a name
// twice gives its id and description; the index keeps every row), or a name of the shared index missed
// after the DRA_ names.
TEST_F(ParameterRegistryTest, SharedFixedNamesAnswerAsTheRegistrysOwn) {
    constexpr ParameterRow twice[] = {
        {"FG_WIDTH", 100, "first"}, {"FG_HEIGHT", 110, "h"}, {"FG_WIDTH", 101, "later"}, {"FG_A", 1, "a"}};
    const tarv::kit::FixedNames shared(twice);
    sources.registerNames = {"Zeta"};
    sources.registerIds = {{"Zeta", 9}};
    ParameterRegistry own;
    own.build({twice, kAliases, 4, true, false}, sources, settings, kSection);
    registry.build({twice, kAliases, 4, true, false, false, &shared}, sources, settings, kSection);
    for (const ParameterRegistry* r : {&own, &registry}) {
        ASSERT_EQ(r->count(), 5);
        EXPECT_STREQ(r->nameAt(0), "FG_WIDTH");
        EXPECT_STREQ(r->nameAt(2), "FG_WIDTH");
        EXPECT_STREQ(r->nameAt(4), "DRA_Zeta");
        EXPECT_EQ(r->idOfName("FG_WIDTH"), 101);
        EXPECT_EQ(r->idAt(0), 101);
        EXPECT_STREQ(r->description(0, "FG_WIDTH"), "later");
        EXPECT_EQ(r->idOfName("FG_A"), 1);
        EXPECT_EQ(r->idOfName("FG_HEIGHT"), 110);
        EXPECT_EQ(r->idOfName("DRA_Zeta"), 1000009);
        EXPECT_FALSE(r->idOfName("FG_B"));
        EXPECT_FALSE(r->idOfName("FG_"));
    }
}

}  // namespace
