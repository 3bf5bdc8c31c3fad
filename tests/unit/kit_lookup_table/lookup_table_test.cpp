#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fake_register_io.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/single_camera_area/definition.h"
#include "tarv/test_support/scratch_dir.h"
#include "thrown_code.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;
using test_support::readTextFile;
using test_support::ScratchDir;

// FG ids of the lookup-table parameters; the table values of the gray applets, then of each colour.
constexpr std::int32_t kType = 110017, kCustomFile = 300000, kSaveFile = 110021, kOffset = 300004,
                       kGain = 300002, kGamma = 300003, kInvert = 300005;
constexpr std::int32_t kGrayValues = 300001;
constexpr std::int32_t kColourValues[] = {300009, 300010, 300011};
constexpr std::int32_t kSdkFailure = -4711;

// The 10-bit colour tables of the one-camera Bayer applets: 1024 entries of 10 bits, gains up to 1024.
const kit::LookupTableConfig& colourLookupTable10() {
    static const kit::LookupTableConfig config = kit::colourLookupTable(10);
    return config;
}

// The gray table the single-camera area applets take from the bits of their image path (the kit's
// gray table with those bits in and out, gains up to 2^bits).
const kit::LookupTableConfig& singleCameraGrayTable(std::int32_t bits) {
    static std::map<std::int32_t, kit::LookupTableConfig> made;
    const auto found = made.find(bits);
    if (found != made.end()) return found->second;
    kit::single_camera_area::Applet applet;
    applet.pixelDepth = bits;
    return made.emplace(bits, kit::single_camera_area::lookupTableConfig(applet)).first->second;
}

// A component's lookup tables on one of its ports: one 8-bit gray table on four ports and on two; one
// gray table of 10, 12 and 8 bits of the single-camera area applets on one port; three 8-bit colour tables
// on two ports; three 10-bit colour tables on one port.
struct LutSetup {
    std::string name;
    const kit::LookupTableConfig* config;
    int ports;
    int port;
};

std::ostream& operator<<(std::ostream& os, const LutSetup& s) {
    return os << s.name << " port " << s.port;
}

std::vector<LutSetup> lutSetups() {
    std::vector<LutSetup> setups;
    for (int p = 0; p < 4; ++p) setups.push_back({"Gray8FourPorts", &tarv::kit::grayLookupTable8(), 4, p});
    for (int p = 0; p < 2; ++p) setups.push_back({"Gray8TwoPorts", &tarv::kit::grayLookupTable8(), 2, p});
    setups.push_back({"SingleCameraGray10", &singleCameraGrayTable(10), 1, 0});
    setups.push_back({"SingleCameraGray12", &singleCameraGrayTable(12), 1, 0});
    setups.push_back({"SingleCameraGray8", &singleCameraGrayTable(8), 1, 0});
    for (int p = 0; p < 2; ++p) setups.push_back({"Colour8", &tarv::kit::colourLookupTable8(), 2, p});
    setups.push_back({"Colour10", &colourLookupTable10(), 1, 0});
    return setups;
}

// What reached the register: slot, port, value type and the values the record carried.
struct LutWrite {
    std::size_t slot;
    int port;
    std::int32_t valueType;
    std::uint32_t first;
    std::vector<std::uint32_t> values;
};

class LutRegisterDouble final : public FakeRegisterIo {
  public:
    void readRegister(std::size_t, void*, int, std::int32_t) override {
        ADD_FAILURE() << "the table is never read";
    }
    void writeRegister(std::size_t slot, const void* record, int port, std::int32_t valueType) override {
        if (count_++ == failAt_) throw static_cast<int>(kSdkFailure);
        LutWrite w{slot, port, valueType, 0, {}};
        if (valueType == FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS) {
            const auto* block = static_cast<const BlockAccess*>(record);
            const auto* v = static_cast<const std::uint32_t*>(block->values);
            w.first = block->firstIndex;
            w.values.assign(v, v + block->count);
        } else {
            const auto* element = static_cast<const ElementAccess32*>(record);
            w.first = element->index;
            w.values.push_back(element->value);
        }
        writes.push_back(w);
    }
    // The nth write from now (0: the next) fails.
    void failWrite(int nth = 0) { failAt_ = count_ + nth; }

