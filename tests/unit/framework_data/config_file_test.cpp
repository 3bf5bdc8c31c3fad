/*
 * Tests the parser for .kxp configuration text and the applet base's save, load and
 * parameter-document calls built on it. Each table case writes a scratch file and reads one value
 * through a small lambda that turns every reader's result into text, so one expectation checks
 * both the return code and what was stored. TestApplet keeps two ports of values of each stored
 * type and writes and reads them through the parser in its two overrides. While doing so, it
 * probes from another thread whether the parameter lock is held. Saved files are checked byte for
 * byte, and load cases check that the header is judged before any port is read.
 */
#include <tarv/abi/errors.h>
#include <tarv/framework/config_file_parser.h>
#include <tarv/framework/fg_qm_wrapper.h>
#include <tarv/framework/locks.h>
#include <tarv/framework/parameter_info_tree.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "tarv/test_support/device_files.h"
#include "tarv/test_support/scratch_dir.h"

using tarv::framework::Fg_ConfigFileParser;
using tarv::test_support::readFile;
using tarv::test_support::readTextFile;
using tarv::test_support::ScratchDir;

namespace {

// ---- parser operations ------------------------------------------------------------------------------

struct ParseCase {
    // Label of the row only; the generated test names use the row's index.
    const char* what;
    const char* content;
    // Runs one read against the opened parser, stores the result as text in the string and returns
    // the parser's code.
    std::function<std::int32_t(Fg_ConfigFileParser&, std::string&)> operation;
    std::int32_t result;
    std::string value;
};

class ConfigParserTest : public ::testing::TestWithParam<ParseCase> {};

// Reads a key by scanning lines, with no section involved.
auto fromLine(const char* key) {
    return [key](Fg_ConfigFileParser& p, std::string& out) { return p.parseKeyFromLine(key, out); };
}
auto portString(int port, const char* key) {
    return [port, key](Fg_ConfigFileParser& p, std::string& out) {
        return p.parsePortStringKey(port, key, out);
    };
}
// Typed readers report their number as text; the start value shows when a reader left it unchanged.
template <typename T, typename Read>
auto typed(T start, Read read) {
    return [start, read](Fg_ConfigFileParser& p, std::string& out) {
        T v = start;
        const std::int32_t r = read(p, &v);
        // std::to_string prints a double with six decimals, so a read of -0.048 appears in the
        // table as "-0.048000".
        out = std::to_string(v);
        return r;
    };
}
auto portInt(int port, const char* key) {
    return typed<std::int32_t>(
        -77, [=](Fg_ConfigFileParser& p, std::int32_t* v) { return p.parsePortIntKey(port, key, v); });
}
auto portDouble(int port, const char* key) {
    return typed<double>(
        -77, [=](Fg_ConfigFileParser& p, double* v) { return p.parsePortDoubleKey(port, key, v); });
}
auto portUInt64(int port, const char* key) {
    // The start value is 77 here because an unsigned reader cannot hold the -77 used elsewhere.
    return typed<std::uint64_t>(
        77, [=](Fg_ConfigFileParser& p, std::uint64_t* v) { return p.parsePortUInt64Key(port, key, v); });
}
auto header(const char* key) {
    return typed<std::int32_t>(
        -77, [=](Fg_ConfigFileParser& p, std::int32_t* v) { return p.parseIntKeyFromHeader(key, v); });
}

}  // namespace

// Catches value extraction that differs from the file format's rules (split characters, prefix keys,
// sections, empty values, conversions, the header line end).
TEST_P(ConfigParserTest, ReadsTheDocumentedValue) {
    const ParseCase& c = GetParam();
    ScratchDir dir;
    // The second argument true is used for every read-only case in this file; the read-write test
    // below passes false.
    Fg_ConfigFileParser parser(dir.write("in.kxp", c.content).c_str(), true);
    ASSERT_TRUE(parser.isOpen());
    // A read that fails may overwrite this with "Error" (string readers) or leave the -77 start
    // value (typed readers), and the table states which for each case.
    std::string value = "unset";
    EXPECT_EQ(c.operation(parser, value), c.result);
    EXPECT_EQ(value, c.value);
}

