// Hostile input through the exports that every applet meets, each case a row: a configuration save that
// the disk cuts short, FIFOs, devices and oversized files named where a configuration or hardware-applet
// file is read, and text parameters given names a configuration file cannot hold or a buffer without its
// terminator. No hang (an alarm ends a test that blocks), no crash, the documented code, and nothing
// changed that was in effect. An applet's own files (lookup tables) have their rows in its own tests.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conformance_support.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/hostile_files.h"

namespace conformance {
namespace {

using namespace tarv::test_support;  // the hostile files

constexpr std::int32_t kOutOfRange = FG_ERR_VALUE_OUT_OF_RANGE;
constexpr std::int32_t kFileAccess = FG_ERR_FILE_ACCESS_FAILED;

class HostileInput : public ConformanceTest {
  protected:
    void SetUp() override {
        ConformanceTest::SetUp();
        applet = start();
        ASSERT_NE(applet, nullptr);
    }
    std::string text(std::int32_t id, std::int32_t port) {
        return tarv::test_support::textOf(*applet, id, port);
    }
    // The settable text parameters (file names) of the tables.
    std::vector<std::int32_t> settableTexts() const {
        std::vector<std::int32_t> ids;
        for (const tarv::kit::TreeRow& row : definition().tree)
            if (row.kind == tarv::kit::NodeKind::Text && writable(under(), row.id) &&
                !unserved(under(), row.id))
                ids.push_back(row.id);
        return ids;
    }