    std::vector<LutWrite> writes;

  private:
    int count_ = 0, failAt_ = -1;
};

class LookupTableTest : public ::testing::TestWithParam<LutSetup> {
  protected:
    LookupTableTest() : cache_(cacheRows(), ports()), lut_(context(), config()) {
        for (int p = 0; p < ports(); ++p) {
            for (std::int32_t id : {kCustomFile, kOffset, kGain, kGamma, kInvert}) {
                auto node = std::make_unique<ParameterNode>();
                node->access = 7;
                map_[p][id] = node.get();
                nodes_.push_back(std::move(node));
            }
        }
        lut_.attachTree(map_);
    }

    const kit::LookupTableConfig& config() const { return *GetParam().config; }
    int ports() const { return GetParam().ports; }
    int port() const { return GetParam().port; }
    int colours() const { return static_cast<int>(config().colours.size()); }
    std::uint32_t entries() const { return 1u << config().inBits; }
    std::uint32_t maxValue() const { return (1u << config().outBits) - 1; }
    std::int32_t valuesId(int colour) const { return colours() == 1 ? kGrayValues : kColourValues[colour]; }

    // One table register per colour and port, after an unrelated register so that slots, colours and
    // ports differ.
    std::size_t slot(int colour) const { return 1 + static_cast<std::size_t>(colour * ports() + port()); }

    kit::Table<kit::CacheRow> cacheRows() {
        cacheRows_ = {{kType, CacheForm::Int32, 1, 3},    {kCustomFile, CacheForm::Text, 1, 0},
                      {kSaveFile, CacheForm::Text, 1, 0}, {kOffset, CacheForm::Double, 1, 0.0},
                      {kGain, CacheForm::Double, 1, 1.0}, {kGamma, CacheForm::Double, 1, 1.0},
                      {kInvert, CacheForm::Int32, 1, 0}};
        for (int c = 0; c < colours(); ++c)
            cacheRows_.push_back(
                {valuesId(c), CacheForm::UInt32Array, static_cast<std::int32_t>(entries()), 0});
        return {cacheRows_.data(), cacheRows_.size()};
    }

    kit::ComponentContext context() {
        using R = kit::DispatchRoute;
        using V = kit::ValueForm;
        dispatch_ = {{kType, V::Int32, R::Handler, R::Handler, Operation::LutType, 0},
                     {kCustomFile, V::Pointer, R::Handler, R::Handler, Operation::LutCustomFile, 0},
                     {kSaveFile, V::Pointer, R::Handler, R::Handler, Operation::LutSaveFile, 0},
                     {kOffset, V::Double, R::Handler, R::Handler, Operation::ProcessingOffset, 0},
                     {kGain, V::Double, R::Handler, R::Handler, Operation::ProcessingGain, 0},
                     {kGamma, V::Double, R::Handler, R::Handler, Operation::ProcessingGamma, 0},
                     {kInvert, V::Int32, R::Handler, R::Handler, Operation::ProcessingInvert, 0}};
        for (int c = 0; c < colours(); ++c) {
            dispatch_.push_back({valuesId(c), V::Pointer, R::ByValueType, R::ByValueType, Operation::LutValue,
                                 static_cast<std::int8_t>(c)});
        }
        registerNames_.push_back("Other");
        for (int c = 0; c < colours(); ++c) {
            for (int p = 0; p < ports(); ++p)
                registerNames_.push_back("Lut" + std::to_string(c) + std::to_string(p));
        }
        registerRows_.push_back(
            {registerNames_[0].c_str(), kit::RegisterRole::RoiWidth, 0, 0, kit::RegisterUse::Written});
        for (std::size_t i = 1; i < registerNames_.size(); ++i) {
            const auto c = static_cast<std::int8_t>((i - 1) / static_cast<std::size_t>(ports()));
            const auto p = static_cast<std::int8_t>((i - 1) % static_cast<std::size_t>(ports()));
            registerRows_.push_back(
                {registerNames_[i].c_str(), kit::RegisterRole::LutContent, p, c, kit::RegisterUse::Written});
        }
        return {{registerRows_.data(), registerRows_.size()}, registers_, cache_, ports(),
                {dispatch_.data(), dispatch_.size()},         {}};
    }

