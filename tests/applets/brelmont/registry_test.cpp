// Brelmont's parameter registry and lookups through the exports: FG_, DRA_ and DQMA_ names, the switches
// that add them, the "inspect.conf" section of the library's own file name, the last-error rules and the
// events with their overflow aliases.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brelmont/tables/parameters.h"
#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"

namespace brelmont_test {
namespace {

constexpr char kDirectRegisterAccess[] = "TARV_ENABLE_DRA";
constexpr char kExportDesignParameters[] = "TARV_ENABLE_DQMA";
constexpr std::int32_t kFixedCount = tarv::brelmont::kParameterCount;

// A register of Brelmont's hardware-applet image, as zolbin describes it.
struct ImageRegister {
    std::string name;
    std::int32_t id;
    bool scalar;
};

std::vector<ImageRegister> imageRegisters() {
    HardwareApplet* image = zolbin_load_file(BRELMONT_IMAGE_PATH, ZOLBIN_LOAD_REVISION, ZOLBIN_LOAD_FLAGS);
    if (image == nullptr) throw std::runtime_error("cannot read the hardware-applet image");
    std::vector<ImageRegister> registers;
    for (std::int32_t n = 1; n <= zolbin_register_count(image); ++n) {
        ZolbinSimRegister r{};
        if (zolbin_sim_register(image, n, &r) != 0) throw std::runtime_error("register description");
        registers.push_back({r.name, r.id, r.elementCount == 1});
    }
    zolbin_release(image);
    return registers;
}

std::vector<std::string> namesFrom(Applet& applet, std::int32_t first) {
    std::vector<std::string> names;
    for (std::int32_t i = first; i < applet.nrOfParameter(); ++i) names.emplace_back(applet.parameterName(i));
    return names;
}

using BrelmontRegistry = BrelmontTest;

// Catches FG_ names, ids and indices that disagree in either direction, or a lookup that leaves an
// earlier failure in the last error.
TEST_F(BrelmontRegistry, FixedNamesAgreeBothWays) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->nrOfParameter(), kFixedCount);
    for (std::int32_t i = 0; i < kFixedCount; ++i) {
        const tarv::kit::ParameterRow& row = tarv::brelmont::parameterRegistry[i];
        EXPECT_STREQ(applet->parameterName(i), row.fgName);
        EXPECT_EQ(applet->parameterId(i), row.id);
        applet->parameterIdByName("no such name");
        EXPECT_EQ(applet->parameterIdByName(row.fgName), row.id);
        EXPECT_EQ(applet->lastErrorNumber(), FG_OK);
    }
    EXPECT_STREQ(applet->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_STREQ(applet->parameterName(112), "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR");
    EXPECT_EQ(applet->parameterId(29), 100);
    EXPECT_EQ(applet->parameterId(22), 5210);
}

// Catches a failed lookup that answers anything but its failure value with last error -2070, a lookup by
// name that is not exact, or a parameter count that touches the last error.
TEST_F(BrelmontRegistry, FailedLookupsSetTheLastError) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(applet->parameterIdByName("fg_width"), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->nrOfParameter(), kFixedCount);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER) << "the count leaves the last error";

    struct Failure {
        const char* what;
        bool (*call)(Applet&);
    };
    const Failure failures[] = {
        {"name with a blank", [](Applet& a) { return a.parameterIdByName("FG_WIDTH ") == -2070; }},
        {"empty name", [](Applet& a) { return a.parameterIdByName("") == -2070; }},
        {"null name", [](Applet& a) { return a.parameterIdByName(nullptr) == -2070; }},
        {"name past the end", [](Applet& a) { return a.parameterName(kFixedCount) == nullptr; }},
        {"negative index", [](Applet& a) { return a.parameterName(-1) == nullptr; }},
        {"id past the end", [](Applet& a) { return a.parameterId(kFixedCount) == -2070; }},
        {"null event name", [](Applet& a) { return a.eventMask(nullptr) == 0; }},
        {"unknown event", [](Applet& a) { return a.eventMask("FG_OVERFLOW_CAM4") == 0; }},
        {"mask 0", [](Applet& a) { return a.eventName(0) == nullptr; }},
        {"mask of two bits", [](Applet& a) { return a.eventName(3) == nullptr; }},
    };
    for (const Failure& f : failures) {
        EXPECT_EQ(applet->parameterIdByName("FG_WIDTH"), 100);
        EXPECT_EQ(applet->lastErrorNumber(), FG_OK);
        EXPECT_TRUE(f.call(*applet)) << f.what;
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER) << f.what;
    }
}

struct SwitchCase {
    std::optional<std::string> value;
    bool on;
};

