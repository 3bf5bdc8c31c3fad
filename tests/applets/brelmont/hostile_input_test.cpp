// Brelmont's own hostile input through the exports, each case a row: a LUT save that the disk cuts short,
// file names kept through a configuration file, lookup-table files with entries the table cannot hold,
// FIFOs, devices and oversized files named where a LUT or settings file is read. No hang (an alarm ends a
// test that blocks), no crash, the documented code, and nothing changed that was in effect. The rows every
// applet meets are the conformance suite's (tests/conformance/hostile_input_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../support/tarv/test_support/hostile_files.h"
#include "brelmont/tables/tables.h"
#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"

namespace brelmont_test {
namespace {

namespace ids = tarv::kit::fg;
using namespace tarv::test_support;  // the hostile files

constexpr std::int32_t kOutOfRange = FG_ERR_VALUE_OUT_OF_RANGE;
constexpr std::int32_t kFileAccess = FG_ERR_FILE_ACCESS_FAILED;
// A gray LUT file of 256 entries, entry 5 given as the text `fifth`, the others the identity.
std::string lutFile(const ScratchDir& dir, const std::string& name, const std::string& fifth) {
    std::string text =
        "# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 256; ++i)
        text += std::to_string(i) + "," + (i == 5 ? fifth : std::to_string(i)) + ";\n";
    return dir.write(name, text);
}

class HostileInput : public BrelmontTest {
  protected:
    void SetUp() override {
        brelmont_test::BrelmontTest::SetUp();
        applet = start();
        ASSERT_NE(applet, nullptr);
    }
    std::string text(std::int32_t id, std::int32_t port) {
        return tarv::test_support::textOf(*applet, id, port);
    }
    double real(std::int32_t id, std::int32_t port) {
        double value = -1;
        EXPECT_EQ(applet->get(id, &value, port), 0);
        return value;
    }
    std::vector<std::uint32_t> table(std::int32_t port) {
        std::vector<std::uint32_t> values(256, 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, 256, values.data()};
        EXPECT_EQ(applet->getParameterWithType(ids::FG_LUT_VALUE, &block, port, 4096), 0);
        return values;
    }
    std::vector<std::uint32_t> hardwareTable(std::int32_t port) {
        std::vector<std::uint32_t> values(256, 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, 256, values.data()};
        const std::string name =
            "Device1_Process" + std::to_string(port) + "_LookupTable_LookupTable_LUTcontent";
        EXPECT_EQ(board().readRegister(name, port, 4096, &block), 0);
        return values;
    }