    std::int32_t access(std::int32_t id) { return map_[port()][id]->access; }
    const std::vector<std::uint32_t>& table(int colour = 0) const { return lut_.entries(port(), colour); }
    std::int32_t cachedType() { return cache_.int32(port(), cache_.require(kType, CacheForm::Int32)); }
    std::string cachedText(std::int32_t id) {
        return cache_.text(port(), cache_.require(id, CacheForm::Text));
    }
    double cachedReal(std::int32_t id) { return cache_.real(port(), cache_.require(id, CacheForm::Double)); }

    // Entry i of colour c in the files writeFile makes: within the output range for the table's entries,
    // different per colour, beyond the range after them (a long file's surplus is never read, so it
    // cannot refuse the file).
    std::int64_t entryOfFile(int colour, std::uint32_t i) const {
        if (i >= entries()) return 100000 + i;
        return (200 + 7 * colour - static_cast<std::int64_t>(i) + entries()) % (maxValue() + 1);
    }
    // A LUT data file with counts[c] entries in the section of colour c (no count key for -1).
    std::string writeFile(const std::string& name, const std::vector<int>& counts) const {
        std::string text = "# Lut data file v1.1\n\n";
        for (int c = 0; c < colours(); ++c) {
            text += std::string(config().colours[static_cast<std::size_t>(c)].fileSection) +
                    "\n\nid=" + std::to_string(c) + ";\n";
            if (counts[static_cast<std::size_t>(c)] >= 0)
                text += "nrOfElements=" + std::to_string(counts[static_cast<std::size_t>(c)]) + ";\n";
            text += "format=0;\nnumber=0;\n";
            const auto n = static_cast<std::uint32_t>(std::max(counts[static_cast<std::size_t>(c)], 5));
            for (std::uint32_t i = 0; i < n; ++i)
                text += std::to_string(i) + "," + std::to_string(entryOfFile(c, i)) + ";\n";
            text += "\n\n";
        }
        return dir_.write(name, text);
    }
    std::vector<int> everyColour(int count) const {
        return std::vector<int>(static_cast<std::size_t>(colours()), count);
    }
    // The table of colour c after a file whose section held `count` entries was loaded over `before`.
    std::vector<std::uint32_t> loaded(int colour, int count, std::vector<std::uint32_t> before) const {
        for (std::uint32_t i = 0; i < std::min<std::uint32_t>(static_cast<std::uint32_t>(count), entries());
             ++i)
            before[i] = static_cast<std::uint32_t>(entryOfFile(colour, i));
        return before;
    }
    std::vector<std::uint32_t> identity() const {
        std::vector<std::uint32_t> t(entries());
        for (std::uint32_t i = 0; i < entries(); ++i) t[i] = i;
        return t;
    }
    // The whole-table write `w` carried `values` to the register of the colour.
    void expectWholeTable(const LutWrite& w, int colour, const std::vector<std::uint32_t>& values) const {
        EXPECT_EQ(w.slot, slot(colour));
        EXPECT_EQ(w.port, port());
        EXPECT_EQ(w.valueType, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
        EXPECT_EQ(w.first, 0u);
        EXPECT_EQ(w.values, values) << "colour " << colour;
    }
    // Every table written whole, in colour order, from write `from` on.
    void expectEveryTable(std::size_t from, const std::vector<std::uint32_t>& values) const {
        ASSERT_EQ(registers_.writes.size(), from + static_cast<std::size_t>(colours()));
        for (int c = 0; c < colours(); ++c) {
            expectWholeTable(registers_.writes[from + static_cast<std::size_t>(c)], c, values);
            EXPECT_EQ(table(c), values);
        }
    }

    ScratchDir dir_;
    std::vector<kit::CacheRow> cacheRows_;
    std::vector<kit::DispatchRow> dispatch_;
    std::vector<std::string> registerNames_;
    std::vector<kit::RegisterRow> registerRows_;
    kit::ParameterCache cache_;
    LutRegisterDouble registers_;
    kit::LookupTable lut_;
    std::vector<std::unique_ptr<ParameterNode>> nodes_;
    FgQmWrapper::ParameterMap map_;
};

// Catches a type switch that forgets a colour's upload, uploads to another port's or colour's register,
// or sets the wrong node access (file name writable only for the file type, the processing values only
// for processing).
TEST_P(LookupTableTest, TypeSwitchUploadsAndSetsAccess) {
    EXPECT_EQ(lut_.setType(port(), 3, true), FG_OK);
    expectEveryTable(0, identity());
    EXPECT_EQ(access(kCustomFile), 1);
    for (std::int32_t id : {kOffset, kGain, kGamma, kInvert}) EXPECT_EQ(access(id), 7);

    // The file type with no file name loads nothing and writes nothing.
    EXPECT_EQ(lut_.setType(port(), 0, true), FG_OK);
    EXPECT_EQ(registers_.writes.size(), static_cast<std::size_t>(colours()));
    EXPECT_EQ(access(kCustomFile), 7);
    for (std::int32_t id : {kOffset, kGain, kGamma, kInvert}) EXPECT_EQ(access(id), 1);

    EXPECT_EQ(lut_.setType(port(), 1, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedType(), 0);
}

// Catches processing values that do not reach the table of the file type without a file (a configuration
// load gives that type the curve), a later switch that ignores them, and a curve other than the one for every
// colour (gamma 2: entry n/4 is n/2).
TEST_P(LookupTableTest, ProcessingValuesShowWhereTheCurveIsInUse) {
    ASSERT_EQ(lut_.setType(port(), 0, true), FG_OK);
    EXPECT_EQ(lut_.setInvert(port(), 1, true), FG_OK);
    std::vector<std::uint32_t> inverted(entries());
    for (std::uint32_t i = 0; i < entries(); ++i) inverted[i] = maxValue() - i;
    expectEveryTable(0, inverted);

    ASSERT_EQ(lut_.setType(port(), 3, true), FG_OK);
    expectEveryTable(static_cast<std::size_t>(colours()), inverted);

    ASSERT_EQ(lut_.setInvert(port(), 0, true), FG_OK);
    ASSERT_EQ(lut_.setGamma(port(), 2.0, true), FG_OK);
    for (int c = 0; c < colours(); ++c) EXPECT_EQ(table(c)[entries() / 4], entries() / 2) << "colour " << c;
}

struct RangeCase {
    Operation operation;
    double value;
    std::int32_t expected;
};

// Catches bounds that are off by one, bounds that let NaN through (it fails every comparison) and
// infinite values reaching the curve.
TEST_P(LookupTableTest, ProcessingRanges) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const double gainMax = config().gainMax;
    const RangeCase cases[] = {
        {Operation::ProcessingOffset, 1.0, FG_OK},
        {Operation::ProcessingOffset, -1.0, FG_OK},
        {Operation::ProcessingOffset, 1.0000001, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingOffset, nan, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGain, std::nextafter(gainMax, inf), FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGain, gainMax, FG_OK},
        {Operation::ProcessingGain, -0.001, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGain, inf, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGain, nan, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGamma, 0.0, FG_OK},
        {Operation::ProcessingGamma, -1000.0, FG_OK},
        {Operation::ProcessingGamma, 1000.5, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGamma, -inf, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGamma, nan, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingInvert, 1, FG_OK},
        {Operation::ProcessingInvert, 2, FG_ERR_VALUE_OUT_OF_RANGE},
    };
    for (const RangeCase& c : cases) {
        const bool isInt = c.operation == Operation::ProcessingInvert;
        const kit::ParameterValue v = isInt ? kit::ParameterValue::ofInt32(static_cast<std::int32_t>(c.value))
                                            : kit::ParameterValue::ofDouble(c.value);
        const std::size_t before = registers_.writes.size();
        EXPECT_EQ(lut_.set(c.operation, kit::SetCall{port(), 0, v, false, false}), c.expected)
            << static_cast<int>(c.operation) << " " << c.value;
        // An accepted value recomputes and uploads every table; a refused one writes nothing.
        EXPECT_EQ(registers_.writes.size(), before + (c.expected == FG_OK ? colours() : 0));
    }
    EXPECT_EQ(cachedReal(kOffset), -1.0);
    EXPECT_EQ(cachedReal(kGain), gainMax);
    EXPECT_EQ(cachedReal(kGamma), -1000.0);
}

// Catches a failed upload that leaves the new value cached (reads would report a value not in effect),
// a thrown code when the caller did not ask for one, and a lost code when it did.
TEST_P(LookupTableTest, FailedUploadRestoresTheValue) {
    registers_.failWrite();
    EXPECT_EQ(lut_.setGain(port(), 2.0, false), kSdkFailure);
    EXPECT_EQ(cachedReal(kGain), 1.0);
    registers_.failWrite();
    try {
        lut_.setType(port(), 3, true);
        ADD_FAILURE() << "no throw";
    } catch (int code) {
        EXPECT_EQ(code, kSdkFailure);
    }
    EXPECT_EQ(cachedType(), 3);
}

// Catches an upload that goes on after a failed table (green of three, the gray one alone) or rolls
// back the tables written before it: the earlier tables hold and show the new curve, the failed one and
// the later ones keep the entries the hardware holds.
TEST_P(LookupTableTest, FailedTableEndsTheUpload) {
    ASSERT_EQ(lut_.setType(port(), 3, true), FG_OK);
    const int failing = colours() / 2;
    registers_.writes.clear();
    registers_.failWrite(failing);
    EXPECT_EQ(lut_.setInvert(port(), 1, false), kSdkFailure);
    EXPECT_EQ(cache_.int32(port(), cache_.require(kInvert, CacheForm::Int32)), 0);
    std::vector<std::uint32_t> inverted(entries());
    for (std::uint32_t i = 0; i < entries(); ++i) inverted[i] = maxValue() - i;
    ASSERT_EQ(registers_.writes.size(), static_cast<std::size_t>(failing));
    for (int c = 0; c < colours(); ++c) {
        if (c < failing) expectWholeTable(registers_.writes[static_cast<std::size_t>(c)], c, inverted);
        EXPECT_EQ(table(c), c < failing ? inverted : identity()) << "colour " << c;
    }
}

// Catches a file load that reads past a table, overwrites entries its section does not hold, mixes up
// the colours' sections, skips an upload, or keeps a type or name whose file is missing.
TEST_P(LookupTableTest, CustomFileLoads) {
    ASSERT_EQ(lut_.setType(port(), 3, true), FG_OK);
    ASSERT_EQ(lut_.setType(port(), 0, true), FG_OK);
    registers_.writes.clear();

    // The middle section (green of three) short: only its first 100 entries change.
    std::vector<int> counts = everyColour(static_cast<int>(entries()));
    counts[static_cast<std::size_t>(colours() / 2)] = 100;
    EXPECT_EQ(lut_.setCustomFile(port(), writeFile("short.lut", counts).c_str(), true), FG_OK);
    ASSERT_EQ(registers_.writes.size(), static_cast<std::size_t>(colours()));
    for (int c = 0; c < colours(); ++c) {
        const std::vector<std::uint32_t> expected =
            loaded(c, counts[static_cast<std::size_t>(c)], identity());
        EXPECT_EQ(table(c), expected) << "colour " << c;
        expectWholeTable(registers_.writes[static_cast<std::size_t>(c)], c, expected);
    }

    // Longer sections fill the tables and no more.
    const int longer = static_cast<int>(entries()) + 44;
    EXPECT_EQ(lut_.setCustomFile(port(), writeFile("long.lut", everyColour(longer)).c_str(), true), FG_OK);
    for (int c = 0; c < colours(); ++c) EXPECT_EQ(table(c), loaded(c, longer, identity()));

    // Sections without a count load nothing but still upload.
    const std::string noCount = writeFile("nocount.lut", everyColour(-1));
    EXPECT_EQ(lut_.setCustomFile(port(), noCount.c_str(), true), FG_OK);
    for (int c = 0; c < colours(); ++c) EXPECT_EQ(table(c), loaded(c, longer, identity()));
    EXPECT_EQ(registers_.writes.size(), 3u * static_cast<std::size_t>(colours()));

    EXPECT_EQ(lut_.setCustomFile(port(), dir_.file("missing.lut").c_str(), false), FG_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(cachedText(kCustomFile), noCount);

    // An entry outside the range refuses the whole file.
    const std::string outside = dir_.write(
        "outside.lut", "[" + std::string(colours() == 1 ? "gray" : "blue") + "]\nnrOfElements=2;\n0,1;\n1," +
                           std::to_string(maxValue() + 1) + ";\n");
    EXPECT_EQ(lut_.setCustomFile(port(), outside.c_str(), false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(table(colours() - 1), loaded(colours() - 1, longer, identity()));

    // Switching to the file type with a missing file keeps the old type and access.
    ASSERT_EQ(lut_.setType(port(), 3, true), FG_OK);
    cache_.text(port(), cache_.require(kCustomFile, CacheForm::Text)) = dir_.file("missing.lut");
    EXPECT_EQ(lut_.setType(port(), 0, false), FG_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(cachedType(), 3);
    EXPECT_EQ(access(kCustomFile), 1);
}

// Catches names that later overrun the 1024-byte buffers they are copied into, and a null name.
TEST_P(LookupTableTest, FileNameLengths) {
    const std::string longest(kit::kMaxFileNameLength, 'a');
    EXPECT_EQ(lut_.setCustomFile(port(), longest.c_str(), false), FG_OK);  // processing type: only cached
    EXPECT_EQ(cachedText(kCustomFile), longest);
    const std::string tooLong(kit::kMaxFileNameLength + 1, 'b');
    EXPECT_EQ(lut_.setCustomFile(port(), tooLong.c_str(), false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lut_.setSaveFile(port(), tooLong.c_str(), false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lut_.setCustomFile(port(), nullptr, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lut_.setSaveFile(port(), nullptr, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedText(kCustomFile), longest);
    EXPECT_EQ(cachedText(kSaveFile), "");
}

// Catches a save that writes other entries than the tables (or one colour's for another), a failed save
// that keeps its name, and a save file other readers would not take.
TEST_P(LookupTableTest, SaveAndLoadRoundTrip) {
    ASSERT_EQ(lut_.setGamma(port(), 2.0, true), FG_OK);
    std::vector<std::vector<std::uint32_t>> saved;
    for (int c = 0; c < colours(); ++c) {
        std::vector<std::uint32_t> values{static_cast<std::uint32_t>(c + 1),
                                          static_cast<std::uint32_t>(2 * c)};
        BlockAccess edit{2, 10, 2, values.data()};
        ASSERT_EQ(lut_.setEntries(port(), c, &edit, true), FG_OK);
        saved.push_back(table(c));
    }
    const std::string path = dir_.file("saved.lut");
    EXPECT_EQ(lut_.setSaveFile(port(), path.c_str(), true), FG_OK);
    EXPECT_EQ(cachedText(kSaveFile), path);
    EXPECT_EQ(lut_.setSaveFile(port(), dir_.file("no/dir/x.lut").c_str(), false), FG_ERR_FILE_ACCESS_FAILED);
    EXPECT_EQ(cachedText(kSaveFile), path);
    const std::string text = readTextFile(path);
    for (int c = 0; c < colours(); ++c) {
        const kit::LutColour& colour = config().colours[static_cast<std::size_t>(c)];
        EXPECT_NE(text.find(std::string(colour.fileSection) + "\n\nid=" + std::to_string(colour.fileTableId) +
                            ";\nnrOfElements=" + std::to_string(entries()) + ";\n"),
                  std::string::npos)
            << colour.fileSection;
    }

    ASSERT_EQ(lut_.setGamma(port(), 1.0, true), FG_OK);
    ASSERT_NE(table(), saved[0]);
    ASSERT_EQ(lut_.setType(port(), 0, true), FG_OK);
    EXPECT_EQ(lut_.setCustomFile(port(), path.c_str(), true), FG_OK);
    for (int c = 0; c < colours(); ++c)
        EXPECT_EQ(table(c), saved[static_cast<std::size_t>(c)]) << "colour " << c;
}

// Catches single-entry bounds off by one, an edit reaching another colour's table or register, and an
// edit whose upload failed staying in the table.
TEST_P(LookupTableTest, SingleEntries) {
    const int colour = colours() - 1;
    const std::uint32_t last = entries() - 1;
    ElementAccess32 top{maxValue(), last};
    EXPECT_EQ(lut_.setEntry(port(), colour, &top, true), FG_OK);
    ASSERT_EQ(registers_.writes.size(), 1u);
    EXPECT_EQ(registers_.writes[0].valueType, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
    EXPECT_EQ(registers_.writes[0].slot, slot(colour));
    EXPECT_EQ(table(colour)[last], maxValue());
    for (int c = 0; c < colour; ++c) EXPECT_EQ(table(c)[last], 0u);

    ElementAccess32 badIndex{1, entries()}, badValue{maxValue() + 1, 0};
    EXPECT_EQ(lut_.setEntry(port(), colour, &badIndex, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lut_.setEntry(port(), colour, &badValue, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lut_.setEntry(port(), colour, nullptr, false), FG_ERR_VALUE_OUT_OF_RANGE);

    ElementAccess32 edit{9, 4};
    registers_.failWrite();
    EXPECT_EQ(lut_.setEntry(port(), 0, &edit, false), kSdkFailure);
    EXPECT_EQ(table()[4], 0u);

    ElementAccess32 read{0, last};
    lut_.get(Operation::LutValue, kit::GetCall{port(), colour, &read, false});
    EXPECT_EQ(read.value, maxValue());
    read.index = entries();
    EXPECT_THROW(lut_.get(Operation::LutValue, kit::GetCall{port(), colour, &read, false}), int);

    // A colour beyond the tables is refused like a port beyond the ports.
    EXPECT_EQ(thrownCode([&] {
                  lut_.get(Operation::LutValue, kit::GetCall{port(), colours(), &read, false});
              }),
              FG_ERR_INVALID_PARAMETER);
    const kit::SetCall beyond{port(), colours(), kit::ParameterValue::ofPointer(&edit), false, false};
    EXPECT_EQ(thrownCode([&] { lut_.set(Operation::LutValue, beyond); }), FG_ERR_INVALID_PARAMETER);
}

struct BlockCase {
    std::int32_t elementType;
    std::uint32_t fromEnd, count;  // first index = entries - fromEnd
    std::int32_t setCode, getCode;
};

// Catches range checks that wrap around or are off by one, element types that copy 8-byte elements out
// of the 32-bit table, and values above the output range.
TEST_P(LookupTableTest, Ranges) {
    const BlockCase cases[] = {
        {2, 56, 56, FG_OK, FG_OK},
        {1, 6, 6, FG_OK, FG_OK},
        {2, 56, 57, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {2, 1, 0, FG_OK, FG_OK},
        {2, 0, 0, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {2, entries() + 1, 2, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {2, entries() - 1, 0xFFFFFFFFu, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {3, entries(), 2, FG_ERR_INVALID_PARAMETER, FG_ERR_INVALID_PARAMETER},
        {4, entries(), 2, FG_ERR_INVALID_PARAMETER, FG_ERR_INVALID_PARAMETER},
        {5, entries(), 2, FG_ERR_INVALID_PARAMETER, FG_ERR_INVALID_PARAMETER},
        {7, entries(), 2, FG_ERR_INVALID_PARAMETER, FG_OK},
    };
    const int colour = colours() - 1;
    for (const BlockCase& c : cases) {
        std::vector<std::uint32_t> values(64, 42);
        BlockAccess set{c.elementType, entries() - c.fromEnd, c.count, values.data()};
        EXPECT_EQ(lut_.setEntries(port(), colour, &set, false), c.setCode)
            << c.elementType << " " << set.firstIndex << " " << c.count;
        std::vector<std::uint32_t> out(64, 7);
        BlockAccess get{c.elementType, set.firstIndex, c.count, out.data()};
        const std::int32_t code = thrownCode([&] {
            lut_.get(Operation::LutValue, kit::GetCall{port(), colour, &get, true});
        });
        EXPECT_EQ(code, c.getCode) << c.elementType << " " << set.firstIndex << " " << c.count;
    }
    std::vector<std::uint32_t> expected(entries(), 0);
    for (std::uint32_t i = entries() - 56; i < entries(); ++i) expected[i] = 42;
    EXPECT_EQ(table(colour), expected);
    if (colour > 0) {
        EXPECT_EQ(table(0), std::vector<std::uint32_t>(entries(), 0));
    }

    // One value above the output range refuses the whole range.
    std::vector<std::uint32_t> values{1, 2, maxValue() + 1};
    BlockAccess bad{2, 0, 3, values.data()};
    EXPECT_EQ(lut_.setEntries(port(), colour, &bad, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(table(colour), expected);
}

// Catches a failed range upload that leaves the caller's values in the table, and a range read that
// copies other entries.
TEST_P(LookupTableTest, RangeRollbackAndRead) {
    std::vector<std::uint32_t> values{10, 20, 30};
    BlockAccess edit{2, 100, 3, values.data()};
    registers_.failWrite();
    EXPECT_EQ(lut_.setEntries(port(), 0, &edit, false), kSdkFailure);
    EXPECT_EQ(table(), std::vector<std::uint32_t>(entries(), 0));

    ASSERT_EQ(lut_.setEntries(port(), 0, &edit, true), FG_OK);
    ASSERT_EQ(registers_.writes.size(), 1u);
    EXPECT_EQ(registers_.writes[0].first, 100u);
    EXPECT_EQ(registers_.writes[0].values, values);
    std::vector<std::uint32_t> out(4, 7);
    BlockAccess read{2, 99, 4, out.data()};
    lut_.get(Operation::LutValue, kit::GetCall{port(), 0, &read, true});
    EXPECT_EQ(out, (std::vector<std::uint32_t>{0, 10, 20, 30}));
}

// Catches wrong constants or a null pointer written through.
TEST_P(LookupTableTest, Constants) {
    std::int32_t v = -1;
    lut_.get(Operation::LutInBits, kit::GetCall{port(), 0, &v, false});
    EXPECT_EQ(v, static_cast<std::int32_t>(config().inBits));
    lut_.get(Operation::LutOutBits, kit::GetCall{port(), 0, &v, false});
    EXPECT_EQ(v, static_cast<std::int32_t>(config().outBits));
    lut_.get(Operation::LutImplementationType, kit::GetCall{port(), 0, &v, false});
    EXPECT_EQ(v, 0);
    EXPECT_THROW(lut_.get(Operation::LutType, kit::GetCall{port(), 0, nullptr, false}), int);
}

INSTANTIATE_TEST_SUITE_P(Configurations, LookupTableTest, ::testing::ValuesIn(lutSetups()),
                         [](const auto& info) {
                             return info.param.name + "_Port" + std::to_string(info.param.port);
                         });

}  // namespace
}  // namespace tarv::test
