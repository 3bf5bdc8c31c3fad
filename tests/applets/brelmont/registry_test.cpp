// Brelmont's registry through the exports: the "inspect.conf" section of the library's own file name and
// the events with their overflow aliases. The registry rules every applet keeps are the conformance
// suite's.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brelmont/tables/tables.h"
#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"

namespace brelmont_test {
namespace {

using tarv::test_support::parameterNamesFrom;

constexpr std::int32_t kFixedCount = tarv::brelmont::kParameterCount;
constexpr char kExportDesignParameters[] = "TARV_ENABLE_DQMA";

using BrelmontRegistry = BrelmontTest;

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
    EXPECT_EQ(parameterNamesFrom(*copy, kFixedCount),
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
    EXPECT_EQ(parameterNamesFrom(*other, kFixedCount),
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

// Catches the final names differing from the registry's rule (ports 0..2 by design name, port 3 by its
// alias), and an alias made for a port the applet does not have.
TEST_F(BrelmontRegistry, OverflowEventAliases) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    for (std::uint64_t port = 0; port < 4; ++port) {
        const std::string design = "Device1_Process" + std::to_string(port) + "_Overflow_Overflow";
        const std::string alias = "FG_OVERFLOW_CAM" + std::to_string(port);
        const std::uint64_t mask = applet->eventMask(design.c_str());
        EXPECT_STREQ(applet->eventName(mask), port < 3 ? design.c_str() : alias.c_str());
    }
    EXPECT_EQ(applet->eventMask("FG_OVERFLOW_CAM4"), 0u) << "no alias past the last port";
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
