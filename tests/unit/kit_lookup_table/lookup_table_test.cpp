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

#include "brelmont/config.h"
#ifdef TARV_KIT_TESTS_WITH_CINDARA
#include "cindara/config.h"
#endif
#include "fake_register_io.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/lookup_table.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::Operation;

// FG ids of the lookup-table parameters.
constexpr std::int32_t kType = 110017, kValues = 300001, kCustomFile = 300000, kSaveFile = 110021,
                       kOffset = 300004, kGain = 300002, kGamma = 300003, kInvert = 300005;
constexpr std::int32_t kSdkFailure = -4711;

// An applet's lookup table on one of its ports. Brelmont's and Cindara's: 8 bits in, 8 out, processing
// type 3, file type 0, "[gray]" files of id 3; four ports and two.
struct LutSetup {
    std::string applet;
    const kit::LookupTableConfig* config;
    int ports;
    int port;
};

std::ostream& operator<<(std::ostream& os, const LutSetup& s) {
    return os << s.applet << " port " << s.port;
}

std::vector<LutSetup> lutSetups() {
    std::vector<LutSetup> setups;
    for (int p = 0; p < 4; ++p) setups.push_back({"Brelmont", &tarv::kit::grayLookupTable8(), 4, p});
#ifdef TARV_KIT_TESTS_WITH_CINDARA
    for (int p = 0; p < 2; ++p) setups.push_back({"Cindara", &tarv::kit::grayLookupTable8(), 2, p});
#endif
    return setups;
}

// The dispatch rows that name the lookup table's ids.
constexpr kit::DispatchRow kDispatch[] = {
    {kType, kit::ValueForm::Int32, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler,
     Operation::LutType, 0},
    {kValues, kit::ValueForm::Pointer, kit::DispatchRoute::ByValueType, kit::DispatchRoute::ByValueType,
     Operation::LutValue, 0},
    {kCustomFile, kit::ValueForm::Pointer, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler,
     Operation::LutCustomFile, 0},
    {kSaveFile, kit::ValueForm::Pointer, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler,
     Operation::LutSaveFile, 0},
    {kOffset, kit::ValueForm::Double, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler,
     Operation::ProcessingOffset, 0},
    {kGain, kit::ValueForm::Double, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler,
     Operation::ProcessingGain, 0},
    {kGamma, kit::ValueForm::Double, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler,
     Operation::ProcessingGamma, 0},
    {kInvert, kit::ValueForm::Int32, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler,
     Operation::ProcessingInvert, 0},
};

constexpr kit::CacheRow kCache[] = {
    {kType, CacheForm::Int32, 1, 3},      {kValues, CacheForm::UInt32Array, 256, 0},
    {kCustomFile, CacheForm::Text, 1, 0}, {kSaveFile, CacheForm::Text, 1, 0},
    {kOffset, CacheForm::Double, 1, 0.0}, {kGain, CacheForm::Double, 1, 1.0},
    {kGamma, CacheForm::Double, 1, 1.0},  {kInvert, CacheForm::Int32, 1, 0},
};

// One table register per port, after an unrelated register so that slots and ports differ.
const kit::RegisterRow kRegisters[] = {
    {"Other", kit::RegisterRole::RoiWidth, 0, 0, kit::RegisterUse::Written},
    {"Lut0", kit::RegisterRole::LutContent, 0, 0, kit::RegisterUse::Written},
    {"Lut1", kit::RegisterRole::LutContent, 1, 0, kit::RegisterUse::Written},
    {"Lut2", kit::RegisterRole::LutContent, 2, 0, kit::RegisterUse::Written},
    {"Lut3", kit::RegisterRole::LutContent, 3, 0, kit::RegisterUse::Written},
};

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
    void read(std::size_t, void*, int, std::int32_t) override { ADD_FAILURE() << "the table is never read"; }
    void write(std::size_t slot, const void* record, int port, std::int32_t valueType) override {
        if (failNext_) {
            failNext_ = false;
            throw static_cast<int>(kSdkFailure);
        }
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
    void failNextWrite() { failNext_ = true; }

    std::vector<LutWrite> writes;

  private:
    bool failNext_ = false;
};

std::vector<std::uint32_t> identity() {
    std::vector<std::uint32_t> t(256);
    for (std::uint32_t i = 0; i < 256; ++i) t[i] = i;
    return t;
}

class LookupTableTest : public ::testing::TestWithParam<LutSetup> {
  protected:
    LookupTableTest()
        : cache_(kCache, GetParam().ports),
          lut_(kit::ComponentContext{kRegisters, registers_, cache_, GetParam().ports, kDispatch, {}},
               *GetParam().config) {
        for (int p = 0; p < GetParam().ports; ++p) {
            for (std::int32_t id : {kCustomFile, kOffset, kGain, kGamma, kInvert}) {
                auto node = std::make_unique<ParameterNode>();
                node->access = 7;
                map_[p][id] = node.get();
                nodes_.push_back(std::move(node));
            }
        }
        lut_.attachTree(map_);
    }