    std::unique_ptr<Applet> applet;
    ScratchDir dir;
};

// Catches a LUT save that writes its target in place: cut short by a full disk it leaves a truncated file
// although it reports the failure. The previous file stays byte for byte and no temporary file is left.
// (The configuration file's row is the conformance suite's.)
TEST_F(HostileInput, LutSaveCutShortLeavesThePreviousFile) {
    struct Row {
        const char* what;
        std::string file;
        std::function<std::int32_t()> save;
    };
    const std::string lut = dir.file("table.lut");
    const std::vector<Row> rows = {
        {"lookup table", lut, [&] { return applet->setText(ids::FG_LUT_SAVE_FILE, lut.c_str(), 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(applet->set(ids::FG_PROCESSING_GAIN, 2.0, 0), 0);
        ASSERT_EQ(row.save(), 0);
        const std::string previous = readFile(row.file);
        ASSERT_GT(previous.size(), 1500u);
        ASSERT_EQ(applet->set(ids::FG_PROCESSING_GAIN, 0.5, 0), 0);  // the next save would differ
        std::int32_t code = 0;
        {
            FileSizeLimit full(1000);
            code = row.save();
        }
        EXPECT_EQ(code, kFileAccess);
        EXPECT_EQ(applet->lastErrorNumber(), kFileAccess);
        EXPECT_EQ(readFile(row.file), previous);
        ASSERT_EQ(row.save(), 0);  // the limit gone, the save goes through
        EXPECT_NE(readFile(row.file), previous);
    }
    EXPECT_EQ(entriesOf(dir).size(), 1u);  // the target, no temporary file
}

// Catches a refused file name losing the name kept before, and a name holding a section line that is taken
// for it on the next load: accepted names come back whole, the other ports untouched. (Each character a
// configuration file cannot hold is a row of the conformance suite.)
TEST_F(HostileInput, FileNamesThatWouldInjectConfigurationLines) {
    struct Row {
        const char* what;
        std::string name;
        std::int32_t code;
    };
    const std::vector<Row> rows = {
        {"line break and a section", "a.lut\n[Port B]\nFG_PROCESSING_GAIN=9;\n", kOutOfRange},
        {"a section name inside", "/luts/[Port B]/a.lut", 0},
        {"blanks, brackets and UTF-8",
         "/luts/my [Port A] t\xc3\xa4"
         "ble.lut",
         0},
        {"longer than 235 bytes", "/" + std::string(600, 'n') + ".lut", 0},
    };
    const std::string kept = "/luts/kept.lut";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (std::int32_t id : {ids::FG_LUT_CUSTOM_FILE, ids::FG_LUT_SAVE_FILE}) {
            if (id == ids::FG_LUT_SAVE_FILE && row.code == 0) continue;  // a save would write the file
            ASSERT_EQ(applet->setText(id, id == ids::FG_LUT_SAVE_FILE ? "" : kept.c_str(), 0), 0);
            EXPECT_EQ(applet->setText(id, row.name.c_str(), 0), row.code) << id;
            EXPECT_EQ(text(id, 0), row.code == 0 ? row.name : (id == ids::FG_LUT_SAVE_FILE ? "" : kept))
                << id;
        }
        if (row.code != 0) continue;
        // The accepted name (processing type: only kept) through a configuration file.
        ASSERT_EQ(applet->set(ids::FG_PROCESSING_GAIN, 2.0, 0), 0);
        ASSERT_EQ(applet->set(ids::FG_PROCESSING_GAIN, 1.5, 1), 0);
        const std::string file = dir.file("names.kxp");
        ASSERT_EQ(applet->saveConfig(file.c_str()), 0);
        auto fresh = start();
        ASSERT_NE(fresh, nullptr);
        applet.swap(fresh);
        fresh.reset();
        ASSERT_EQ(applet->loadConfig(file.c_str()), 0);
        EXPECT_EQ(text(ids::FG_LUT_CUSTOM_FILE, 0), row.name);
        EXPECT_EQ(text(ids::FG_LUT_CUSTOM_FILE, 1), "");
        EXPECT_EQ(real(ids::FG_PROCESSING_GAIN, 0), 2.0);
        EXPECT_EQ(real(ids::FG_PROCESSING_GAIN, 1), 1.5);
    }
}

// Catches a LUT file whose entries the table cannot hold being taken: the table would read values the
// 8-bit register never got. The file is refused like an out-of-range entry, the table stays as it was.
TEST_F(HostileInput, LutFileEntriesOutsideTheTableRange) {
    struct Row {
        const char* entry;
        std::int32_t code;
    };
    const Row rows[] = {{"-1", kOutOfRange},          {"256", kOutOfRange},
                        {"2147483648", kOutOfRange},  {"100000000000000000000", kOutOfRange},
                        {"-2147483649", kOutOfRange}, {"255", 0}};
    const std::string good = lutFile(dir, "good.lut", "200");
    ASSERT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, good.c_str(), 0), 0);
    ASSERT_EQ(applet->set(ids::FG_LUT_TYPE, 0, 0), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        ASSERT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, good.c_str(), 0), 0);
        const std::vector<std::uint32_t> before = table(0);
        ASSERT_EQ(before[5], 200u);
        const std::string bad = lutFile(dir, std::string("entry") + row.entry + ".lut", row.entry);
        EXPECT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, bad.c_str(), 0), row.code);
        if (row.code == 0) {
            EXPECT_EQ(table(0)[5], 255u);
            continue;
        }
        EXPECT_EQ(text(ids::FG_LUT_CUSTOM_FILE, 0), good);
        EXPECT_EQ(table(0), before);
        EXPECT_EQ(hardwareTable(0), before);
    }
    // Switching to the file type with such a file keeps the processing type.
    ASSERT_EQ(applet->set(ids::FG_LUT_TYPE, 3, 1), 0);
    const std::vector<std::uint32_t> before = table(1);
    ASSERT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, lutFile(dir, "minus.lut", "-1").c_str(), 1), 0);
    EXPECT_EQ(applet->set(ids::FG_LUT_TYPE, 0, 1), kOutOfRange);
    std::int32_t type = -1;
    EXPECT_EQ(applet->get(ids::FG_LUT_TYPE, &type, 1), 0);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(table(1), before);
}