const SwitchCase kSwitchCases[] = {
    {"YES", true},   {"On", true}, {"1", true},  {"true", true},     {"yes ", false},
    {" yes", false}, {"y", false}, {"2", false}, {"enabled", false}, {std::nullopt, false},
};

// Catches the DRA_ switch read with other words than yes/true/on/1 in any case, DRA_ names out of
// register order, and names and ids that disagree in either direction.
TEST_F(BrelmontRegistry, DirectRegisterAccessNames) {
    const std::vector<ImageRegister> registers = imageRegisters();
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        ScopedEnvironment dra(kDirectRegisterAccess, c.value);
        const auto applet = start();
        ASSERT_NE(applet, nullptr);
        if (!c.on) {
            EXPECT_EQ(applet->nrOfParameter(), kFixedCount);
            continue;
        }
        ASSERT_EQ(applet->nrOfParameter(), kFixedCount + static_cast<std::int32_t>(registers.size()));
        for (std::size_t k = 0; k < registers.size(); ++k) {
            const std::int32_t index = kFixedCount + static_cast<std::int32_t>(k);
            const std::string name = "DRA_" + registers[k].name;
            ASSERT_EQ(applet->parameterName(index), name);
            EXPECT_EQ(applet->parameterId(index), registers[k].id + 1000000);
            EXPECT_EQ(applet->parameterIdByName(name.c_str()), registers[k].id + 1000000);
        }
    }
}

// Catches the environment export switched by other words, missing a scalar design parameter of the SDK's
// tree, exporting an array, ordering the names other than by bytes, or answering their ids by lookup.
TEST_F(BrelmontRegistry, EnvironmentExportsEveryScalarDesignParameter) {
    std::vector<std::string> expected;
    for (const ImageRegister& r : imageRegisters()) {
        if (r.scalar) expected.push_back("DQMA_" + r.name);
    }
    std::sort(expected.begin(), expected.end());
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        ScopedEnvironment dqma(kExportDesignParameters, c.value);
        const auto applet = start();
        ASSERT_NE(applet, nullptr);
        const std::vector<std::string> names = namesFrom(*applet, kFixedCount);
        if (!c.on) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        EXPECT_EQ(names, expected);
        for (std::int32_t i = kFixedCount; i < applet->nrOfParameter(); ++i) {
            EXPECT_EQ(applet->parameterId(i), FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(applet->parameterIdByName(applet->parameterName(i)), FG_ERR_INVALID_PARAMETER);
        }
    }
}

// Catches the settings section not named after the library's own file (a copy under another name reads
// its own section), switch words other than yes/true/on/1, keys the SDK does not know taking an index,
// key case lost, and an order other than the byte order of the keys.
TEST_F(BrelmontRegistry, SectionOfTheLibraryFileName) {
    const std::string settings =
        "# design parameters exported per library file\n"
        "[Kestrel]\n"
        "Device1_Process1_Buffer_0_DRAM_A_0_XLength = 1\n"
        "device1_process3_buffer_0_dram_a_0_xlength = On\n"
        "Device1_Process0_Buffer_0_DRAM_A_0_YLength = TRUE\n"
        "Device1_Process0_Buffer_0_DRAM_A_0_XLength = Yes\n"
        "Device1_No_Such_Parameter = yes\n"
        "Device1_Process0_Buffer_0_DRAM_A_0_XOffset = y\n"
        "Device1_Process0_Buffer_0_DRAM_A_0_YOffset = enabled\n"
        "Device1_Process0_Buffer_0_DRAM_A_0_BaseAddress =\n"
        "[Brelmont]\n"
        "Device1_Process2_Buffer_0_DRAM_A_0_XLength = yes\n";
    ScratchDir kestrelDir;
    kestrelDir.write("inspect.conf", settings);
    const auto kestrel = AppletLibrary::load(kestrelDir.copy(TARV_APPLET_PATH, "Kestrel.so"));
    ASSERT_NE(kestrel, nullptr);
    const auto copy = start(0, nullptr, kestrel);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(namesFrom(*copy, kFixedCount),
              (std::vector<std::string>{"DQMA_Device1_Process0_Buffer_0_DRAM_A_0_XLength",
                                        "DQMA_Device1_Process0_Buffer_0_DRAM_A_0_YLength",
                                        "DQMA_Device1_Process1_Buffer_0_DRAM_A_0_XLength",
                                        "DQMA_device1_process3_buffer_0_dram_a_0_xlength"}));
    const char* typeName = nullptr;
    EXPECT_EQ(kestrel->exports().Info(4176, 0, 0, nullptr, reinterpret_cast<const void**>(&typeName)), FG_OK);
    EXPECT_STREQ(typeName, "Brelmont");

    ScratchDir brelmontDir;
    brelmontDir.write("inspect.conf", settings);
    const auto sameName = AppletLibrary::load(brelmontDir.copy(TARV_APPLET_PATH, "Brelmont.so"));
    ASSERT_NE(sameName, nullptr);
    const auto other = start(0, nullptr, sameName);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(namesFrom(*other, kFixedCount),
              std::vector<std::string>{"DQMA_Device1_Process2_Buffer_0_DRAM_A_0_XLength"});
}