    int port() const { return GetParam().port; }
    std::size_t slot() const { return static_cast<std::size_t>(port()) + 1; }
    std::int32_t access(std::int32_t id) { return map_[port()][id]->access; }
    const std::vector<std::uint32_t>& table() const { return lut_.entries(port()); }
    std::int32_t cachedType() { return cache_.int32(port(), cache_.require(kType, CacheForm::Int32)); }
    std::string cachedText(std::int32_t id) {
        return cache_.text(port(), cache_.require(id, CacheForm::Text));
    }
    double cachedReal(std::int32_t id) { return cache_.real(port(), cache_.require(id, CacheForm::Double)); }
    std::string tempFile(const std::string& name) const {
        return ::testing::TempDir() + "lut_" + GetParam().applet + std::to_string(port()) + "_" + name;
    }
    // A LUT data file with `count` entries of value 200 - i.
    std::string writeFile(const std::string& name, int count, bool withCount = true) const {
        const std::string path = tempFile(name);
        std::ofstream out(path);
        out << "# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\n";
        if (withCount) out << "nrOfElements=" << count << ";\n";
        out << "format=0;\nnumber=0;\n";
        for (int i = 0; i < count; ++i) out << i << "," << entryOfFile(i) << ";\n";
        return path;
    }
    // Entry i of the files writeFile makes: within 0..255 for the table's 256 entries, beyond the range
    // after them (a long file's surplus is never read, so it cannot refuse the file).
    static int entryOfFile(int i) { return i < 256 ? (200 - i + 256) % 256 : 1000 + i; }
    // Every entry of the table register after the whole-table write `w`.
    void expectWholeTable(const LutWrite& w, const std::vector<std::uint32_t>& values) const {
        EXPECT_EQ(w.slot, slot());
        EXPECT_EQ(w.port, port());
        EXPECT_EQ(w.valueType, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
        EXPECT_EQ(w.first, 0u);
        EXPECT_EQ(w.values, values);
    }

    kit::ParameterCache cache_;
    LutRegisterDouble registers_;
    kit::LookupTable lut_;
    std::vector<std::unique_ptr<ParameterNode>> nodes_;
    FgQmWrapper::ParameterMap map_;
};

// Catches a type switch that forgets the upload, uploads to another port's register, or sets the wrong
// node access (file name writable only for the file type, the processing values only for processing).
TEST_P(LookupTableTest, TypeSwitchUploadsAndSetsAccess) {
    EXPECT_EQ(lut_.setType(port(), 3, true), FG_OK);
    ASSERT_EQ(registers_.writes.size(), 1u);
    expectWholeTable(registers_.writes[0], identity());
    EXPECT_EQ(access(kCustomFile), 1);
    for (std::int32_t id : {kOffset, kGain, kGamma, kInvert}) EXPECT_EQ(access(id), 7);

    // The file type with no file name loads nothing and writes nothing.
    EXPECT_EQ(lut_.setType(port(), 0, true), FG_OK);
    EXPECT_EQ(registers_.writes.size(), 1u);
    EXPECT_EQ(access(kCustomFile), 7);
    for (std::int32_t id : {kOffset, kGain, kGamma, kInvert}) EXPECT_EQ(access(id), 1);

    EXPECT_EQ(lut_.setType(port(), 1, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedType(), 0);
}

// Catches processing values that apply while the file type is selected, and a later switch that
// ignores them.
TEST_P(LookupTableTest, ProcessingValuesWaitForTheProcessingType) {
    ASSERT_EQ(lut_.setType(port(), 0, true), FG_OK);
    EXPECT_EQ(lut_.setInvert(port(), 1, true), FG_OK);
    EXPECT_TRUE(registers_.writes.empty());
    EXPECT_EQ(table(), std::vector<std::uint32_t>(256, 0));

    ASSERT_EQ(lut_.setType(port(), 3, true), FG_OK);
    std::vector<std::uint32_t> inverted(256);
    for (std::uint32_t i = 0; i < 256; ++i) inverted[i] = 255 - i;
    ASSERT_EQ(registers_.writes.size(), 1u);
    expectWholeTable(registers_.writes[0], inverted);
    EXPECT_EQ(table(), inverted);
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
    const RangeCase cases[] = {
        {Operation::ProcessingOffset, 1.0, FG_OK},
        {Operation::ProcessingOffset, -1.0, FG_OK},
        {Operation::ProcessingOffset, 1.0000001, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingOffset, nan, FG_ERR_VALUE_OUT_OF_RANGE},
        {Operation::ProcessingGain, 256.0, FG_OK},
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
        // An accepted value recomputes and uploads; a refused one writes nothing.
        EXPECT_EQ(registers_.writes.size(), before + (c.expected == FG_OK ? 1 : 0));
    }
    EXPECT_EQ(cachedReal(kOffset), -1.0);
    EXPECT_EQ(cachedReal(kGain), 256.0);
    EXPECT_EQ(cachedReal(kGamma), -1000.0);
}

// Catches a failed upload that leaves the new value cached (reads would report a value not in effect),
// a thrown code when the caller did not ask for one, and a lost code when it did.
TEST_P(LookupTableTest, FailedUploadRestoresTheValue) {
    registers_.failNextWrite();
    EXPECT_EQ(lut_.setGain(port(), 2.0, false), kSdkFailure);
    EXPECT_EQ(cachedReal(kGain), 1.0);
    registers_.failNextWrite();
    try {
        lut_.setType(port(), 3, true);
        ADD_FAILURE() << "no throw";
    } catch (int code) {
        EXPECT_EQ(code, kSdkFailure);
    }
    EXPECT_EQ(cachedType(), 3);
}

// Catches a file load that reads past the table, overwrites entries the file does not hold, skips the
// upload, or keeps a type or name whose file is missing.
TEST_P(LookupTableTest, CustomFileLoads) {
    ASSERT_EQ(lut_.setType(port(), 3, true), FG_OK);
    ASSERT_EQ(lut_.setType(port(), 0, true), FG_OK);
    registers_.writes.clear();

    EXPECT_EQ(lut_.setCustomFile(port(), writeFile("ten.lut", 10).c_str(), true), FG_OK);
    std::vector<std::uint32_t> expected = identity();
    for (std::uint32_t i = 0; i < 10; ++i) expected[i] = 200 - i;
    EXPECT_EQ(table(), expected);
    ASSERT_EQ(registers_.writes.size(), 1u);
    expectWholeTable(registers_.writes[0], expected);

    // A longer file fills the table and no more.
    EXPECT_EQ(lut_.setCustomFile(port(), writeFile("long.lut", 300).c_str(), true), FG_OK);
    for (int i = 0; i < 256; ++i)
        expected[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(entryOfFile(i));
    EXPECT_EQ(table(), expected);

    // A file without a count loads nothing but still uploads.
    const std::string noCount = writeFile("nocount.lut", 5, false);
    EXPECT_EQ(lut_.setCustomFile(port(), noCount.c_str(), true), FG_OK);
    EXPECT_EQ(table(), expected);
    EXPECT_EQ(registers_.writes.size(), 3u);

    EXPECT_EQ(lut_.setCustomFile(port(), tempFile("missing.lut").c_str(), false), FG_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(cachedText(kCustomFile), noCount);

    // Switching to the file type with a missing file keeps the old type and access.
    ASSERT_EQ(lut_.setType(port(), 3, true), FG_OK);
    cache_.text(port(), cache_.require(kCustomFile, CacheForm::Text)) = tempFile("missing.lut");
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

// Catches a save that writes other entries than the table, and a failed save that keeps its name.
TEST_P(LookupTableTest, SaveAndLoadRoundTrip) {
    ASSERT_EQ(lut_.setGamma(port(), 2.0, true), FG_OK);
    const std::vector<std::uint32_t> curve = table();
    const std::string path = tempFile("saved.lut");
    EXPECT_EQ(lut_.setSaveFile(port(), path.c_str(), true), FG_OK);
    EXPECT_EQ(cachedText(kSaveFile), path);
    EXPECT_EQ(lut_.setSaveFile(port(), "/nonexistent-dir/x.lut", false), FG_ERR_FILE_ACCESS_FAILED);
    EXPECT_EQ(cachedText(kSaveFile), path);

    ASSERT_EQ(lut_.setGamma(port(), 1.0, true), FG_OK);
    ASSERT_NE(table(), curve);
    ASSERT_EQ(lut_.setType(port(), 0, true), FG_OK);
    EXPECT_EQ(lut_.setCustomFile(port(), path.c_str(), true), FG_OK);
    EXPECT_EQ(table(), curve);
}

// Catches single-entry bounds off by one, and an edit whose upload failed staying in the table.
TEST_P(LookupTableTest, SingleEntries) {
    ElementAccess32 last{255, 255};
    EXPECT_EQ(lut_.setEntry(port(), &last, true), FG_OK);
    ASSERT_EQ(registers_.writes.size(), 1u);
    EXPECT_EQ(registers_.writes[0].valueType, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT);
    EXPECT_EQ(registers_.writes[0].slot, slot());
    EXPECT_EQ(table()[255], 255u);

    ElementAccess32 badIndex{1, 256}, badValue{256, 0};
    EXPECT_EQ(lut_.setEntry(port(), &badIndex, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lut_.setEntry(port(), &badValue, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(lut_.setEntry(port(), nullptr, false), FG_ERR_VALUE_OUT_OF_RANGE);

    ElementAccess32 edit{9, 4};
    registers_.failNextWrite();
    EXPECT_EQ(lut_.setEntry(port(), &edit, false), kSdkFailure);
    EXPECT_EQ(table()[4], 0u);

    ElementAccess32 read{0, 255};
    lut_.get(Operation::LutValue, kit::GetCall{port(), 0, &read, false});
    EXPECT_EQ(read.value, 255u);
    read.index = 256;
    EXPECT_THROW(lut_.get(Operation::LutValue, kit::GetCall{port(), 0, &read, false}), int);
}

struct BlockCase {
    std::int32_t elementType;
    std::uint32_t first, count;
    std::int32_t setCode, getCode;
};

// Catches range checks that wrap around or are off by one, element types that copy 8-byte elements out
// of the 32-bit table, and values above the output range.
TEST_P(LookupTableTest, Ranges) {
    const BlockCase cases[] = {
        {2, 250, 6, FG_OK, FG_OK},
        {1, 250, 6, FG_OK, FG_OK},
        {2, 250, 7, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {2, 255, 0, FG_OK, FG_OK},
        {2, 256, 0, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {2, 0xFFFFFFFFu, 2, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {2, 1, 0xFFFFFFFFu, FG_ERR_VALUE_OUT_OF_RANGE, FG_ERR_INVALID_PARAMETER},
        {3, 0, 2, FG_ERR_INVALID_PARAMETER, FG_ERR_INVALID_PARAMETER},
        {4, 0, 2, FG_ERR_INVALID_PARAMETER, FG_ERR_INVALID_PARAMETER},
        {5, 0, 2, FG_ERR_INVALID_PARAMETER, FG_ERR_INVALID_PARAMETER},
        {7, 0, 2, FG_ERR_INVALID_PARAMETER, FG_OK},
    };
    for (const BlockCase& c : cases) {
        std::vector<std::uint32_t> values(8, 42);
        BlockAccess set{c.elementType, c.first, c.count, values.data()};
        EXPECT_EQ(lut_.setEntries(port(), &set, false), c.setCode)
            << c.elementType << " " << c.first << " " << c.count;
        std::vector<std::uint32_t> out(8, 7);
        BlockAccess get{c.elementType, c.first, c.count, out.data()};
        std::int32_t code = FG_OK;
        try {
            lut_.get(Operation::LutValue, kit::GetCall{port(), 0, &get, true});
        } catch (int thrown) {
            code = thrown;
        }
        EXPECT_EQ(code, c.getCode) << c.elementType << " " << c.first << " " << c.count;
    }
    std::vector<std::uint32_t> expected(256, 0);
    for (std::uint32_t i = 250; i < 256; ++i) expected[i] = 42;
    EXPECT_EQ(table(), expected);

    // One value above the output range refuses the whole range.
    std::vector<std::uint32_t> values{1, 2, 300};
    BlockAccess bad{2, 0, 3, values.data()};
    EXPECT_EQ(lut_.setEntries(port(), &bad, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(table(), expected);
}

// Catches a failed range upload that leaves the caller's values in the table, and a range read that
// copies other entries.
TEST_P(LookupTableTest, RangeRollbackAndRead) {
    std::vector<std::uint32_t> values{10, 20, 30};
    BlockAccess edit{2, 100, 3, values.data()};
    registers_.failNextWrite();
    EXPECT_EQ(lut_.setEntries(port(), &edit, false), kSdkFailure);
    EXPECT_EQ(table(), std::vector<std::uint32_t>(256, 0));

    ASSERT_EQ(lut_.setEntries(port(), &edit, true), FG_OK);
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
    EXPECT_EQ(v, 8);
    lut_.get(Operation::LutOutBits, kit::GetCall{port(), 0, &v, false});
    EXPECT_EQ(v, 8);
    lut_.get(Operation::LutImplementationType, kit::GetCall{port(), 0, &v, false});
    EXPECT_EQ(v, 0);
    EXPECT_THROW(lut_.get(Operation::LutType, kit::GetCall{port(), 0, nullptr, false}), int);
}

INSTANTIATE_TEST_SUITE_P(Applets, LookupTableTest, ::testing::ValuesIn(lutSetups()), [](const auto& info) {
    return info.param.applet + "_Port" + std::to_string(info.param.port);
});

}  // namespace
}  // namespace tarv::test
