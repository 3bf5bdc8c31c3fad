// The gray output path of a design that reports its output paths and its buffers' parallelism: the
// region's x window on a parallelism read by name, the output paths discovered at start-up, the format
// selecting one of them, DynamicShift following format, alignment and custom shift, and the pixel
// format writing the width again. One port, over the recording double's design parameters by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "role_registers.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;
using Role = kit::RegisterRole;
using Texts = std::map<std::string, std::string>;
using Accesses = std::vector<std::string>;

constexpr std::int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400, kPeriod = 25110,
                       kSelect = 25111, kFormat = 700, kAlignment = 4010, kPixelFormat = 200368,
                       kPacketMode = 200370, kTimeout = 1000, kCustomShift = 200396;
constexpr std::int32_t kGray8 = 3, kGray12 = 22, kGray16 = 1;
constexpr std::int32_t kSdkFailure = -4711;
constexpr std::int32_t kUnreadable = FG_ERR_SDK_LIBRARY_MISSING;  // -2031

const std::string kModule = "P0_OutputFormat";
const std::string kParallelism = "P0_Buffer_ParallelismAtBuffer";
const char* const kModules[] = {"P0_OutputFormat"};
const char* const kParallelismNames[] = {"P0_Buffer_ParallelismAtBuffer"};

std::string input(int n) {
    return kModule + "_FG_FORMAT_Input" + std::to_string(n);
}
std::string flag(int n) {
    return kModule + "_FG_FORMAT_InputFlag" + std::to_string(n);
}
std::string trash(int n) {
    return kModule + "_Convert" + std::to_string(n) + "_VirtualTrash_EnableTrash_Value";
}

// The image's texts: three present paths of 8, 12 and 16 bits on 16-bit output, buffers of 8 pixels.
Texts imageTexts() {
    Texts t = {{kModule + "_FG_FORMAT_NoOfInputs", "3"},
               {kModule + "_FG_FORMAT_MaxBits", "16"},
               {input(0), "FG_GRAY"},
               {input(1), "FG_GRAY12"},
               {input(2), "FG_GRAY16"},
               {kParallelism, "8"}};
    for (int n = 0; n < 3; ++n) t[flag(n)] = "1";
    return t;
}

constexpr kit::EnumerationEntry kPixelFormats[] = {{"Mono12", 259, "Mono12"}};
constexpr kit::EnumerationEntry kPacketModes[] = {{"Standard", 0, "FG_STANDARD"}};
constexpr kit::EnumerationEntry kFormats[] = {{"Gray 8bit", kGray8, "FG_GRAY"},
                                              {"Gray 12bit", kGray12, "FG_GRAY12"},
                                              {"Gray 16bit", kGray16, "FG_GRAY16"}};
