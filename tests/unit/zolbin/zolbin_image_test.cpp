// The image reader: what it accepts, what it refuses, and that refusal reaches the loader.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "image.h"
#include "zolbin_sim.h"

namespace {

// One malformed image: `what` labels the case in test names and failure output, and `body` is
// appended after a valid header so the only fault is the body's own statement.
struct Case {
    const char* what;
    std::string body;  // lines after the header
};

// Found by argument-dependent lookup, so gtest prints a failing parameter as its label rather than
// as raw bytes; the body, which may hold a NUL or tab, is never printed.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

// The reader refuses text whose first statement is not this header, so every case body is wrapped
// in it before parsing.
std::string image(const std::string& body) {
    return "hardware-applet 1\n" + body;
}

class MalformedImage : public ::testing::TestWithParam<Case> {};

// Catches a reader that lets a malformed statement through (the loader must answer null).
TEST_P(MalformedImage, IsRefusedByReaderAndLoader) {
    // With the header valid, a refusal here can only come from the case body.
    const std::string text = image(GetParam().body);
    zolbin::Image parsed;
    std::string error;
    // A refusal must also fill the error text; an empty message would pass the first check but
    // fail the second.
    EXPECT_FALSE(zolbin::parseHardwareAppletImage(text.data(), text.size(), parsed, &error));
    EXPECT_FALSE(error.empty());
    // The same bytes given to the loader must give null, so a reader refusal cannot be lost on the
    // way into an applet.
    EXPECT_EQ(zolbin_load_memory(text.data(), text.size(), ZOLBIN_LOAD_FLAGS), nullptr);
}

// kGood is shown to be accepted on its own in RequiresTheHeaderFirst; cases prefix it to build
// duplicates against a valid statement or to push the fault onto a later line.
const std::string kGood = "register R id=1 width=8 access=rw\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedImage,
    ::testing::Values(
        Case{"unknown keyword", kGood + "registr S id=2 width=8 access=rw\n"},
        Case{"missing id", "register R width=8 access=rw\n"},
        Case{"missing width", "register R id=1 access=rw\n"},
        Case{"missing access", "register R id=1 width=8\n"},
        Case{"missing name", "register id=1 width=8 access=rw\n"},
        Case{"unknown field", "register R id=1 width=8 access=rw colour=red\n"},
        Case{"field twice", "register R id=1 id=2 width=8 access=rw\n"},
        Case{"id with trailing junk", "register R id=12a width=8 access=rw\n"},
        Case{"id 0", "register R id=0 width=8 access=rw\n"},
        Case{"id above range", "register R id=1000001 width=8 access=rw\n"},
        Case{"id far above int32", "register R id=99999999999999999999 width=8 access=rw\n"},
        Case{"width 0", "register R id=1 width=0 access=rw\n"},
        Case{"width 65", "register R id=1 width=65 access=rw\n"},
        Case{"bad access word", "register R id=1 width=8 access=rx\n"},
        Case{"bad scope word", "register R id=1 width=8 access=rw scope=port\n"},
        Case{"bad kind word", "register R id=1 width=8 access=rw kind=float\n"},
        Case{"count 0", "register R id=1 width=8 access=rw count=0\n"},
        Case{"start above width", "register R id=1 width=8 access=rw start=256\n"},
        Case{"hex start above width", "register R id=1 width=33 access=rw start=0x200000000\n"},
        Case{"negative start below width", "register R id=1 width=8 access=rw start=-129\n"},
        Case{"start not a number", "register R id=1 width=8 access=rw start=ten\n"},
        Case{"quoted number", "register R id=\"1\" width=8 access=rw\n"},
        Case{"double start not finite", "register R id=1 width=64 access=rw kind=double start=inf\n"},
        Case{"text start too long",
             "register R id=1 width=64 access=rw kind=text start=" + std::string(256, 'x') + "\n"},
        Case{"unterminated quote", "register R id=1 width=8 access=rw attr=\"open\n"},
        Case{"unknown escape", "register R id=1 width=8 access=rw attr=\"a\\tb\"\n"},
        Case{"no space after quote", "register R id=1 width=8 access=rw attr=\"a\"b\n"},
        Case{"duplicate register name", kGood + "register R id=2 width=8 access=rw\n"},
        Case{"duplicate register id", kGood + "register S id=1 width=8 access=rw\n"},
        Case{"event without kind", "event E index=0\n"}, Case{"event without index", "event E kind=1\n"},
        Case{"negative event index", "event E index=-1 kind=1\n"},
        Case{"duplicate event index", "event E index=3 kind=1\nevent F index=3 kind=1\n"},
        Case{"duplicate event name", "event E index=3 kind=1\nevent E index=4 kind=1\n"},
        Case{"empty quoted name", "register \"\" id=1 width=8 access=rw\n"},
        Case{"unterminated quoted name", "register \"R 0 id=1 width=8 access=rw\n"},
        Case{"tab in quoted name", "register \"R\t0\" id=1 width=8 access=rw\n"},
        Case{"no space after quoted name", "register \"R 0\"id=1 width=8 access=rw\n"},
        Case{"quoted name twice",
             "register \"R 0\" id=1 width=8 access=rw\nregister \"R 0\" id=2 width=8 access=rw\n"},
        Case{"second header", "hardware-applet 1\n"}, Case{"NUL byte", kGood + std::string(1, '\0') + "\n"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // gtest names may hold only letters, digits and underscores, so every other character
        // becomes '_': "id 0" becomes "id_0" and "NUL byte" becomes "NUL_byte".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Catches a reader that accepts text that is not an image (no header, or another version); the
// statement the malformed cases start from is itself accepted.
TEST(ImageReader, RequiresTheHeaderFirst) {
    // The control shows kGood behind the header is accepted, so each refusal in the loop below
    // comes from the header alone.
    const std::string control = image(kGood);
    zolbin::Image accepted;
    EXPECT_TRUE(zolbin::parseHardwareAppletImage(control.data(), control.size(), accepted, nullptr));
    // In order: nothing at all, a comment only, a statement with no header, another version, and a
    // header that comes after a statement, which shows the header must come first and not merely
    // be present.
    for (const std::string& text : {std::string(""), std::string("# only a comment\n"), kGood,
                                    "hardware-applet 2\n" + kGood, kGood + "hardware-applet 1\n"}) {
        zolbin::Image parsed;
        EXPECT_FALSE(zolbin::parseHardwareAppletImage(text.data(), text.size(), parsed, nullptr)) << text;
    }
}

// Catches a reader that chokes on the harmless variations of layout (CRLF, tabs, trailing comments,
// no final newline) or mis-reads the edges of the value ranges.
TEST(ImageReader, AcceptsLayoutVariationsAndRangeEdges) {
    // The text has a comment before the header, a trailing comment on the header, CRLF endings, a
    // blank line, a tab and a double blank between words, and a last line with no newline.
    const std::string text =
        "# leading comment\r\n"
        "hardware-applet 1   # trailing comment\r\n"
        "\r\n"
        "\tregister  A\tid=1 width=8 access=rw start=-128 # signed edge\r\n"
        "register B id=1000000 width=64 access=ro start=0xFFFFFFFFFFFFFFFF\n"
        "register C id=7 width=64 access=rw start=-9223372036854775808\n"
        "register D id=8 width=1 access=rw attr=\"has # and \\\"quotes\\\" and \\\\\" scope=board\n"
        "event E index=2147483647 kind=-5";
    zolbin::Image parsed;
    std::string error;
    ASSERT_TRUE(zolbin::parseHardwareAppletImage(text.data(), text.size(), parsed, &error)) << error;
    ASSERT_EQ(parsed.registers.size(), 4u);
    // -128 in an 8-bit register is kept as its 8-bit two's complement, 0x80, not sign-extended to
    // 64 bits.
    EXPECT_EQ(parsed.registers[0].startValue, 0x80u);
    EXPECT_EQ(parsed.registers[1].id, 1000000);
    // A 64-bit hex start is taken as unsigned, so all sixteen F digits give every bit set rather
    // than an overflow.
    EXPECT_EQ(parsed.registers[1].startValue, ~uint64_t{0});
    // The lowest int64 value is kept as its bit pattern: only bit 63 set.
    EXPECT_EQ(parsed.registers[2].startValue, uint64_t{1} << 63);
    EXPECT_EQ(parsed.registers[3].attributes, "has # and \"quotes\" and \\");
    // scope=board is what sets boardWide.
    EXPECT_TRUE(parsed.registers[3].boardWide);
    ASSERT_EQ(parsed.events.size(), 1u);
    // The event index reaches INT32_MAX, and kind may be negative.
    EXPECT_EQ(parsed.events[0].index, 2147483647);
    EXPECT_EQ(parsed.events[0].kind, -5);
}

// Catches a quoted register name cut at its blank or kept with its quotes, and a quoted header taken for
// the header.
TEST(ImageReader, TakesQuotedNamesWithBlanks) {
    // The quoted name holds a blank, and the unquoted name is the same text without " 0", so the
    // two must not be taken as duplicates; the event name carries escaped quotes.
    const std::string text = image(
        "register \"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0\" id=1 width=8 access=rw\n"
        "register Device1_Process0_Shading_ShadingBuffer_CoefficientFile id=2 width=8 access=rw\n"
        "event \"an \\\"event\\\"\" index=0 kind=1\n");
    zolbin::Image parsed;
    std::string error;
    ASSERT_TRUE(zolbin::parseHardwareAppletImage(text.data(), text.size(), parsed, &error)) << error;
    ASSERT_EQ(parsed.registers.size(), 2u);
    EXPECT_EQ(parsed.registers[0].name, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0");
    EXPECT_EQ(parsed.registers[1].name, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile");
    ASSERT_EQ(parsed.events.size(), 1u);
    EXPECT_EQ(parsed.events[0].name, "an \"event\"");
    // Quotes are allowed for names but not for the header's version number.
    const std::string quotedHeader = "hardware-applet \"1\"\n";
    EXPECT_FALSE(zolbin::parseHardwareAppletImage(quotedHeader.data(), quotedHeader.size(), parsed, nullptr));
}

// Catches an error report that does not say where the fault is.
TEST(ImageReader, NamesTheLineOfTheFault) {
    const std::string text = image("# fine\nregister R id=1 width=99 access=rw\n");
    zolbin::Image parsed;
    std::string error;
    ASSERT_FALSE(zolbin::parseHardwareAppletImage(text.data(), text.size(), parsed, &error));
    // The message must give both the line and the field at fault.
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(error.find("width"), std::string::npos) << error;
}

}  // namespace