    std::unique_ptr<Applet> applet;
    ScratchDir dir;
};

// Catches a save that writes its target in place: cut short by a full disk it leaves a truncated file
// although it reports the failure. The previous file stays byte for byte and no temporary file is left.
TEST_P(HostileInput, ConfigurationSaveCutShortLeavesThePreviousFile) {
    if (definition().configKeys.size() == 0) GTEST_SKIP() << definition().typeName << " saves no keys yet";
    const std::string file = dir.file("camera.kxp");
    ASSERT_EQ(applet->saveConfig(file.c_str()), 0);
    const std::string previous = readFile(file);
    ASSERT_GT(previous.size(), 100u);
    const StateWrite& probe = under().hints.probe;
    ASSERT_EQ(applet->set(probe.id, probe.value, 0), 0);  // the next save differs
    std::int32_t code = 0;
    {
        FileSizeLimit full(previous.size() / 2);
        code = applet->saveConfig(file.c_str());
    }
    EXPECT_EQ(code, kFileAccess);
    EXPECT_EQ(applet->lastErrorNumber(), kFileAccess);
    EXPECT_EQ(readFile(file), previous);
    ASSERT_EQ(applet->saveConfig(file.c_str()), 0);  // the limit gone, the save goes through
    EXPECT_NE(readFile(file), previous);
    EXPECT_EQ(entriesOf(dir).size(), 1u);  // the target, no temporary file
}

// Catches a FIFO, a device, a folder or an oversized file named where a configuration file is read or
// written being opened: a FIFO blocks for ever, /dev/zero grows memory without end. A load answers -2076
// as for a missing file (never the save's -5001), a save -5001, and each is left as it is.
TEST_P(HostileInput, OnlyRegularConfigurationFilesWithinTheBoundAreReadOrReplaced) {
    HangGuard guard;
    const std::string header = std::string("[Kamerasektion]\nHersteller='x';\nTyp='") +
                               definition().typeName + "';\nAktivePort=0;\n";
    const std::string folder = dir.file("folder.kxp");
    std::filesystem::create_directory(folder);
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"FIFO", fifo(dir, "fifo.kxp")},
        {"device", deviceLink(dir, "zero.kxp")},
        {"folder", folder},
        {"oversized", oversized(dir, "big.kxp", header)},
    };
    for (const auto& [what, path] : rows) {
        SCOPED_TRACE(what);
        EXPECT_EQ(applet->loadConfig(path.c_str()), FG_ERR_FILE_NOT_FOUND);
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_CONFIG_LOAD_FAILED);
        if (std::string(what) == "oversized") continue;
        EXPECT_EQ(applet->saveConfig(path.c_str()), kFileAccess);
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Catches a save whose temporary file is named after the target: beside a target name of 250 characters
// (the file system takes 255) it cannot be made, so the save answers -5001 and the load -2076. The save
// goes through, the file loads again, and no temporary file is left.
TEST_P(HostileInput, LongestConfigurationFileNamesSaveAndLoad) {
    const std::string file = dir.file(std::string(246, 'c') + ".kxp");
    ASSERT_EQ(applet->saveConfig(file.c_str()), 0);
    EXPECT_EQ(applet->saveConfig(file.c_str()), 0);  // replacing the file too
    EXPECT_EQ(applet->loadConfig(file.c_str()), 0);
    EXPECT_EQ(applet->lastErrorNumber(), 0);
    EXPECT_EQ(entriesOf(dir), std::vector<std::string>{std::string(246, 'c') + ".kxp"});
}

// Catches the external hardware-applet file opened when it is a FIFO (start-up blocks) or a device, or
// read when oversized: start-up fails with -100 and releases what it took. The regular file is taken.
TEST_P(HostileInput, HardwareAppletFileThatIsNoRegularFileIsRefused) {
    HangGuard guard;
    applet.reset();
    ScopedWorkingDirectory cwd(dir.path());
    ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP", std::string("1"));
    const std::string name = definition().hardwareAppletFile;
    const std::string hap = dir.file(name);
    const std::vector<std::pair<const char*, std::function<void()>>> rows = {
        {"FIFO", [&] { fifo(dir, name); }},
        {"device", [&] { deviceLink(dir, name); }},
        {"oversized", [&] { oversized(dir, name, readFile(under().imagePath)); }},
    };
    for (const auto& [what, make] : rows) {
        SCOPED_TRACE(what);
        std::filesystem::remove(hap);
        make();
        std::int32_t word = 0;
        EXPECT_EQ(start(0, &word), nullptr);
        EXPECT_EQ(word, FG_ERR_APPLET_INIT_FAILED);
        EXPECT_EQ(board().liveHandles(), 0);
    }
    std::filesystem::remove(hap);
    std::filesystem::copy_file(under().imagePath, hap);
    EXPECT_NE(start(), nullptr);
}

// Catches a reference image of a shading applet that is no regular file being opened: a FIFO's open waits
// for a writer for ever with the object's lock held, a device never ends. The apply refuses each as a
// missing image (-2076) at once, and the object answers again afterwards.
TEST_P(HostileInput, ShadingReferenceImagesThatAreNoRegularFilesAreRefused) {
    if (!servesShading(under())) GTEST_SKIP() << definition().typeName << " has no shading";
    namespace fg = tarv::kit::fg;
    HangGuard guard;
    const std::string folder = dir.file("folder.tiff");
    std::filesystem::create_directory(folder);
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"FIFO", fifo(dir, "fifo.tiff")},
        {"device", deviceLink(dir, "zero.tiff")},
        {"folder", folder},
    };
    for (const std::int32_t image : {fg::FG_SHADING_BLACK_FILENAME, fg::FG_SHADING_GRAY_FILENAME}) {
        for (const auto& [what, path] : rows) {
            SCOPED_TRACE(what);
            ASSERT_EQ(applet->setText(image, path.c_str(), 0), 0);
            EXPECT_EQ(applet->set(fg::FG_SHADING_APPLY_SETTINGS, 1, 0), FG_ERR_FILE_NOT_FOUND);
            EXPECT_EQ(text(image, 0), path);
        }
        ASSERT_EQ(applet->setText(image, "", 0), 0);
    }
    EXPECT_EQ(applet->set(fg::FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
}

// Catches a file name that cannot come back through a configuration file being kept: a line break
// injects lines, a ';', '=' or '\'' cuts the name. Each text parameter refuses it and keeps its name.
TEST_P(HostileInput, FileNamesThatWouldInjectConfigurationLinesAreRefused) {
    const std::vector<std::int32_t> ids = settableTexts();
    if (ids.empty()) GTEST_SKIP() << definition().typeName << " has no text parameter";
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"line break and a section", "a.lut\n[Port B]\nFG_WIDTH=9;\n"},
        {"carriage return", "a\r.lut"},
        {"tab", "a\t.lut"},
        {"control character", "a\x01.lut"},
        {"delete", "a\x7f.lut"},
        {"semicolon", "a;b.lut"},
        {"equals sign", "a=b.lut"},
        {"apostrophe", "a'b.lut"},
    };
    for (std::int32_t port = 0; port < definition().portCount; ++port) {
        for (std::int32_t id : ids) {
            const std::string before = text(id, port);
            for (const auto& [what, name] : rows) {
                SCOPED_TRACE(std::string(what) + ", id " + std::to_string(id) + ", port " +
                             std::to_string(port));
                EXPECT_EQ(applet->setText(id, name.c_str(), port), kOutOfRange);
                EXPECT_EQ(text(id, port), before);
            }
        }
    }
}

// Catches a file name measured past its buffer: a 1024-byte name without a terminator is refused after
// reading exactly its 1024 bytes (AddressSanitizer sees one byte more), on every text parameter.
TEST_P(HostileInput, UnterminatedNameBufferIsRefusedWithinIt) {
    const std::vector<std::int32_t> ids = settableTexts();
    if (ids.empty()) GTEST_SKIP() << definition().typeName << " has no text parameter";
    const auto buffer = std::make_unique<char[]>(1024);
    std::memset(buffer.get(), 'a', 1024);
    for (std::int32_t id : ids) {
        const std::string before = text(id, 0);
        EXPECT_EQ(applet->setText(id, buffer.get(), 0), kOutOfRange) << id;
        EXPECT_EQ(text(id, 0), before) << id;
    }
}

CONFORMANCE_INSTANTIATE(HostileInput);

}  // namespace
}  // namespace conformance