constexpr kit::EnumerationEntry kAlignments[] = {{"Left Aligned", 1, "FG_LEFT_ALIGNED"},
                                                 {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
                                                 {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"}};

constexpr kit::CacheRow kCache[] = {
    {kWidth, CacheForm::Int32, 1, 1024},      {kHeight, CacheForm::Int32, 1, 1024},
    {kXOffset, CacheForm::Int32, 1, 0},       {kYOffset, CacheForm::Int32, 1, 0},
    {kPeriod, CacheForm::Int32, 1, 1},        {kSelect, CacheForm::Int32, 1, 0},
    {kPixelFormat, CacheForm::Int32, 1, 259}, {kPacketMode, CacheForm::Int32, 1, 0},
    {kTimeout, CacheForm::Int32, 1, 1000000}, {kFormat, CacheForm::Int32, 1, kGray8},
    {kAlignment, CacheForm::Int32, 1, 1},     {kCustomShift, CacheForm::Int32, 1, 0},
};

std::vector<kit::DispatchRow> dispatchRows() {
    using R = kit::DispatchRoute;
    using V = kit::ValueForm;
    const std::pair<std::int32_t, Operation> ops[] = {
        {kWidth, Operation::RoiWidth},           {kHeight, Operation::RoiHeight},
        {kXOffset, Operation::RoiXOffset},       {kYOffset, Operation::RoiYOffset},
        {kPeriod, Operation::ImageSelectPeriod}, {kSelect, Operation::ImageSelect},
        {kPixelFormat, Operation::PixelFormat},  {kPacketMode, Operation::CxpTriggerPacketMode},
        {kTimeout, Operation::Timeout},          {kFormat, Operation::Format},
        {kAlignment, Operation::BitAlignment},   {kCustomShift, Operation::CustomBitShiftRight},
    };
    std::vector<kit::DispatchRow> rows;
    for (const auto& [id, op] : ops) rows.push_back({id, V::Int32, R::Handler, R::Handler, op, 0});
    return rows;
}

kit::RegionOfInterestConfig parallelRegion() {
    kit::DramXWindow window;
    window.parallelism = kParallelismNames;
    return kit::twoDramBufferRegionOfInterest(32, 16, 16384, window);
}

kit::OutputFormatConfig discoveredOutput() {
    kit::OutputFormatConfig c = kit::outputFormat(kPixelFormats, kPacketModes, kFormats, kAlignments);
    c.discoveredPathModules = kModules;
    c.pixelFormatRewritesWidth = true;
    return c;
}

// The region on a parallelism and the output format with discovered paths, linked as in an applet; the
// design's texts are given before the start-up step that discovers the paths.
class GrayOutputBench : public ::testing::Test, protected RoleComponentBench {
  protected:
    GrayOutputBench() : RoleComponentBench(kCache, 1, dispatchRows()) {
        for (Role role : {Role::RoiWidth, Role::RoiHeight, Role::RoiYOffset}) list_.add(role, 1, 2);
        for (Role role :
             {Role::ImageSelectPeriod, Role::ImageSelectPhase, Role::RoiXRangeFrom, Role::RoiXRangeTo,
              Role::TxTriggerPacketMode, Role::OutputFormatSelect, Role::OutputDynamicShift})
            list_.add(role, 1);
        output_ = std::make_unique<kit::OutputFormat>(context(1), discoveredOutput());
        roi_ = std::make_unique<kit::RegionOfInterest>(context(1), parallelRegion());
        registers_.texts = imageTexts();
    }

    // Start-up's discovery with the texts as they are now; the accesses it made.
    Accesses discover() {
        registers_.designAccesses.clear();
        output_->postTreeInit(0);
        return take();
    }
    Accesses take() {
        Accesses a = registers_.designAccesses;
        registers_.designAccesses.clear();
        return a;
    }
    std::vector<RoleWrite> takeWrites() {
        std::vector<RoleWrite> w = registers_.writes;
        registers_.writes.clear();
        return w;
    }
    kit::ParameterComponent& componentOf(Operation op) {
        const bool region = op == Operation::RoiWidth || op == Operation::RoiHeight ||
                            op == Operation::RoiXOffset || op == Operation::RoiYOffset;
        return region ? static_cast<kit::ParameterComponent&>(*roi_) : *output_;
    }
    // The code thrown with the throw flag set, or FG_OK.
    std::int32_t set(Operation op, std::int32_t value) {
        return thrownCode([&] {
            componentOf(op).set(op, {0, 0, kit::ParameterValue::ofInt32(value), false, true});
        });
    }
    std::int32_t get(Operation op) {
        std::int32_t value = -1;
        componentOf(op).get(op, {0, 0, &value, false});
        return value;
    }
    // The trash writes of paths 0 .. n - 1 with the given words.
    static Accesses trashWrites(const std::vector<std::uint32_t>& words) {
        Accesses a;
        for (std::size_t n = 0; n < words.size(); ++n)
            a.push_back("write " + trash(static_cast<int>(n)) + " " + std::to_string(words[n]));
        return a;
    }
    static std::vector<RoleWrite> shiftAndSelect(std::uint32_t shift, std::uint32_t path) {
        return {{Role::OutputDynamicShift, 0, 0, shift}, {Role::OutputFormatSelect, 0, 0, path}};
    }

    std::unique_ptr<kit::OutputFormat> output_;
    std::unique_ptr<kit::RegionOfInterest> roi_;
};

// ---- discovery ------------------------------------------------------------------------------------------

// Catches names built wrongly (path numbers, the Convert register), reads out of order, a trash id looked
// up for a path before its flag, and codes or bits taken from the wrong row of the format names.
TEST_F(GrayOutputBench, DiscoveryReadsCountMaxBitsAndEachPath) {
    Accesses expected = {"id " + kModule + "_FG_FORMAT_NoOfInputs",
                         "read " + kModule + "_FG_FORMAT_NoOfInputs", "id " + kModule + "_FG_FORMAT_MaxBits",
                         "read " + kModule + "_FG_FORMAT_MaxBits"};
    for (int n = 0; n < 3; ++n) {
        for (const std::string& name : {input(n), flag(n)}) {
            expected.push_back("id " + name);
            expected.push_back("read " + name);
        }
        expected.push_back("id " + trash(n));
    }
    EXPECT_EQ(discover(), expected);
    const kit::DiscoveredOutputPaths& d = output_->discoveredPaths(0);
    ASSERT_EQ(d.count, 3u);
    EXPECT_EQ(d.maxBits, 16);
    const std::int32_t codes[] = {kGray8, kGray12, kGray16}, bits[] = {8, 12, 16};
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(d.paths[n].code, codes[n]);
        EXPECT_EQ(d.paths[n].bits, bits[n]);
        EXPECT_TRUE(d.paths[n].present);
        EXPECT_GE(d.paths[n].trashId, RoleRecordingRegisters::kDesignIdBase);
    }
    EXPECT_TRUE(registers_.writes.empty());
}

// Catches a table row with the wrong code or bits (each of the 15 names once, codes distinct) and a
// name matched by prefix or without its case.
TEST(OutputPathFormats, FifteenNamesWithCodeAndBits) {
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> rows;
    for (const kit::OutputPathFormat& f : kit::outputPathFormats) rows[f.name] = {f.code, f.bits};
    const std::map<std::string, std::pair<std::int32_t, std::int32_t>> expected = {
        {"FG_GRAY", {3, 8}},      {"FG_GRAY10", {21, 10}},  {"FG_GRAY12", {22, 12}},
        {"FG_GRAY14", {23, 14}},  {"FG_GRAY16", {1, 16}},   {"FG_COL24", {2, 8}},
        {"FG_COL30", {5, 10}},    {"FG_COL36", {7, 12}},    {"FG_COL42", {9, 14}},
        {"FG_COL48", {6, 16}},    {"FG_RGBX32", {408, 8}},  {"FG_RGBX40", {410, 10}},
        {"FG_RGBX48", {412, 12}}, {"FG_RGBX56", {414, 14}}, {"FG_RGBX64", {416, 16}},
    };
    EXPECT_EQ(rows, expected);
}

struct DiscoveryCase {
    const char* name;
    Texts changes;                      // over the image's texts; an empty text: the read fails
    std::size_t paths;                  // filled
    std::int32_t maxBits;               // 0: not checked
    std::vector<std::int32_t> carried;  // formats accepted afterwards; the others -6000
};

// Catches a discovery that reads the count or MaxBits digit by digit, lets a count past the table through,
// uses a path whose format or flag was never read, or takes a name with a trailing blank, another case or
// a failed read as a format, or a buffer shorter than the longest text the SDK writes into it.
TEST_F(GrayOutputBench, DiscoveryStopsAtTheFirstFailure) {
    const DiscoveryCase cases[] = {
        {"TrailingBlank", {{input(1), "FG_GRAY "}}, 1, 16, {kGray8}},
        {"LowerCase", {{input(0), "fg_gray"}}, 0, 16, {}},
        {"CountNotANumber", {{kModule + "_FG_FORMAT_NoOfInputs", "x"}}, 0, 0, {}},
        {"CountAboveSixteen", {{kModule + "_FG_FORMAT_NoOfInputs", "17"}}, 0, 0, {}},
        {"CountNegative", {{kModule + "_FG_FORMAT_NoOfInputs", "-1"}}, 0, 0, {}},
        {"CountUnreadable", {{kModule + "_FG_FORMAT_NoOfInputs", ""}}, 0, 0, {}},
        {"CountOfTwo", {{kModule + "_FG_FORMAT_NoOfInputs", " 2 paths"}}, 2, 16, {kGray8, kGray12}},
        {"MaxBitsOneDigit", {{kModule + "_FG_FORMAT_MaxBits", "8"}}, 3, 8, {kGray8, kGray12, kGray16}},
        {"MaxBitsZero", {{kModule + "_FG_FORMAT_MaxBits", "0"}}, 0, 0, {}},
        {"MaxBitsAbove64", {{kModule + "_FG_FORMAT_MaxBits", "65"}}, 0, 0, {}},
        {"FlagUnreadable", {{flag(2), ""}}, 2, 16, {kGray8, kGray12}},
        {"InputUnreadable", {{input(0), ""}}, 0, 16, {}},
        {"LongestText", {{input(2), std::string(258, 'G')}}, 2, 16, {kGray8, kGray12}},
    };
    for (const DiscoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        registers_.texts = imageTexts();
        for (const auto& [name, text] : c.changes) {
            if (text.empty()) {
                registers_.texts.erase(name);
            } else {
                registers_.texts[name] = text;
            }
        }
        discover();
        const kit::DiscoveredOutputPaths& d = output_->discoveredPaths(0);
        EXPECT_EQ(d.count, c.paths);
        if (c.maxBits != 0) {
            EXPECT_EQ(d.maxBits, c.maxBits);
        }
        for (std::int32_t format : {kGray8, kGray12, kGray16}) {
            const bool carried = std::find(c.carried.begin(), c.carried.end(), format) != c.carried.end();
            EXPECT_EQ(output_->checkValue(Operation::Format,
                                          {0, 0, kit::ParameterValue::ofInt32(format), false, false}),
                      carried ? FG_OK : FG_ERR_VALUE_OUT_OF_RANGE)
                << format;
        }
    }
}

// ---- format, alignment, custom shift ----------------------------------------------------------------------

struct FormatCase {
    std::int32_t alignment, format;
    std::vector<std::uint32_t> trash;
    std::uint32_t shift, path;
};

// Catches a trash value inverted or written to the wrong path, a shift from the wrong path's bits, the
// right-aligned 12-bit cap missing or applied left aligned, and the path number not selected.
TEST_F(GrayOutputBench, FormatSelectsItsPathAndShift) {
    discover();
    const FormatCase cases[] = {
        {1, kGray8, {0, 1, 1}, 8, 0},  {0, kGray8, {0, 1, 1}, 8, 0},  {1, kGray12, {1, 0, 1}, 4, 1},
        {0, kGray12, {1, 0, 1}, 4, 1}, {1, kGray16, {1, 1, 0}, 0, 2}, {0, kGray16, {1, 1, 0}, 4, 2},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << " format " << c.format);
        ASSERT_EQ(set(Operation::BitAlignment, c.alignment), FG_OK);
        take();
        takeWrites();
        EXPECT_EQ(set(Operation::Format, c.format), FG_OK);
        EXPECT_EQ(take(), trashWrites(c.trash));
        EXPECT_EQ(takeWrites(), shiftAndSelect(c.shift, c.path));
        EXPECT_EQ(get(Operation::Format), c.format);
    }
}

// Catches a format no path carries that still writes (every present path would then discard), one
// outside the enumeration accepted, and a refusal that caches.
TEST_F(GrayOutputBench, FormatWithoutAPathWritesNothing) {
    registers_.texts[kModule + "_FG_FORMAT_NoOfInputs"] = "2";  // FG_GRAY16 undiscovered
    discover();
    for (std::int32_t format : {kGray16, 2, 0}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(set(Operation::Format, format), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_TRUE(take().empty());
        EXPECT_TRUE(takeWrites().empty());
        EXPECT_EQ(get(Operation::Format), kGray8);
    }
}

// Catches a path that is not present written to (it has no trash enable) or left unselectable, and two
// paths of one format not both passed with the later one selected.
TEST_F(GrayOutputBench, AbsentPathsAndRepeatedFormats) {
    registers_.texts[flag(1)] = "0";
    registers_.texts[input(2)] = "FG_GRAY";
    const Accesses accesses = discover();
    EXPECT_EQ(std::count(accesses.begin(), accesses.end(), "id " + trash(1)), 0);
    EXPECT_EQ(set(Operation::Format, kGray12), FG_OK);
    EXPECT_EQ(take(), (Accesses{"write " + trash(0) + " 1", "write " + trash(2) + " 1"}));
    EXPECT_EQ(takeWrites(), shiftAndSelect(4, 1));
    EXPECT_EQ(set(Operation::Format, kGray8), FG_OK);
    EXPECT_EQ(take(), (Accesses{"write " + trash(0) + " 0", "write " + trash(2) + " 0"}));
    EXPECT_EQ(takeWrites(), shiftAndSelect(8, 2));
}

struct ShiftCase {
    std::int32_t shift, code;
    std::uint32_t written;  // DynamicShift after the step (the previous one after a refusal)
};

// Catches the custom shift left out of the value, a shift beyond MaxBits - 1 written, a refused shift
// cached, a shift above 15 or an alignment outside the three accepted, and a shift change that does not
// run the alignment while the alignment leaves it out.
TEST_F(GrayOutputBench, CustomShiftEntersOnlyInCustomMode) {
    discover();
    ASSERT_EQ(set(Operation::CustomBitShiftRight, 5), FG_OK);
    EXPECT_EQ(takeWrites(), shiftAndSelect(8, 0)) << "left aligned: the shift is kept, not used";
    ASSERT_EQ(set(Operation::BitAlignment, 2), FG_OK);
    EXPECT_EQ(takeWrites(), shiftAndSelect(13, 0));
    const ShiftCase cases[] = {{0, FG_OK, 8},
                               {7, FG_OK, 15},
                               {8, FG_ERR_VALUE_OUT_OF_RANGE, 15},
                               {16, FG_ERR_VALUE_OUT_OF_RANGE, 15}};
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.shift);
        take();
        EXPECT_EQ(set(Operation::CustomBitShiftRight, c.shift), c.code);
        const std::vector<RoleWrite> writes = takeWrites();
        if (c.code == FG_OK) {
            EXPECT_EQ(writes, shiftAndSelect(c.written, 0));
            EXPECT_EQ(get(Operation::CustomBitShiftRight), c.shift);
        } else {
            EXPECT_TRUE(writes.empty());
            EXPECT_TRUE(take().empty());
            EXPECT_EQ(get(Operation::CustomBitShiftRight), 7);
        }
    }
    EXPECT_EQ(set(Operation::BitAlignment, 3), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(get(Operation::BitAlignment), 2);
    // In custom mode FG_GRAY16 at shift 7 would be 7: accepted; the 12-bit cap is the right alignment's.
    EXPECT_EQ(set(Operation::Format, kGray16), FG_OK);
    EXPECT_EQ(takeWrites(), shiftAndSelect(7, 2));
}

// Catches a DynamicShift below 0 written (MaxBits under the path's bits) in the left or right alignment,
// and the refusal leaving the new alignment or format cached.
TEST_F(GrayOutputBench, ShiftBelowZeroIsRefusedInEveryAlignment) {
    registers_.texts[kModule + "_FG_FORMAT_MaxBits"] = "10";
    discover();
    EXPECT_EQ(set(Operation::Format, kGray8), FG_OK);
    EXPECT_EQ(takeWrites(), shiftAndSelect(2, 0));
    take();
    EXPECT_EQ(set(Operation::Format, kGray16), FG_ERR_VALUE_OUT_OF_RANGE);  // 10 - 16, left aligned
    EXPECT_EQ(get(Operation::Format), kGray8);
    EXPECT_EQ(set(Operation::Format, kGray12), FG_ERR_VALUE_OUT_OF_RANGE);  // 10 - 12
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(set(Operation::BitAlignment, 0), FG_OK);  // FG_GRAY: 2
    take();
    EXPECT_EQ(set(Operation::Format, kGray16), FG_ERR_VALUE_OUT_OF_RANGE);  // 10 - 12 right aligned
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(get(Operation::Format), kGray8);
}

// Catches a failed trash write reported with the SDK's code or as success, the format kept after it, the
// trash written before it taken back, DynamicShift or the select written after it; and an alignment or
// shift kept after the format they rerun failed.
TEST_F(GrayOutputBench, FailedWritesPutTheValuesBack) {
    discover();
    registers_.failingWrites = {trash(1)};
    EXPECT_EQ(set(Operation::Format, kGray12), kUnreadable);
    EXPECT_EQ(take(), (Accesses{"write " + trash(0) + " 1"}));
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(get(Operation::Format), kGray8);
    EXPECT_EQ(set(Operation::BitAlignment, 0), kUnreadable);
    EXPECT_EQ(get(Operation::BitAlignment), 1);
    EXPECT_EQ(set(Operation::CustomBitShiftRight, 3), kUnreadable);
    EXPECT_EQ(get(Operation::CustomBitShiftRight), 0);
    registers_.failingWrites.clear();
    take();
    // DynamicShift's own register: its SDK code.
    registers_.failWrite(0, kSdkFailure);
    EXPECT_EQ(set(Operation::Format, kGray16), kSdkFailure);
    EXPECT_EQ(get(Operation::Format), kGray8);
    EXPECT_EQ(take(), trashWrites({1, 1, 0}));
    // With the throw flag clear the code is returned.
    registers_.failWrite(1, kSdkFailure);
    EXPECT_EQ(output_->set(Operation::Format, {0, 0, kit::ParameterValue::ofInt32(kGray12), false, false}),
              kSdkFailure);
    EXPECT_EQ(get(Operation::Format), kGray8);
}

// Catches a start-up that is not repeatable: a second discovery keeps paths of the first.
TEST_F(GrayOutputBench, DiscoveryStartsAfresh) {
    discover();
    registers_.texts[kModule + "_FG_FORMAT_NoOfInputs"] = "x";
    discover();
    EXPECT_EQ(output_->discoveredPaths(0).count, 0u);
    EXPECT_EQ(set(Operation::Format, kGray8), FG_ERR_VALUE_OUT_OF_RANGE);
}

// ---- region on the parallelism ------------------------------------------------------------------------

std::vector<RoleWrite> xWindow(std::uint32_t xLength, std::int64_t from, std::uint32_t to) {
    std::vector<RoleWrite> w = {{Role::RoiWidth, 0, 0, xLength}, {Role::RoiWidth, 0, 1, xLength}};
    if (from >= 0) w.push_back({Role::RoiXRangeFrom, 0, 0, static_cast<std::uint32_t>(from)});
    w.push_back({Role::RoiXRangeTo, 0, 0, to});
    return w;
}

struct WindowCase {
    const char* parallelism;
    std::uint32_t xOffset, width;
    std::vector<RoleWrite> offsetWrites, widthWrites;
};

// Catches the x length not rounded up to the parallelism (or rounded from the width alone), the range
// not in 16-pixel words, its last word off by one, and a prefix of the text not taken as the number.
TEST_F(GrayOutputBench, XWindowFollowsTheParallelism) {
    const WindowCase cases[] = {
        {"8", 16, 1024, xWindow(1040, 1, 64), xWindow(1040, -1, 64)},
        {"12", 0, 1024, xWindow(1032, 0, 63), xWindow(1032, -1, 63)},
        {" 24 pixels", 32, 48, xWindow(96, 2, 4), xWindow(96, -1, 4)},
        {"100000", 16352, 32, xWindow(100000, 1022, 1023), xWindow(100000, -1, 1023)},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.parallelism);
        registers_.texts[kParallelism] = c.parallelism;
        ASSERT_EQ(set(Operation::RoiXOffset, 0), FG_OK);
        ASSERT_EQ(set(Operation::RoiWidth, static_cast<std::int32_t>(c.width)), FG_OK);
        takeWrites();
        take();
        EXPECT_EQ(set(Operation::RoiXOffset, static_cast<std::int32_t>(c.xOffset)), FG_OK);
        EXPECT_EQ(takeWrites(), c.offsetWrites);
        EXPECT_EQ(set(Operation::RoiWidth, static_cast<std::int32_t>(c.width)), FG_OK);
        EXPECT_EQ(takeWrites(), c.widthWrites);
        // The name is looked up again at every read.
        EXPECT_EQ(take(), (Accesses{"id " + kParallelism, "read " + kParallelism, "id " + kParallelism,
                                    "read " + kParallelism}));
    }
}