// Worked rows: for key FG_A=B, the line FG_A=BC=8 starts with the key but is skipped, and FG_A=B=7
// gives 7. A value 'a=b' is cut at '=' to "a". 99999999999 saturates to 2147483647. The port 0
// search runs forward past later sections but never sees a key written before [Port A]. A section
// line must hold only the section name and blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigParserTest,
    ::testing::Values(
        ParseCase{"quoted header value", "x\nTyp='Brelmont';\n", fromLine("Typ"), FG_OK, "Brelmont"},
        ParseCase{"unquoted header value keeps the rest of the line", "Typ=Brelmont;\n", fromLine("Typ"),
                  FG_OK, "Brelmont;\n"},
        ParseCase{"first line holding the key decides", "XTyp='a';\nTyp='b';\n", fromLine("Typ"), FG_OK, "a"},
        ParseCase{"missing header key", "Hersteller='x';\n", fromLine("Typ"), FG_ERR_KEY_NOT_FOUND, "Error"},
        ParseCase{"plain port value", "[Port A]\nFG_WIDTH=1024;\n", portString(0, "FG_WIDTH"), FG_OK, "1024"},
        ParseCase{"quoted path", "[Port B]\nFG_LUT='C:\\luts\\a.txt';\n", portString(1, "FG_LUT"), FG_OK,
                  "C:\\luts\\a.txt"},
        ParseCase{"a longer key with the same start is skipped", "[Port A]\nFG_WIDTHX=1;\nFG_WIDTH=2;\n",
                  portInt(0, "FG_WIDTH"), FG_OK, "2"},
        ParseCase{"a key twice after its section: the first",
                  "[Port B]\nFG_W=1;\n[Port A]\nFG_W=2;\nFG_W=3;\n", portInt(0, "FG_W"), FG_OK, "2"},
        ParseCase{"a key holding '=' matches the line's start", "[Port A]\nFG_A=BC=8;\nFG_A=1;\nFG_A=B=7;\n",
                  portString(0, "FG_A=B"), FG_OK, "7"},
        ParseCase{"key only in a later section", "[Port A]\n\n[Port B]\nFG_W=5;\n", portInt(0, "FG_W"), FG_OK,
                  "5"},
        ParseCase{"key before its section is not seen", "FG_W=5;\n[Port A]\n", portInt(0, "FG_W"), -1, "-77"},
        ParseCase{"missing section", "[Port A]\nFG_W=5;\n", portString(3, "FG_W"), FG_ERR_KEY_NOT_FOUND,
                  "Error"},
        ParseCase{"null key", "[Port A]\nFG_W=5;\n", portInt(0, nullptr), -1, "-77"},
        ParseCase{"nothing between = and ; reads empty", "[Port A]\nFG_S=;\n", portString(0, "FG_S"), FG_OK,
                  ""},
        ParseCase{"two quote marks read empty", "[Port A]\nFG_S='';\n", portString(0, "FG_S"), FG_OK, ""},
        ParseCase{"empty converts to 0", "[Port A]\nFG_W=;\n", portInt(0, "FG_W"), FG_OK, "0"},
        ParseCase{"last line without line end", "[Port A]\nFG_S=';", portString(0, "FG_S"), FG_OK, ""},
        ParseCase{"value cut at '='", "[Port A]\nFG_S='a=b';\n", portString(0, "FG_S"), FG_OK, "a"},
        ParseCase{"a value holding Error counts as missing", "[Port A]\nFG_W=Error1;\n", portInt(0, "FG_W"),
                  -1, "-77"},
        ParseCase{"int saturates like the target runtime", "[Port A]\nFG_W=99999999999;\n",
                  portInt(0, "FG_W"), FG_OK, "2147483647"},
        ParseCase{"double with blanks and trailing text", "[Port D]\nFG_D=  -0.048xyz;\n",
                  portDouble(3, "FG_D"), FG_OK, "-0.048000"},
        ParseCase{"uint64 beyond the 32-bit range", "[Port A]\nFG_U=18446744073709551615;\n",
                  portUInt64(0, "FG_U"), FG_OK, "18446744073709551615"},
        ParseCase{"header key after the header line", "[Kamerasektion]\n\nAktivePort=2;\n",
                  header("AktivePort"), FG_OK, "2"},
        ParseCase{"CRLF header line", "[Kamerasektion]\r\n\r\nAktivePort=1;\r\n", header("AktivePort"), FG_OK,
                  "1"},
        ParseCase{"blanks around the header line", " [Kamerasektion]\t \n\nAktivePort=0;\n",
                  header("AktivePort"), FG_OK, "0"},
        ParseCase{"blanks around a port section line", "  [Port B] \r\nFG_W=3;\n", portInt(1, "FG_W"), FG_OK,
                  "3"},
        ParseCase{"a value holding a section name is no section line",
                  "[Port A]\nFG_LUT='/x/[Port B]';\nFG_W=1;\n[Port B]\nFG_W=2;\n", portInt(1, "FG_W"), FG_OK,
                  "2"},
        ParseCase{"a section line with more on it is no section line", "[Port B] x\nFG_W=4;\n",
                  portInt(1, "FG_W"), -1, "-77"},
        ParseCase{"header line without line end", "AktivePort=0;\n[Kamerasektion]", header("AktivePort"), -1,
                  "-77"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Catches the writers' line forms, and a save that shows in the target's place before it is complete.
TEST(ConfigParser, WritesTheDocumentedLines) {
    ScratchDir dir;
    const std::string path = dir.file("out.kxp");
    // No input file, so the parser is not open, but it can still write once a save file is set.
    Fg_ConfigFileParser parser(nullptr, true);
    EXPECT_FALSE(parser.isOpen());
    ASSERT_TRUE(parser.setSaveFile(path.c_str()));
    parser.writeConfigFileHeader();
    parser.writePortSection(3);
    parser.writeConfigFile("FG_S", "a b");
    parser.writeConfigFileValue("FG_V", "x");
    parser.writeConfigFileIntKey("FG_I", std::numeric_limits<std::int32_t>::min());
    parser.writeConfigFileUInt64Key("FG_U", std::numeric_limits<std::uint64_t>::max());
    // Doubles are written with 12 significant digits: 1/3 gives 0.333333333333 and 1e20 gives
    // 1e+20, as the expected text shows.
    parser.wrtiteConfigFileDoubleKey("FG_D", 1.0 / 3.0);
    parser.wrtiteConfigFileDoubleKey("FG_E", 1e20);
    // Nothing exists at the target until close, so a half-written file never shows there.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(parser.close());
    EXPECT_EQ(
        readTextFile(path),
        "[Kamerasektion]\n\nConfigFileVersion=2.0;\n\n[Port D]\nFG_S='a b';\nFG_V=x;\nFG_I=-2147483648;\n"
        "FG_U=18446744073709551615;\nFG_D=0.333333333333;\nFG_E=1e+20;\n");
    // Only out.kxp remains in the scratch directory after close.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
    EXPECT_EQ(Fg_ConfigFileParser::portSectionName(0), "[Port A]");
    // The type check finds .kxp anywhere in the name, compares case-sensitively and refuses null.
    EXPECT_TRUE(Fg_ConfigFileParser::checkFileType("a.kxp.bak"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType("a.KXP"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType(nullptr));
    // A save name without .kxp is refused before any file is created.
    EXPECT_FALSE(parser.setSaveFile(dir.file("plain.txt").c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.file("plain.txt")));
}

// Catches lookups that remember the wrong section or key between calls on one parser, and lines kept
// from before a write on a read-write parser.
TEST(ConfigParser, ReadsOnOneParserFollowSectionsAndWrites) {
    ScratchDir dir;
    const std::string path = dir.write(
        "rw.kxp", "[Kamerasektion]\nAktivePort=1;\n[Port A]\nFG_W=1;\nFG_H=2;\n[Port B]\nFG_W=3;\n");
    // false makes this a read-write parser, so the lookups after the writes below see the written
    // lines.
    Fg_ConfigFileParser parser(path.c_str(), false);
    ASSERT_TRUE(parser.isOpen());
    std::int32_t value = 0;
    // Answers -1 for any code other than FG_OK, and resets value first so a stale number cannot
    // pass.
    const auto read = [&](int port, const char* key) {
        value = -77;
        return parser.parsePortIntKey(port, key, &value) == FG_OK ? value : -1;
    };
    EXPECT_EQ(read(1, "FG_W"), 3);
    EXPECT_EQ(read(0, "FG_W"), 1);
    // -1 because FG_H appears only in [Port A], before [Port B]: the search starts at the asked
    // section's line and runs forward, so it never sees earlier sections.
    EXPECT_EQ(read(1, "FG_H"), -1);
    EXPECT_EQ(read(0, "FG_H"), 2);
    EXPECT_EQ(parser.parseIntKeyFromHeader("AktivePort", &value), FG_OK);
    EXPECT_EQ(value, 1);
    // There is no [Port D] yet.
    EXPECT_EQ(read(3, "FG_W"), -1);
    parser.writePortSection(3);
    parser.writeConfigFileIntKey("FG_W", 9);
    parser.writeConfigFileIntKey("FG_H", 8);
    EXPECT_EQ(read(3, "FG_W"), 9);
    // FG_H=8 now sits in the appended [Port D] after [Port B], and the forward search from [Port
    // B] reaches it.
    EXPECT_EQ(read(1, "FG_H"), 8);
    // [Port A]'s first FG_W still comes first, so the appended FG_W=9 does not change this answer.
    EXPECT_EQ(read(0, "FG_W"), 1);
    EXPECT_TRUE(parser.close());
}

// Catches a reader that opens what is not a regular file (a FIFO blocks, a device never ends) or a file
// above the bound, and an existence test that finds what the reader refuses: the callers report such a
// path as missing, never as a file that failed to load.
TEST(ConfigParser, OnlyRegularFilesWithinTheBoundAreOpened) {
    namespace text = tarv::framework::text;
    ScratchDir dir;
    const std::string regular = dir.write("a.kxp", "[Kamerasektion]\n");
    const std::string fifo = dir.file("fifo.kxp");
    // Not every file system allows a FIFO, so that row is added only when one was made.
    const bool haveFifo = tarv::test_support::makeFifo(fifo);
    const std::string big = dir.write("big.kxp", "x");
    std::filesystem::resize_file(big, text::kMaxFileBytes + 1);
    const std::string atBound = dir.write("bound.kxp", "x");
    // A file of exactly kMaxFileBytes must still open, so the bound is inclusive.
    std::filesystem::resize_file(atBound, text::kMaxFileBytes);
    struct Row {
        std::string path;
        bool opened;
    };
    std::vector<Row> rows = {{regular, true},     {tarv::test_support::endlessDevice(), false},
                             {dir.path(), false}, {big, false},
                             {atBound, true},     {dir.file("none"), false}};
    if (haveFifo) rows.push_back({fifo, false});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // The existence test, the raw open and the parser must agree on every row.
        EXPECT_EQ(text::readable(row.path.c_str()), row.opened);
        std::FILE* file = text::openRegularFile(row.path.c_str(), "r");
        EXPECT_EQ(file != nullptr, row.opened);
        if (file != nullptr) std::fclose(file);
        Fg_ConfigFileParser parser(row.path.c_str(), true);
        EXPECT_EQ(parser.isOpen(), row.opened);
    }
}

// ---- base save and load (slots 14 and 15) through a small applet ------------------------------------

namespace {

// True when another thread cannot take the object's parameter lock right now.
bool lockHeldElsewhere(const FgQmWrapper& applet) {
    // Probed from a separate thread, so a lock owned by the calling thread counts as held. The
    // join completes before taken is read.
    std::atomic<bool> taken{false};
    std::thread([&] {
        if (applet.parameterLock().tryEnter()) {
            taken = true;
            // Released at once, so the probe leaves the lock as it found it.
            applet.parameterLock().leave();
        }
    }).join();
    return !taken;
}

// An applet with two ports holding one value of each stored type. Its two file overrides write and
// read those values through the parser, and the other overrides report no parameters and throw on
// any parameter access.
class TestApplet : public FgQmWrapper {
  public:
    static constexpr int kPorts = 2;
    std::int32_t width[kPorts] = {1024, 640};
    double debounce[kPorts] = {0.048, 1.0 / 3.0};
    // The largest 64-bit value checks that counters are not narrowed on the way through the file.
    std::uint64_t counter[kPorts] = {0, std::numeric_limits<std::uint64_t>::max()};
    // Port B's name is 300 'q' characters, one non-ASCII byte and ".lut", 305 bytes in all, which
    // shows no value is cut at 255.
    std::string lutFile[kPorts] = {"gamma.lut", std::string(300, 'q') + "\xB5.lut"};
    // Lets the load table prove that a rejected header stops the load before any port is read.
    int readCalls = 0;
    // Starts true and is combined with each probe, so a single probe that finds the lock free
    // keeps it false.
    bool lockHeldDuringFileWork = true;
    bool lockHeldDuringTypeName = false;

    bool readConfiguration(tarv::framework::Fg_ConfigFileParser& parser) override {
        ++readCalls;
        lockHeldDuringFileWork = lockHeldDuringFileWork && lockHeldElsewhere(*this);
        for (int port = 0; port < kPorts; ++port) {
            std::string file;
            // Stops at the first key a port lacks and returns false. Earlier numbers may already
            // have been stored, while the LUT name is assigned only after all four reads succeed.
            if (parser.parsePortIntKey(port, "FG_WIDTH", &width[port]) != 0 ||
                parser.parsePortDoubleKey(port, "FG_DEBOUNCE", &debounce[port]) != 0 ||
                parser.parsePortUInt64Key(port, "FG_COUNTER", &counter[port]) != 0 ||
                parser.parsePortStringKey(port, "FG_LUT_CUSTOM_FILE", file) != 0)
                return false;
            lutFile[port] = file;
        }
        return true;
    }
    void writeConfiguration(tarv::framework::Fg_ConfigFileParser& parser) override {
        lockHeldDuringFileWork = lockHeldDuringFileWork && lockHeldElsewhere(*this);
        for (int port = 0; port < kPorts; ++port) {
            // Writes one section per port, in port order, with the same four keys that
            // readConfiguration expects.
            parser.writePortSection(port);
            parser.writeConfigFileIntKey("FG_WIDTH", width[port]);
            parser.wrtiteConfigFileDoubleKey("FG_DEBOUNCE", debounce[port]);
            parser.writeConfigFileUInt64Key("FG_COUNTER", counter[port]);
            parser.writeConfigFile("FG_LUT_CUSTOM_FILE", lutFile[port].c_str());
        }
    }
    void buildParameterTree() override {}
    std::int32_t getParameterIdByName(const char*) override { return FG_ERR_INVALID_PARAMETER; }
    const char* getParameterName(std::int32_t) override { return nullptr; }
    std::int32_t getParameterId(std::int32_t) override { return FG_ERR_INVALID_PARAMETER; }
    std::int32_t getNrOfParameter() override { return 0; }
    // Records whether the lock is held while the type name is asked for, which the slot 16 test
    // checks. The load table shows that the file's Typ must match this name exactly, case
    // included.
    const char* getAppletTypeName() override {
        lockHeldDuringTypeName = lockHeldElsewhere(*this);
        return "Brelmont";
    }
    const char* getVersion() override { return "2.4"; }
    void dispatchSetParameter(std::int32_t, const void*, std::int32_t, std::int32_t) override {
        throw FG_ERR_INVALID_PARAMETER;
    }
    void dispatchGetParameter(std::int32_t, void*, std::int32_t, std::int32_t) override {
        throw FG_ERR_INVALID_PARAMETER;
    }
};

// The exact header that a save writes from this applet's type name and version; the load table
// reuses it as a valid header.
const std::string kSavedHeader =
    "[Kamerasektion]\n\nConfigFileVersion=2.0;\nHersteller='Tarvolent "
    "GmbH';\nTyp='Brelmont';\nVersion='2.4';\n"
    "LoadAppletId=0;\nAktivePort=0;\n";

// Values that differ from TestApplet's defaults, so a load that took effect shows, for example in
// Port B's width of 16 instead of 640.
const std::string kGoodPorts =
    "\n[Port A]\nFG_WIDTH=8;\nFG_DEBOUNCE=0.5;\nFG_COUNTER=3;\nFG_LUT_CUSTOM_FILE='a.lut';\n"
    "\n[Port B]\nFG_WIDTH=16;\nFG_DEBOUNCE=1.5;\nFG_COUNTER=4;\nFG_LUT_CUSTOM_FILE='';\n";

}  // namespace

// Catches a saved file that differs from the documented bytes, values cut at 255 characters, 64-bit or
// double values that do not come back, and a save or load that runs without the parameter lock.
TEST(ConfigFile, SaveThenLoadRestoresEveryValue) {
    ScratchDir dir;
    const std::string path = dir.file("camera.kxp");
    TestApplet saved;
    ASSERT_EQ(saved.saveConfig(nullptr, path.c_str()), FG_OK);
    EXPECT_EQ(saved.getLastError(), FG_OK);
    const std::string text = readTextFile(path);
    EXPECT_EQ(text.substr(0, kSavedHeader.size()), kSavedHeader);
    // Port B's LUT line is left out of the search; its long value is compared after the load
    // instead.
    EXPECT_NE(
        text.find("\n[Port A]\nFG_WIDTH=1024;\nFG_DEBOUNCE=0.048;\nFG_COUNTER=0;\n"
                  "FG_LUT_CUSTOM_FILE='gamma.lut';\n\n[Port B]\nFG_WIDTH=640;\nFG_DEBOUNCE=0.333333333333;\n"
                  "FG_COUNTER=18446744073709551615;\n"),
        std::string::npos)
        << text;

    // Starts from values that differ from the saved ones, so equality below proves the load wrote
    // them.
    TestApplet loaded;
    for (auto& w : loaded.width) w = 0;
    for (auto& c : loaded.counter) c = 1;
    for (auto& f : loaded.lutFile) f.clear();
    ASSERT_EQ(loaded.loadConfig(nullptr, path.c_str()), FG_OK);
    EXPECT_EQ(loaded.getLastError(), FG_OK);
    for (int port = 0; port < TestApplet::kPorts; ++port) {
        EXPECT_EQ(loaded.width[port], saved.width[port]);
        EXPECT_EQ(loaded.counter[port], saved.counter[port]);
        EXPECT_EQ(loaded.lutFile[port], saved.lutFile[port]);
    }
    EXPECT_EQ(loaded.debounce[0], 0.048);
    // 1/3 comes back as its 12-digit text, not as the exact double that was saved.
    EXPECT_EQ(loaded.debounce[1], 0.333333333333);
    EXPECT_EQ(loaded.lutFile[1].size(), 305u);
    EXPECT_TRUE(saved.lockHeldDuringFileWork);
    EXPECT_TRUE(loaded.lockHeldDuringFileWork);
    // The probe must succeed once the calls have returned.
    EXPECT_FALSE(lockHeldElsewhere(loaded)) << "the lock is released afterwards";
}

// Catches number formatting or parsing that follows the process locale, and a save or load that
// changes the process locale.
TEST(ConfigFile, DecimalCommaLocaleChangesNothing) {
    ScratchDir dir;
    TestApplet reference;
    // The reference file is saved under the starting locale for the byte comparison below.
    ASSERT_EQ(reference.saveConfig(nullptr, dir.file("c.kxp").c_str()), FG_OK);

    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, TARV_DECIMAL_COMMA_LOCALE) == nullptr)
        GTEST_SKIP() << TARV_DECIMAL_COMMA_LOCALE " is not installed";
    const std::string german = std::setlocale(LC_ALL, nullptr);
    TestApplet applet;
    const std::int32_t saveResult = applet.saveConfig(nullptr, dir.file("de.kxp").c_str());
    // Cleared so that the load must parse "0.048" itself; reading that text under the locale's
    // decimal comma would lose the fraction.
    applet.debounce[0] = 0;
    const std::int32_t loadResult = applet.loadConfig(nullptr, dir.file("de.kxp").c_str());
    const std::string after = std::setlocale(LC_ALL, nullptr);
    // The starting locale is restored before any expectation, so a failure leaves the process as
    // it was.
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(saveResult, FG_OK);
    EXPECT_EQ(loadResult, FG_OK);
    EXPECT_EQ(after, german);
    EXPECT_EQ(readFile(dir.file("de.kxp")), readFile(dir.file("c.kxp")));
    EXPECT_EQ(applet.debounce[0], 0.048);
}

namespace {

struct LoadCase {
    const char* what;
    // The missing-file row relies on this: with no content, the path points to nothing.
    std::string content;  // empty: no file is written
    const char* fileName;
    std::int32_t result;
    std::int32_t lastError;
    bool readsPorts;
};

class ConfigLoadTest : public ::testing::TestWithParam<LoadCase> {};

}  // namespace

// Catches header checks that pass a wrong file, reject a right one, touch the applet's values before the
// header is accepted, or report the wrong code or last error.
TEST_P(ConfigLoadTest, ChecksTheHeaderFirst) {
    const LoadCase& c = GetParam();
    ScratchDir dir;
    if (!c.content.empty()) dir.write(c.fileName, c.content);
    TestApplet applet;
    // Set to -1 first, so every row, success included, proves that loadConfig stores its own last
    // error.
    applet.setLastError(-1);
    EXPECT_EQ(applet.loadConfig(nullptr, dir.file(c.fileName).c_str()), c.result);
    EXPECT_EQ(applet.getLastError(), c.lastError);
    // A count of zero shows the header was rejected before any port was read.
    EXPECT_EQ(applet.readCalls, c.readsPorts ? 1 : 0);
    if (c.result == FG_OK) {
        EXPECT_EQ(applet.width[1], 16);
    }
}

// Rules the rows fix: the name needs .kxp somewhere in it (b.kxp.old loads, a.txt does not). The
// header needs Hersteller (even empty), a quoted Typ of matching case and AktivePort, while
// version lines are optional. The header must stand on its own line. A missing or wrongly named
// file returns FG_ERR_FILE_NOT_FOUND but records FG_ERR_CONFIG_LOAD_FAILED as the last error.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigLoadTest,
    ::testing::Values(
        LoadCase{"good file", kSavedHeader + kGoodPorts, "a.kxp", FG_OK, FG_OK, true},
        LoadCase{"CRLF file",
                 "[Kamerasektion]\r\n\r\nHersteller='x';\r\nTyp='Brelmont';\r\nAktivePort=0;\r\n"
                 "\r\n[Port A]\r\nFG_WIDTH=8;\r\nFG_DEBOUNCE=0.5;\r\nFG_COUNTER=3;\r\n"
                 "FG_LUT_CUSTOM_FILE='a.lut';\r\n\r\n[Port B]\r\nFG_WIDTH=16;\r\nFG_DEBOUNCE=1.5;\r\n"
                 "FG_COUNTER=4;\r\nFG_LUT_CUSTOM_FILE='';\r\n",
                 "crlf.kxp", FG_OK, FG_OK, true},
        LoadCase{"no version lines needed; .kxp inside the name",
                 "[Kamerasektion]\nHersteller='';\nTyp='Brelmont';\nAktivePort=3;\n" + kGoodPorts,
                 "b.kxp.old", FG_OK, FG_OK, true},
        LoadCase{"missing file", "", "none.kxp", FG_ERR_FILE_NOT_FOUND, FG_ERR_CONFIG_LOAD_FAILED, false},
        LoadCase{"name without .kxp", kSavedHeader + kGoodPorts, "a.txt", FG_ERR_FILE_NOT_FOUND,
                 FG_ERR_CONFIG_LOAD_FAILED, false},
        LoadCase{"no Hersteller", "[Kamerasektion]\nTyp='Brelmont';\nAktivePort=0;\n" + kGoodPorts, "c.kxp",
                 FG_ERR_CONFIG_LOAD_FAILED, FG_ERR_CONFIG_LOAD_FAILED, false},
        LoadCase{"Typ differs in case",
                 "[Kamerasektion]\nHersteller='x';\nTyp='brelmont';\nAktivePort=0;\n" + kGoodPorts, "d.kxp",
                 FG_ERR_CONFIG_LOAD_FAILED, FG_ERR_CONFIG_LOAD_FAILED, false},
        LoadCase{"Typ without quotes",
                 "[Kamerasektion]\nHersteller='x';\nTyp=Brelmont;\nAktivePort=0;\n" + kGoodPorts, "e.kxp",
                 FG_ERR_CONFIG_LOAD_FAILED, FG_ERR_CONFIG_LOAD_FAILED, false},
        LoadCase{"no AktivePort", "[Kamerasektion]\nHersteller='x';\nTyp='Brelmont';\n" + kGoodPorts, "f.kxp",
                 FG_ERR_CONFIG_LOAD_FAILED, FG_ERR_CONFIG_LOAD_FAILED, false},
        LoadCase{"blank after the header bracket",
                 "[Kamerasektion] \nHersteller='x';\nTyp='Brelmont';\nAktivePort=0;\n" + kGoodPorts, "g.kxp",
                 FG_OK, FG_OK, true},
        LoadCase{"header section only inside a value",
                 "Hersteller='[Kamerasektion]';\nTyp='Brelmont';\nAktivePort=0;\n" + kGoodPorts, "i.kxp",
                 FG_ERR_CONFIG_LOAD_FAILED, FG_ERR_CONFIG_LOAD_FAILED, false},
        LoadCase{"applet's own load fails", kSavedHeader + "\n[Port A]\nFG_WIDTH=8;\n", "h.kxp",
                 FG_ERR_CONFIG_LOAD_FAILED, FG_ERR_CONFIG_LOAD_FAILED, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Catches saves reported as success although no file or only part of it reached the disk.
TEST(ConfigFile, SaveFailuresAnswerFileAccessFailed) {
    ScratchDir dir;
    TestApplet applet;
    EXPECT_EQ(applet.saveConfig(nullptr, dir.file("camera.txt").c_str()), FG_ERR_FILE_ACCESS_FAILED);
    EXPECT_EQ(applet.getLastError(), FG_ERR_FILE_ACCESS_FAILED);
    EXPECT_FALSE(std::filesystem::exists(dir.file("camera.txt")));
    // Reset before each call, so each expectation shows that this call stored the code.
    applet.setLastError(0);
    EXPECT_EQ(applet.saveConfig(nullptr, dir.file("missing/dir/camera.kxp").c_str()),
              FG_ERR_FILE_ACCESS_FAILED);
    EXPECT_EQ(applet.getLastError(), FG_ERR_FILE_ACCESS_FAILED);
    std::error_code noLink;
    // Opening the link succeeds, but writes to /dev/full fail, so the save must notice a write or
    // close that fails.
    std::filesystem::create_symlink("/dev/full", dir.file("full.kxp"), noLink);
    if (noLink) GTEST_SKIP() << "no symbolic link to /dev/full here: the full-disk case is not run";
    applet.setLastError(0);
    EXPECT_EQ(applet.saveConfig(nullptr, dir.file("full.kxp").c_str()), FG_ERR_FILE_ACCESS_FAILED);
    EXPECT_EQ(applet.getLastError(), FG_ERR_FILE_ACCESS_FAILED);
}

// ---- slot 16 through the applet ---------------------------------------------------------------------

// Catches slot 16 without the parameter lock, a null length pointer dereferenced, and results not kept as
// the last error.
TEST(ConfigFile, Slot16TakesTheLockAndRecordsTheResult) {
    TestApplet applet;
    tarv::framework::ParameterInfoTree& tree = applet.getParameterInfoTree();
    ParameterNode* roi = tree.addCategory(0, nullptr, "ROI");
    tree.addInt32Node(roi, "Width", "FG_WIDTH", 16, 16384, 16, 3, 1, 1, nullptr, 100, 0);
    std::uint64_t length = 0;
    // With a null buffer, the call only reports in length the size the document needs.
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, nullptr, &length), FG_OK);
    EXPECT_GT(length, 1u);
    EXPECT_TRUE(applet.lockHeldDuringTypeName);
    EXPECT_EQ(applet.getLastError(), FG_OK);
    // A buffer of exactly the reported size must take the whole document.
    std::string buffer(length, 'x');
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &length), FG_OK);
    EXPECT_NE(buffer.find("<Integer Name='FG_WIDTH'>"), std::string::npos);
    // A null length pointer must return this code and record it, not be dereferenced.
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), nullptr), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet.getLastError(), FG_ERR_INVALID_PARAMETER);
    // The second argument 1 is refused with this code, which also becomes the last error.
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 1, buffer.data(), &length), FG_ERR_VALUE_NOT_SUPPORTED);
    EXPECT_EQ(applet.getLastError(), FG_ERR_VALUE_NOT_SUPPORTED);
    EXPECT_FALSE(lockHeldElsewhere(applet));
}