// Catches a FIFO, a device, a folder or an oversized file named where a LUT file is read or written being
// opened: a FIFO blocks for ever, /dev/zero grows memory without end. A load answers -2076 as for a
// missing file, a save -5001, and each is left as it is. (The configuration file's rows are the
// conformance suite's.)
TEST_F(HostileInput, OnlyRegularLutFilesWithinTheBoundAreReadOrReplaced) {
    HangGuard guard;
    struct Row {
        const char* what;
        std::string path;
    };
    const std::string folder = dir.file("folder.lut");
    std::filesystem::create_directory(folder);
    const std::vector<Row> luts = {
        {"FIFO", fifo(dir, "fifo.lut")},
        {"device", deviceLink(dir, "zero.lut")},
        {"folder", folder},
        {"oversized",
         oversized(dir, "big.lut", "# Lut data file v1.1\n\n[gray]\n\nnrOfElements=256;\n0,9;\n")},
    };
    const std::string good = lutFile(dir, "good.lut", "5");
    ASSERT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, good.c_str(), 0), 0);
    ASSERT_EQ(applet->set(ids::FG_LUT_TYPE, 0, 0), 0);
    const std::vector<std::uint32_t> before = table(0);
    for (const Row& row : luts) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, row.path.c_str(), 0), FG_ERR_FILE_NOT_FOUND);
        EXPECT_EQ(text(ids::FG_LUT_CUSTOM_FILE, 0), good);
        EXPECT_EQ(table(0), before);
        if (std::string(row.what) == "oversized") continue;
        EXPECT_EQ(applet->setText(ids::FG_LUT_SAVE_FILE, row.path.c_str(), 0), kFileAccess);
        EXPECT_FALSE(std::filesystem::is_regular_file(row.path));
    }
}

// Catches a LUT save whose temporary file is named after the target: beside a name of 250 characters
// (the file system takes 255) it cannot be made. The table saved under such a name loads back.
TEST_F(HostileInput, LongestLutFileNamesSaveAndLoad) {
    const std::string name = std::string(246, 'l') + ".lut";
    const std::string lut = dir.file(name);
    ASSERT_EQ(applet->set(ids::FG_PROCESSING_GAIN, 2.0, 0), 0);
    ASSERT_EQ(applet->setText(ids::FG_LUT_SAVE_FILE, lut.c_str(), 0), 0);
    EXPECT_EQ(applet->setText(ids::FG_LUT_SAVE_FILE, lut.c_str(), 0), 0);  // replacing the file too
    const std::vector<std::uint32_t> saved = table(0);
    ASSERT_EQ(applet->set(ids::FG_PROCESSING_GAIN, 1.0, 0), 0);
    ASSERT_NE(table(0), saved);
    ASSERT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, lut.c_str(), 0), 0);
    ASSERT_EQ(applet->set(ids::FG_LUT_TYPE, 0, 0), 0);
    EXPECT_EQ(table(0), saved);
    EXPECT_EQ(entriesOf(dir), std::vector<std::string>{name});
}

// Catches "inspect.conf" read when it is a FIFO, a device or oversized (start-up would block or grow
// without end): it is ignored, and start-up goes on without exported design parameters. A regular file
// beside the same library copy is read (the rows would pass for a file never looked at otherwise).
TEST_F(HostileInput, SettingsFileThatIsNoRegularFileIsIgnored) {
    HangGuard guard;
    const std::string settings = "[Brelmont]\nDevice1_Process2_Buffer_0_DRAM_A_0_XLength = yes\n";
    const auto library = tarv::host::AppletLibrary::load(dir.copy(TARV_APPLET_PATH, "Brelmont.so"));
    ASSERT_NE(library, nullptr);
    const std::string conf = dir.file("inspect.conf");
    struct Row {
        const char* what;
        std::function<void()> make;
        std::int32_t exported;
    };
    const std::vector<Row> rows = {
        {"regular", [&] { dir.write("inspect.conf", settings); }, 1},
        {"FIFO", [&] { fifo(dir, "inspect.conf"); }, 0},
        {"device", [&] { deviceLink(dir, "inspect.conf"); }, 0},
        {"oversized", [&] { oversized(dir, "inspect.conf", settings); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::filesystem::remove(conf);
        row.make();
        const auto started = start(0, nullptr, library);
        ASSERT_NE(started, nullptr);
        EXPECT_EQ(started->nrOfParameter(), tarv::brelmont::kParameterCount + row.exported);
    }
}

// Catches the longest name a buffer of 1024 bytes holds (1023 bytes and its terminator) being refused or
// cut. (The unterminated buffer's row is the conformance suite's.)
TEST_F(HostileInput, LongestTerminatedNameIsKept) {
    const std::string name(1023, 'a');
    EXPECT_EQ(applet->setText(ids::FG_LUT_CUSTOM_FILE, name.c_str(), 0), 0);
    EXPECT_EQ(text(ids::FG_LUT_CUSTOM_FILE, 0), name);
}

}  // namespace
}  // namespace brelmont_test