// Catches a parallelism of 0, below 0, without a number or unreadable taken (a division by zero or an x
// length past 32 bits), the refused value kept, registers written, or the partner's limit moved.
TEST_F(GrayOutputBench, UnusableParallelismPutsTheValueBack) {
    for (const char* text : {"0", "-8", "x", ""}) {
        SCOPED_TRACE(text);
        if (*text == '\0') {
            registers_.texts.erase(kParallelism);
        } else {
            registers_.texts[kParallelism] = text;
        }
        EXPECT_EQ(set(Operation::RoiWidth, 512), kUnreadable);
        EXPECT_EQ(set(Operation::RoiXOffset, 16), kUnreadable);
        EXPECT_EQ(
            output_->set(Operation::PixelFormat, {0, 0, kit::ParameterValue::ofInt32(259), false, false}),
            kUnreadable);
        EXPECT_TRUE(takeWrites().empty());
        EXPECT_EQ(get(Operation::RoiWidth), 1024);
        EXPECT_EQ(get(Operation::RoiXOffset), 0);
    }
}

// Catches height or y offset written to one buffer only or to the x registers, and an x offset written to
// a buffer register it does not have.
TEST_F(GrayOutputBench, HeightAndYOffsetGoToBothBuffers) {
    EXPECT_EQ(set(Operation::RoiHeight, 100), FG_OK);
    EXPECT_EQ(set(Operation::RoiYOffset, 7), FG_OK);
    EXPECT_EQ(takeWrites(), (std::vector<RoleWrite>{{Role::RoiHeight, 0, 0, 100},
                                                    {Role::RoiHeight, 0, 1, 100},
                                                    {Role::RoiYOffset, 0, 0, 7},
                                                    {Role::RoiYOffset, 0, 1, 7}}));
    EXPECT_TRUE(take().empty());
}

