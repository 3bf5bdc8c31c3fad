// The shading access records: their fields, the acquired state, line edits and their upload.
#include <cstring>

#include "shading_fixture.h"

namespace tarv::test {
namespace {

using ShadingAccessTest = ShadingTest;

// Catches fields that do not describe the port's buffers and format, and records for ports that do not
// exist.
TEST_F(ShadingAccessTest, RecordDescribesThePortsBuffersAndFormat) {
    for (const bool wide : {false, true}) {
        make(wide ? sixteenBitConfig() : eightBitConfig());
        EXPECT_EQ(shading().allocShading(2), nullptr);
        EXPECT_EQ(shading().allocShading(-1), nullptr);
        ShadingAccess* access = shading().allocShading(1);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->width, kWidth);
        EXPECT_EQ(access->maxLine, kMaxLine);
        EXPECT_EQ(access->channels, 1);
        EXPECT_EQ(access->subBits, wide ? 16 : 8);
        EXPECT_EQ(access->subFractionBits, wide ? 6 : 0);
        EXPECT_EQ(access->multBits, wide ? 16 : 8);
        EXPECT_EQ(access->multFractionBits, wide ? 12 : 6);
        EXPECT_EQ(access->accessAcquired, 0);
        EXPECT_NE(access->lineRecords, nullptr);
        std::int32_t port = -1;
        std::memcpy(&port, access->uploadOperation, sizeof port);
        EXPECT_EQ(port, 1);
        // The buffers were reset for the record, and the record points at them.
        EXPECT_TRUE(shading().hasBuffers(1));
        EXPECT_FALSE(shading().hasBuffers(0));
        ASSERT_EQ(shading().getAccess(access), FG_OK);
        ASSERT_EQ(shading().setSubValueLine(access, 3, 0, 9.0f), FG_OK);
        ASSERT_EQ(shading().writeActLine(access, 2), FG_OK);
        const std::size_t entry = 2 * kWidth + 3;
        const std::uint32_t written = wide ? static_cast<const std::uint16_t*>(access->offsetBuffer)[entry]
                                           : static_cast<const std::uint8_t*>(access->offsetBuffer)[entry];
        EXPECT_EQ(written, wide ? 576u : 9u);
        EXPECT_EQ(shading().offsetAt(1, 3, 2), written);
        EXPECT_TRUE(io_.writes.empty()) << "nothing reaches the hardware before access is released";
    }
}

// Catches operations working without acquired access, access acquired twice, and an unknown or freed
// record being used.
TEST_F(ShadingAccessTest, OperationsNeedAcquiredAccessOfAKnownRecord) {
    make(eightBitConfig());
    ShadingAccess* access = shading().allocShading(0);
    ASSERT_NE(access, nullptr);
    ShadingAccess stranger = *access;  // the same fields, not a record handed out
    const auto refusedEverything = [&](ShadingAccess* a) {
        EXPECT_EQ(shading().setSubValueLine(a, 0, 0, 1.0f), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(shading().setMultValueLine(a, 0, 0, 1.0f), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(shading().setFixedPatternNoiseLine(a, 0, 0, 1), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(shading().getMaxLine(a), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(shading().writeActLine(a, 0), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(shading().freeAccess(a), FG_ERR_INVALID_PARAMETER);
    };
    refusedEverything(access);
    stranger.accessAcquired = 1;
    refusedEverything(&stranger);
    EXPECT_EQ(shading().getAccess(&stranger), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().freeShading(&stranger), FG_ERR_INVALID_PARAMETER);
    refusedEverything(nullptr);
    EXPECT_EQ(shading().getAccess(nullptr), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().freeShading(nullptr), FG_ERR_INVALID_PARAMETER);

    ASSERT_EQ(shading().getAccess(access), FG_OK);
    EXPECT_EQ(access->accessAcquired, 1);
    EXPECT_EQ(shading().getAccess(access), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().getMaxLine(access), kMaxLine);
    EXPECT_EQ(shading().freeShading(access), FG_OK);
    EXPECT_TRUE(io_.writes.empty()) << "freeing an acquired record uploads nothing";
    EXPECT_EQ(shading().freeShading(access), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().getAccess(access), FG_ERR_INVALID_PARAMETER);
}

// Catches values converted with the wrong rounding, scale or limits (offsets in levels of the format's
// bits: 64 per 10-bit level, 16 per 12-bit level), the dead mark not overriding an offset, and values left
// pending for the next line.
TEST_F(ShadingAccessTest, LineValuesBecomeEntriesOfTheLine) {
    struct Case {
        int bits;  // 8: the 8-bit format; 10, 12: the single-camera area-scan format at those levels
        enum { Sub, Mult } kind;
        float value;
        std::uint32_t entry;
    };
    const Case cases[] = {
        {8, Case::Sub, 12.4f, 12},    {8, Case::Sub, 254.6f, 255},     {8, Case::Sub, 300.0f, 255},
        {8, Case::Sub, -3.0f, 0},     {8, Case::Mult, 1.0f, 64},       {8, Case::Mult, 1.5f, 96},
        {8, Case::Mult, 4.0f, 255},   {8, Case::Mult, -0.5f, 0},       {10, Case::Sub, 2.5f, 160},
        {10, Case::Mult, 1.5f, 6144}, {10, Case::Mult, 16.0f, 65535},  {10, Case::Sub, -1.0f, 0},
        {12, Case::Sub, 2.5f, 40},    {12, Case::Sub, 4095.5f, 65528}, {12, Case::Sub, 4095.90625f, 65535},
        {12, Case::Mult, 1.5f, 6144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.bits << "-bit " << (c.kind == Case::Sub ? "sub " : "mult ") << c.value);
        const bool wide = c.bits != 8;
        make(wide ? sixteenBitConfig(c.bits) : eightBitConfig());
        ShadingAccess* access = acquired(0);
        const std::int32_t result = c.kind == Case::Sub ? shading().setSubValueLine(access, 5, 0, c.value)
                                                        : shading().setMultValueLine(access, 5, 0, c.value);
        ASSERT_EQ(result, FG_OK);
        ASSERT_EQ(shading().writeActLine(access, 1), FG_OK);
        const std::uint32_t entry =
            c.kind == Case::Sub ? shading().offsetAt(0, 5, 1) : shading().gainAt(0, 5, 1);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(shading().offsetAt(0, 4, 1), 0u) << "pixels without values keep their entries";
        EXPECT_EQ(shading().gainAt(0, 4, 1), wide ? 4096u : 64u);
        // The line was cleared: writing it to another line changes nothing there.
        ASSERT_EQ(shading().writeActLine(access, 2), FG_OK);
        EXPECT_EQ(shading().offsetAt(0, 5, 2), 0u);
        EXPECT_EQ(shading().gainAt(0, 5, 2), wide ? 4096u : 64u);
    }

    make(eightBitConfig());
    ShadingAccess* access = acquired(0);
    ASSERT_EQ(shading().setSubValueLine(access, 0, 0, 12.0f), FG_OK);
    ASSERT_EQ(shading().setFixedPatternNoiseLine(access, 0, 0, 7), FG_OK);
    ASSERT_EQ(shading().setSubValueLine(access, 1, 0, 12.0f), FG_OK);
    ASSERT_EQ(shading().setFixedPatternNoiseLine(access, 1, 0, 0), FG_OK);
    ASSERT_EQ(shading().writeActLine(access, 0), FG_OK);
    EXPECT_EQ(shading().offsetAt(0, 0, 0), 255u);
    EXPECT_EQ(shading().offsetAt(0, 1, 0), 12u);
}

// Catches pixels, channels or lines outside what was allocated being accepted, also when the caller
// changed the record's fields.
TEST_F(ShadingAccessTest, IndexesAreBoundedByTheAllocationAndTheRecord) {
    make(eightBitConfig());
    ShadingAccess* access = acquired(0);
    EXPECT_EQ(shading().setSubValueLine(access, kWidth - 1, 0, 1.0f), FG_OK);
    for (const std::int32_t x : {-1, kWidth})
        EXPECT_EQ(shading().setSubValueLine(access, x, 0, 1.0f), FG_ERR_INVALID_PARAMETER);
    for (const std::int32_t channel : {-1, 1})
        EXPECT_EQ(shading().setMultValueLine(access, 0, channel, 1.0f), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().writeActLine(access, kLines - 1), FG_OK);
    EXPECT_EQ(shading().offsetAt(0, kWidth - 1, kLines - 1), 1u);
    for (const std::int32_t line : {-1, kLines})
        EXPECT_EQ(shading().writeActLine(access, line), FG_ERR_VALUE_OUT_OF_RANGE);

    access->width = 1 << 20;
    access->channels = 4;
    EXPECT_EQ(shading().setSubValueLine(access, kWidth, 0, 1.0f), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().setSubValueLine(access, 0, 1, 1.0f), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().writeActLine(access, 0), FG_ERR_VALUE_OUT_OF_RANGE);
    access->width = kWidth;
    EXPECT_EQ(shading().writeActLine(access, 0), FG_ERR_VALUE_OUT_OF_RANGE) << "one channel only";
    access->channels = 1;
    EXPECT_EQ(shading().writeActLine(access, 0), FG_OK);
}

// Catches a record editing or uploading another port, and a release that does not upload or reports
// the upload's failure wrongly.
TEST_F(ShadingAccessTest, ReleaseUploadsTheRecordsPortOnly) {
    make(eightBitConfig());
    ShadingAccess* zero = acquired(0);
    ShadingAccess* one = acquired(1);
    ASSERT_EQ(shading().setSubValueLine(one, 2, 0, 40.0f), FG_OK);
    ASSERT_EQ(shading().setMultValueLine(one, 2, 0, 2.0f), FG_OK);
    ASSERT_EQ(shading().writeActLine(one, 3), FG_OK);
    EXPECT_EQ(shading().offsetAt(1, 2, 3), 40u);
    EXPECT_EQ(shading().offsetAt(0, 2, 3), 0u);
    EXPECT_EQ(shading().freeAccess(one), FG_OK);
    EXPECT_EQ(one->accessAcquired, 0);
    EXPECT_TRUE(io_.uploads(0).empty());
    ASSERT_EQ(io_.uploads(1).size(), 3u);
    EXPECT_EQ(io_.loaded[1][0].samples, offsets(1));
    EXPECT_EQ(io_.loaded[1][1].samples, gains(1));
    EXPECT_EQ(io_.loaded[1][1].samples[3 * kWidth + 2], 128u);

    // Access can be acquired again; a failing upload is the release's result, access released all the same.
    ASSERT_EQ(shading().getAccess(one), FG_OK);
    io_.failSlot = loadSlot(1);
    io_.failNth = 1;
    EXPECT_EQ(shading().freeAccess(one), kSdkFailure);
    EXPECT_EQ(shading().getMaxLine(one), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(shading().freeShading(zero), FG_OK);
    EXPECT_EQ(shading().freeShading(one), FG_OK);
}

// Catches a new record starting with values left pending in a freed record (whose line records it may
// take over).
TEST_F(ShadingAccessTest, NewRecordsStartWithoutPendingValues) {
    make(eightBitConfig());
    for (int round = 0; round < 4; ++round) {
        ShadingAccess* left = acquired(0);
        ASSERT_EQ(shading().setSubValueLine(left, 3, 0, 5.0f), FG_OK);
        ASSERT_EQ(shading().setMultValueLine(left, 4, 0, 2.0f), FG_OK);
        ASSERT_EQ(shading().setFixedPatternNoiseLine(left, 5, 0, 1), FG_OK);
        ASSERT_EQ(shading().freeShading(left), FG_OK);
    }
    ShadingAccess* access = acquired(0);
    for (std::int32_t x = 0; x < kWidth; ++x) {
        const ShadingLineRecord& r = access->lineRecords[x];
        EXPECT_EQ(r.subValid + r.multValid + r.fpnValid + r.fixedPatternNoise, 0) << x;
    }
    ASSERT_EQ(shading().writeActLine(access, 1), FG_OK);
    EXPECT_EQ(offsets(0), std::vector<std::uint32_t>(kWidth * kLines, 0));
    EXPECT_EQ(gains(0), std::vector<std::uint32_t>(kWidth * kLines, 64));
}

// Catches a computation not overwriting line edits, and a new record not resetting the buffers.
TEST_F(ShadingAccessTest, RecordsAndComputationsResetTheBuffers) {
    make(eightBitConfig());
    ShadingAccess* access = acquired(0);
    ASSERT_EQ(shading().setSubValueLine(access, 0, 0, 5.0f), FG_OK);
    ASSERT_EQ(shading().writeActLine(access, 0), FG_OK);
    ASSERT_EQ(shading().allocShading(0) != nullptr, true);  // left to the component to free
    EXPECT_EQ(shading().offsetAt(0, 0, 0), 0u);
    ASSERT_EQ(shading().setSubValueLine(access, 0, 0, 5.0f), FG_OK);
    ASSERT_EQ(shading().writeActLine(access, 0), FG_OK);
    ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g.tiff", kWidth, kLines, 8, 255)), FG_OK);
    ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingMaxRange), FG_OK);
    ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
    EXPECT_EQ(shading().offsetAt(0, 0, 0), 0u);
}

}  // namespace
}  // namespace tarv::test