// Catches the SDK's parameter tree asked for where nothing needs it: without the environment switch and
// without exported design parameters start-up never asks; with a design parameter exported by
// "inspect.conf" it asks once per port (for port 0's tree, which every port copies from); with the switch
// on it asks once more before, for the names.
TEST_F(BrelmontRegistry, SdkTreeAskedForOnlyWhenNeeded) {
    struct Case {
        const char* name;
        std::optional<std::string> dqma;
        bool exportedBySettings;
        std::size_t calls;
    };
    const Case cases[] = {
        {"nothing exported", std::nullopt, false, 0},
        {"switch off", std::string("0"), false, 0},
        {"exported by inspect.conf", std::nullopt, true, 4},
        {"switch on", std::string("1"), false, 5},
    };
    ScratchDir dir;
    dir.write("inspect.conf", "[Brelmont]\nDevice1_Process2_Buffer_0_DRAM_A_0_XLength = yes\n");
    const auto withSettings = AppletLibrary::load(dir.copy(TARV_APPLET_PATH, "Brelmont.so"));
    ASSERT_NE(withSettings, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment dqma(kExportDesignParameters, c.dqma);
        board().clearTrace();
        const auto applet = c.exportedBySettings ? start(0, nullptr, withSettings) : start();
        ASSERT_NE(applet, nullptr);
        std::size_t calls = 0;
        for (const tarv::host::TraceEntry& e : board().trace()) {
            if (e.function != PELCORE5_FN_GET_PARAMETER_INFO) continue;
            ++calls;
            EXPECT_EQ(e.id, 0) << e.line;
        }
        EXPECT_EQ(calls, c.calls);
    }
}

// Catches an overflow alias with another mask than its event, or the final names differing from the
// registry's rule (ports 0..2 by design name, port 3 by its alias).
TEST_F(BrelmontRegistry, OverflowEventAliases) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (std::uint64_t port = 0; port < 4; ++port) {
        const std::string design = "Device1_Process" + std::to_string(port) + "_Overflow_Overflow";
        const std::string alias = "FG_OVERFLOW_CAM" + std::to_string(port);
        const std::uint64_t mask = applet->eventMask(design.c_str());
        EXPECT_NE(mask, 0u) << design;
        EXPECT_EQ(applet->eventMask(alias.c_str()), mask) << alias;
        EXPECT_EQ(applet->lastErrorNumber(), FG_OK);
        EXPECT_STREQ(applet->eventName(mask), port < 3 ? design.c_str() : alias.c_str());
    }
}

// Catches events of another kind named, their indices not kept for the following masks, an alias missing
// for an event of another kind, and events after a gap in the indices reported.
TEST_F(BrelmontRegistry, EventsOfAHardwareAppletFile) {
    std::string image = readFile(BRELMONT_IMAGE_PATH);
    image.erase(image.find("\nevent "));
    image +=
        "\nevent Device1_Process0_Overflow_Overflow index=0 kind=0\n"
        "event Device1_Process1_Overflow_Overflow index=1 kind=1\n"
        "event Device1_Process3_Overflow_Overflow index=2 kind=1\n"
        "event Device1_AfterGap index=4 kind=1\n";
    ScratchDir dir;
    dir.write("Brelmont.hap", image);
    ScopedWorkingDirectory cwd(dir.path());
    ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP", "");
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(applet->eventMask("Device1_Process0_Overflow_Overflow"), 0u);
    EXPECT_EQ(applet->eventMask("FG_OVERFLOW_CAM0"), 1u);
    EXPECT_STREQ(applet->eventName(1), "FG_OVERFLOW_CAM0");
    EXPECT_EQ(applet->eventMask("FG_OVERFLOW_CAM1"), 2u);
    EXPECT_STREQ(applet->eventName(2), "Device1_Process1_Overflow_Overflow");
    EXPECT_EQ(applet->eventMask("FG_OVERFLOW_CAM2"), 0u);
    EXPECT_EQ(applet->eventMask("Device1_Process3_Overflow_Overflow"), 4u);
    EXPECT_STREQ(applet->eventName(4), "FG_OVERFLOW_CAM3");
    EXPECT_EQ(applet->eventMask("Device1_AfterGap"), 0u);
    EXPECT_EQ(applet->eventName(16), nullptr);
}

}  // namespace
}  // namespace brelmont_test