// Catches a pixel format that does not write the width again (the x window would keep the old
// parallelism), one outside the camera's accepted, and a failed width write that keeps the width.
TEST_F(GrayOutputBench, PixelFormatWritesTheWidthAgain) {
    registers_.texts[kParallelism] = "12";
    EXPECT_EQ(set(Operation::PixelFormat, 259), FG_OK);
    EXPECT_EQ(takeWrites(), xWindow(1032, -1, 63));
    EXPECT_EQ(set(Operation::PixelFormat, 785), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_TRUE(takeWrites().empty());
    registers_.failWrite(1, kSdkFailure);
    EXPECT_EQ(set(Operation::RoiWidth, 2048), kSdkFailure);
    EXPECT_EQ(get(Operation::RoiWidth), 1024);
    EXPECT_EQ(takeWrites(), (std::vector<RoleWrite>{{Role::RoiWidth, 0, 0, 2052}}));
}

// Catches a second region on a parallelism taking over the first's width link, a link left behind by a
// region that is gone, and a pixel format that silently skips the width without one.
TEST_F(GrayOutputBench, OneWidthLinkPerApplet) {
    EXPECT_THROW(kit::RegionOfInterest(context(1), parallelRegion()), std::logic_error);
    roi_.reset();
    EXPECT_EQ(links_.regionWidth, nullptr);
    EXPECT_THROW(set(Operation::PixelFormat, 259), std::logic_error);
}

}  // namespace
}  // namespace tarv::test
