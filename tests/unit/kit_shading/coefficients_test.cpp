// The coefficient computation from reference images, the handlers around it and the upload.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "shading_fixture.h"
#include "tarv/test_support/device_files.h"

namespace tarv::test {
namespace {

std::vector<std::uint32_t> everywhere(std::uint32_t value) {
    return std::vector<std::uint32_t>(static_cast<std::size_t>(kWidth * kLines), value);
}

// Catches a wrong offset scale for either image depth or format, and a computed offset reaching the
// dead-pixel mark.
TEST_F(ShadingTest, OffsetsFollowTheBlackImageInTheEntryFormat) {
    struct Case {
        bool wide;  // the 16-bit format
        std::int32_t bits;
        std::uint32_t black, offset;
    };
    const Case cases[] = {
        {false, 8, 255, 254},   {false, 8, 10, 10},       {false, 16, 65535, 254},
        {false, 16, 383, 1},    {false, 16, 127, 0},      {true, 8, 4, 1024},
        {true, 16, 1000, 1000}, {true, 16, 65535, 65534}, {true, 8, 255, 65280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.wide ? "16-bit" : "8-bit") << " format, " << c.bits << "-bit black " << c.black);
        make(c.wide ? sixteenBitConfig() : eightBitConfig());
        ASSERT_EQ(setText(0, Operation::ShadingBlackFile, flat("black.tiff", 2, 1, c.bits, c.black)), FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        EXPECT_EQ(shading().offsetAt(0, 0, 0), c.offset);
        EXPECT_EQ(shading().offsetAt(0, 1, 0), c.offset);
        EXPECT_EQ(shading().offsetAt(0, 2, 0), 0u) << "outside the image the reset value stays";
        EXPECT_EQ(shading().gainAt(0, 0, 0), c.wide ? 4096u : 64u) << "no gray image: unity gains";
    }
}

// Catches the dead-pixel test comparing the wrong way, using the gray image's full scale, or marking
// pixels outside the gray image; in both entry formats (mark 255 / 65535, offsets v / v * 256).
TEST_F(ShadingTest, DeadPixelsAreMarkedWhereBothImagesSaySo) {
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "16-bit" : "8-bit");
        io_ = ShadingRegisters{};
        make(wide ? sixteenBitConfig() : eightBitConfig());
        const std::uint32_t dead = wide ? 65535 : 255, scale = wide ? 256 : 1;
        ASSERT_EQ(set(0, Operation::ShadingDeadPixelInterpolation, 1), FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingDeadPixelThreshold, 10), FG_OK);
        // Columns: black 11 / gray 255, black 5 / gray 244, black 5 / gray 245, black 0 / gray 255, and at
        // x = 4 black 11 outside the gray image (4 columns wide).
        ASSERT_EQ(setText(0, Operation::ShadingBlackFile, image("b.tiff", 5, 1, 8, {11, 5, 5, 0, 11})),
                  FG_OK);
        ASSERT_EQ(setText(0, Operation::ShadingGrayFile, image("g.tiff", 4, 1, 8, {255, 244, 245, 255})),
                  FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        EXPECT_EQ(shading().offsetAt(0, 0, 0), dead);
        EXPECT_EQ(shading().offsetAt(0, 1, 0), dead);
        EXPECT_EQ(shading().offsetAt(0, 2, 0), 5 * scale);
        EXPECT_EQ(shading().offsetAt(0, 3, 0), 0u);
        EXPECT_EQ(shading().offsetAt(0, 4, 0), 11 * scale);

        // Switched off, the same images mark nothing; the register follows the switch at once.
        ASSERT_EQ(set(0, Operation::ShadingDeadPixelInterpolation, 0), FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        EXPECT_EQ(shading().offsetAt(0, 0, 0), 11 * scale);
        EXPECT_EQ(io_.writes.front(), word(deadSlot(0), 0, 1));
    }
}

// Catches a wrong gain scale, a zero difference not saturating, and the 16-bit format's numbers.
TEST_F(ShadingTest, FullRangeGainsBringEachPixelToFullScale) {
    struct Case {
        bool wide;
        std::int32_t bits;
        std::uint32_t gray, gain;
    };
    const Case cases[] = {{false, 8, 255, 64},  {false, 8, 128, 128},   {false, 8, 64, 255},
                          {false, 8, 0, 255},   {false, 16, 65535, 64}, {true, 16, 32768, 8192},
                          {true, 8, 128, 8160}, {true, 8, 0, 65535},    {true, 8, 255, 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.wide ? "16-bit" : "8-bit") << " format, " << c.bits << "-bit gray " << c.gray);
        make(c.wide ? sixteenBitConfig() : eightBitConfig());
        ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingMaxRange), FG_OK);
        const double scale = c.wide ? 1023.0 : 255.0;
        EXPECT_EQ(cachedDouble(0, kNormalisation), scale);
        ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g.tiff", kWidth, kLines, c.bits, c.gray)),
                  FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        EXPECT_EQ(gains(0), everywhere(c.gain));
        EXPECT_EQ(offsets(0), everywhere(0));
        EXPECT_EQ(cachedDouble(0, kNormalisation), scale) << "the full range leaves the value";
    }
}

// Catches the custom target not being taken from the normalisation value, and the measured target not
// being written back.
TEST_F(ShadingTest, TargetFollowsTheGainCorrectionMode) {
    make(eightBitConfig());
    ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingCustomValue), FG_OK);
    ASSERT_EQ(setDouble(0, Operation::ShadingGainNormalizationValue, 127.5), FG_OK);
    ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g.tiff", kWidth, kLines, 8, 255)), FG_OK);
    ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
    EXPECT_EQ(gains(0), everywhere(32));
    EXPECT_EQ(cachedDouble(0, kNormalisation), 127.5);

    ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingMaxValue), FG_OK);
    EXPECT_EQ(cachedDouble(0, kNormalisation), 0.0);
    ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g200.tiff", kWidth, kLines, 8, 200)), FG_OK);
    ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
    EXPECT_EQ(gains(0), everywhere(64));
    EXPECT_DOUBLE_EQ(cachedDouble(0, kNormalisation), 200.0);
}

// Catches a mean taken over the buffer's part only, or samples written past the buffer's lines and
// columns: 32 pixels of 100 inside the buffer, 40 of 190 outside give the mean 150.
TEST_F(ShadingTest, ImageLargerThanTheBufferFillsItAndTheMeanCoversAll) {
    make(eightBitConfig());
    std::vector<std::uint32_t> samples;
    for (std::int32_t y = 0; y < 6; ++y) {
        for (std::int32_t x = 0; x < 12; ++x) samples.push_back(x < kWidth && y < kLines ? 100 : 190);
    }
    ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingMeanValue), FG_OK);
    ASSERT_EQ(setText(0, Operation::ShadingGrayFile, image("g.tiff", 12, 6, 8, samples)), FG_OK);
    ASSERT_EQ(setText(0, Operation::ShadingBlackFile, flat("b.tiff", 12, 6, 8, 7)), FG_OK);
    ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
    // d = (gray - 7) / 255; mean (150 - 7) / 255; inside q = 143 / 93 * 64 + 0.5 = 98.9...
    EXPECT_NEAR(cachedDouble(0, kNormalisation), 143.0, 1e-9);
    EXPECT_EQ(gains(0), everywhere(98));
    EXPECT_EQ(offsets(0), everywhere(7));
    EXPECT_EQ(io_.loaded[0][1].samples, everywhere(98)) << "the uploaded gains";
}

// Catches a negative mean being stored or uploaded, the offsets not being recomputed before it, and the
// mean not stored in the format's scale.
TEST_F(ShadingTest, MeanIsStoredInTheScaleAndANegativeOneIsRefusedWithoutUpload) {
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "16-bit" : "8-bit");
        io_ = ShadingRegisters{};
        make(wide ? sixteenBitConfig() : eightBitConfig());
        const double scale = wide ? 1023.0 : 255.0;
        ASSERT_EQ(set(0, Operation::ShadingGainCorrectionMode, kit::kShadingMeanValue), FG_OK);
        ASSERT_EQ(setText(0, Operation::ShadingBlackFile, flat("b.tiff", kWidth, kLines, 8, 200)), FG_OK);
        ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g.tiff", kWidth, kLines, 8, 100)), FG_OK);
        EXPECT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(offsets(0), everywhere(wide ? 200 * 256 : 200));
        EXPECT_EQ(gains(0), everywhere(wide ? 4096 : 64));
        EXPECT_TRUE(io_.writes.empty());
        EXPECT_EQ(cachedDouble(0, kNormalisation), 0.0);

        // Gray 255 over black 0 and 51 in halves: mean d = (1 + 0.8) / 2 = 0.9.
        std::vector<std::uint32_t> black;
        for (std::int32_t i = 0; i < kWidth * kLines; ++i) black.push_back(i % 2 == 0 ? 0 : 51);
        ASSERT_EQ(setText(0, Operation::ShadingBlackFile, image("b2.tiff", kWidth, kLines, 8, black)), FG_OK);
        ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g2.tiff", kWidth, kLines, 8, 255)), FG_OK);
        ASSERT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_OK);
        EXPECT_NEAR(cachedDouble(0, kNormalisation), 0.9 * scale, 1e-9);
        EXPECT_EQ(shading().gainAt(0, 0, 0), wide ? 3686u : 58u) << "0.9 / 1 of unity, truncated";
    }
}

// Catches the enable writing its registers in the wrong order or values, computing without names, or
// writing anything when the computation fails.
TEST_F(ShadingTest, EnableComputesFirstAndWritesItsRegistersOnlyOnSuccess) {
    make(eightBitConfig());
    ASSERT_EQ(set(1, Operation::ShadingEnable, 1), FG_OK);
    ASSERT_EQ(set(1, Operation::ShadingEnable, 0), FG_OK);
    EXPECT_EQ(io_.writes, (std::vector<RegisterWrite>{word(enableSlot(1), 1, 1), word(trashSlot(1), 1, 0),
                                                      word(enableSlot(1), 1, 0), word(trashSlot(1), 1, 1)}));
    EXPECT_FALSE(shading().hasBuffers(1)) << "no names: no buffer, no upload";
    EXPECT_EQ(gatrix_sim_log_size(), 0);

    io_.writes.clear();
    ASSERT_EQ(setText(1, Operation::ShadingGrayFile, scratch_.file("missing.tiff")), FG_OK);
    EXPECT_EQ(set(1, Operation::ShadingEnable, 1), FG_ERR_FILE_NOT_FOUND);
    EXPECT_TRUE(io_.writes.empty());
    EXPECT_EQ(cachedInt(1, kEnable), 0);
    EXPECT_FALSE(shading().hasBuffers(1));
    EXPECT_THROW(shading().set(Operation::ShadingEnable,
                               kit::SetCall{1, 0, kit::ParameterValue::ofInt32(1), false, true}),
                 int);
}

// Catches unreadable reference images being accepted: a file that is no image, or none at all.
TEST_F(ShadingTest, UnusableReferenceImagesAreRefusedBeforeAnyBufferChanges) {
    make(eightBitConfig());
    const std::string text = scratch_.write("text.tiff", "not an image");
    for (const std::string& path : {text, scratch_.file("missing.tiff")}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(setText(0, Operation::ShadingBlackFile, path), FG_OK);
        EXPECT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_ERR_FILE_NOT_FOUND);
        EXPECT_FALSE(shading().hasBuffers(0));
    }
    EXPECT_TRUE(io_.writes.empty());
}

// Catches a reference image that is no regular file being opened: a FIFO's open waits for a writer for
// ever (with the applet's lock held), a device never ends, a folder is no image. Each is refused as a
// missing image at once; a reader that blocks is released after a while and the test fails.
TEST_F(ShadingTest, ReferenceImagesThatAreNoRegularFilesAreRefusedAtOnce) {
    make(eightBitConfig());
    const std::string fifo = scratch_.file("fifo.tiff");
    std::vector<std::string> paths = {scratch_.path(), test_support::endlessDevice()};
    if (test_support::makeFifo(fifo)) paths.push_back(fifo);
    for (const Operation image : {Operation::ShadingBlackFile, Operation::ShadingGrayFile}) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            ASSERT_EQ(setText(0, image, path), FG_OK);
            std::future<std::int32_t> apply =
                std::async(std::launch::async, [&] { return set(0, Operation::ShadingApplySettings, 1); });
            if (apply.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
                ADD_FAILURE() << "the reader blocks";
                // A writer releases the blocked open; the reader then sees an empty file.
                if (std::FILE* writer = std::fopen(path.c_str(), "w")) std::fclose(writer);
            }
            EXPECT_EQ(apply.get(), FG_ERR_FILE_NOT_FOUND);
            EXPECT_FALSE(shading().hasBuffers(0));
        }
        ASSERT_EQ(setText(0, image, ""), FG_OK);
    }
    EXPECT_TRUE(io_.writes.empty());
}

// Catches values the handlers must refuse being taken (and cached).
TEST_F(ShadingTest, HandlersRefuseValuesOutsideTheirRanges) {
    make(eightBitConfig());
    const std::string tooLong(1024, 'a');
    struct Case {
        Operation operation;
        kit::ParameterValue value;
    };
    const Case cases[] = {
        {Operation::ShadingEnable, kit::ParameterValue::ofInt32(2)},
        {Operation::ShadingApplySettings, kit::ParameterValue::ofInt32(0)},
        {Operation::ShadingGainCorrectionMode, kit::ParameterValue::ofInt32(4)},
        {Operation::ShadingGainCorrectionMode, kit::ParameterValue::ofInt32(-1)},
        {Operation::ShadingDeadPixelInterpolation, kit::ParameterValue::ofInt32(2)},
        {Operation::ShadingDeadPixelThreshold, kit::ParameterValue::ofInt32(256)},
        {Operation::ShadingDeadPixelThreshold, kit::ParameterValue::ofInt32(-1)},
        {Operation::ShadingGainNormalizationValue, kit::ParameterValue::ofDouble(255.5)},
        {Operation::ShadingGainNormalizationValue, kit::ParameterValue::ofDouble(-0.1)},
        {Operation::ShadingGainNormalizationValue,
         kit::ParameterValue::ofDouble(std::numeric_limits<double>::quiet_NaN())},
        {Operation::ShadingGainNormalizationValue,
         kit::ParameterValue::ofDouble(std::numeric_limits<double>::infinity())},
        {Operation::ShadingGrayFile, kit::ParameterValue::ofPointer(nullptr)},
        {Operation::ShadingBlackFile, kit::ParameterValue::ofPointer(tooLong.c_str())},
        {Operation::ShadingBlackFile, kit::ParameterValue::ofPointer("a;b.tiff")},
    };
    for (const Case& c : cases) {
        const kit::SetCall call{0, 0, c.value, false, false};
        EXPECT_EQ(shading().set(c.operation, call), FG_ERR_VALUE_OUT_OF_RANGE)
            << static_cast<int>(c.operation);
        EXPECT_EQ(shading().checkValue(c.operation, call), FG_ERR_VALUE_OUT_OF_RANGE)
            << static_cast<int>(c.operation);
    }
    EXPECT_EQ(cachedInt(0, kMode), 0);
    EXPECT_EQ(cachedDouble(0, kNormalisation), 255.0);
    EXPECT_TRUE(io_.writes.empty());
    // The longest name that can be kept, and the read back of a name.
    const std::string longest(1023, 'b');
    EXPECT_EQ(setText(0, Operation::ShadingBlackFile, longest), FG_OK);
    std::vector<char> buffer(1024, 'x');
    shading().get(Operation::ShadingBlackFile, kit::GetCall{0, 0, buffer.data(), false});
    EXPECT_EQ(std::string(buffer.data()), longest);
}

// Catches the mode handler leaving the node's access or the value wrong, or an unknown mode changing
// anything; and the start-up making the value writable.
TEST_F(ShadingTest, GainCorrectionModeSetsTheNormalisationAndItsAccess) {
    make(eightBitConfig());
    shading().postTreeInit(0);
    EXPECT_EQ(nodes_[0].access, 1);
    EXPECT_EQ(nodes_[1].access, 7) << "one port at a time";
    shading().postTreeInit(1);
    EXPECT_EQ(nodes_[1].access, 1);
    ASSERT_EQ(set(1, Operation::ShadingGainCorrectionMode, 2), FG_OK);
    EXPECT_EQ(cachedDouble(1, kNormalisation), 255.0);
    EXPECT_EQ(nodes_[1].access, 1);
    ASSERT_EQ(set(1, Operation::ShadingGainCorrectionMode, 3), FG_OK);
    EXPECT_EQ(nodes_[1].access, 7);
    ASSERT_EQ(setDouble(1, Operation::ShadingGainNormalizationValue, 12.5), FG_OK);
    ASSERT_EQ(set(1, Operation::ShadingGainCorrectionMode, 3), FG_OK);
    EXPECT_EQ(cachedDouble(1, kNormalisation), 12.5);
    EXPECT_EQ(set(1, Operation::ShadingGainCorrectionMode, 4), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedInt(1, kMode), 3);
    EXPECT_EQ(nodes_[1].access, 7);
    ASSERT_EQ(set(1, Operation::ShadingGainCorrectionMode, 1), FG_OK);
    EXPECT_EQ(cachedDouble(1, kNormalisation), 0.0);
    EXPECT_EQ(nodes_[1].access, 1);
    EXPECT_EQ(nodes_[0].access, 1) << "port 0 untouched";
    EXPECT_EQ(cachedDouble(0, kNormalisation), 255.0);
}

// Catches an upload that names the files in the wrong order or on the wrong port, writes other contents
// than the buffers, or leaves its files behind.
TEST_F(ShadingTest, UploadNamesBothFilesThenLoadsOnThePort) {
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "16-bit" : "8-bit");
        io_ = ShadingRegisters{};
        TempNames::made.clear();
        kit::ShadingConfig config = wide ? sixteenBitConfig() : eightBitConfig();
        config.upload = kit::ShadingUploadLayout::OneFilePerBuffer;
        make(config);
        std::vector<std::uint32_t> black, gray;
        for (std::uint32_t i = 0; i < kWidth * kLines; ++i) {
            black.push_back(i);
            gray.push_back(255 - i);
        }
        ASSERT_EQ(setText(1, Operation::ShadingBlackFile, image("b.tiff", kWidth, kLines, 8, black)), FG_OK);
        ASSERT_EQ(setText(1, Operation::ShadingGrayFile, image("g.tiff", kWidth, kLines, 8, gray)), FG_OK);
        ASSERT_EQ(set(1, Operation::ShadingGainCorrectionMode, kit::kShadingMaxRange), FG_OK);
        ASSERT_EQ(set(1, Operation::ShadingApplySettings, 1), FG_OK);
        ASSERT_EQ(TempNames::made.size(), 2u);
        EXPECT_EQ(io_.uploads(1), (std::vector<RegisterWrite>{
                                      {fileSlot(1, 0), 1, FG_PARAM_TYPE_CHAR_PTR, 0, TempNames::made[0]},
                                      {fileSlot(1, 1), 1, FG_PARAM_TYPE_CHAR_PTR, 0, TempNames::made[1]},
                                      word(loadSlot(1), 1, 1)}));
        EXPECT_NE(TempNames::made[0].find("coef-"), std::string::npos);
        EXPECT_EQ(io_.loads[0], 0);
        const std::int32_t bits = wide ? 16 : 8;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(io_.loaded[1][k].width, kWidth);
            EXPECT_EQ(io_.loaded[1][k].height, kLines);
            EXPECT_EQ(io_.loaded[1][k].bits, bits);
        }
        EXPECT_EQ(io_.loaded[1][0].samples, offsets(1));
        EXPECT_EQ(io_.loaded[1][1].samples, gains(1));
        EXPECT_NE(offsets(1), everywhere(0));
        EXPECT_FALSE(TempNames::anyLeft());
    }
}

// Catches an upload step whose failure is lost or misreported, or that leaves a temporary file: the
// names (first, second), the writer (first, second file) and each register write.
TEST_F(ShadingTest, EachUploadStepFailsWithItsCodeAndLeavesNoFile) {
    const UploadFailure cases[] = {
        {"first name", 0, 1, 0, kNoSlot, FG_ERR_INVALID_PARAMETER, 0},
        {"second name", 0, 2, 0, kNoSlot, FG_ERR_INVALID_PARAMETER, 1},
        {"first file", 0, 0, 1, kNoSlot, FG_ERR_IMAGE_WRITE_FAILED, 0},
        {"second file", 0, 0, 2, kNoSlot, FG_ERR_IMAGE_WRITE_FAILED, 1},
        {"offset name", 0, 0, 0, fileSlot(0, 0), kSdkFailure, 1},
        {"gain name", 0, 0, 0, fileSlot(0, 1), kSdkFailure, 2},
        {"load", 0, 0, 0, loadSlot(0), kSdkFailure, 3},
    };
    for (const UploadFailure& c : cases) expectUploadFailure(eightBitConfig(), c);
}

// Catches an even/odd upload that names its files in the wrong order or instance, loads the buffers
// together, splits the columns or a 16-bit entry's bytes wrongly, or removes its files in another order.
TEST_F(ShadingTest, EvenOddUploadLoadsEachBufferFromItsPairOfByteFiles) {
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "16-bit entries" : "8-bit entries");
        io_ = ShadingRegisters{};
        TempNames::made.clear();
        TempNames::removed.clear();
        make(wide ? sixteenBitConfig() : eightBitPairsConfig());
        std::vector<std::uint32_t> black, gray;
        for (std::uint32_t i = 0; i < kWidth * kLines; ++i) {
            black.push_back(3 * i);
            gray.push_back(255 - i);
        }
        ASSERT_EQ(setText(1, Operation::ShadingBlackFile, image("b.tiff", kWidth, kLines, 8, black)), FG_OK);
        ASSERT_EQ(setText(1, Operation::ShadingGrayFile, image("g.tiff", kWidth, kLines, 8, gray)), FG_OK);
        ASSERT_EQ(set(1, Operation::ShadingGainCorrectionMode, kit::kShadingMaxRange), FG_OK);
        ASSERT_EQ(set(1, Operation::ShadingApplySettings, 1), FG_OK);
        const std::vector<std::string>& n = TempNames::made;
        ASSERT_EQ(n.size(), 4u);
        const auto name = [](std::size_t slot, const std::string& file) {
            return RegisterWrite{slot, 1, FG_PARAM_TYPE_CHAR_PTR, 0, file};
        };
        EXPECT_EQ(io_.uploads(1),
                  (std::vector<RegisterWrite>{name(fileSlot(1, 0), n[0]), name(fileSlot(1, 1), n[1]),
                                              word(loadSlot(1, 0), 1, 1), name(fileSlot(1, 2), n[2]),
                                              name(fileSlot(1, 3), n[3]), word(loadSlot(1, 1), 1, 1)}));
        EXPECT_TRUE(io_.uploads(0).empty());
        EXPECT_EQ(TempNames::removed, (std::vector<std::string>{n[1], n[0], n[3], n[2]})) << "odd, then even";

        // Each pair put together (even columns from file 2b, odd from 2b + 1) equals its buffer.
        const std::int32_t bytes = wide ? 2 : 1, fileWidth = kWidth / 2 * bytes;
        const std::vector<std::uint32_t> buffers[2] = {offsets(1), gains(1)};
        for (int b = 0; b < 2; ++b) {
            std::vector<std::uint32_t> joined;
            for (int k = 2 * b; k < 2 * b + 2; ++k) {
                EXPECT_EQ(io_.loaded[1][k].width, fileWidth);
                EXPECT_EQ(io_.loaded[1][k].height, kLines);
                EXPECT_EQ(io_.loaded[1][k].bits, 8);
            }
            for (std::int32_t y = 0; y < kLines; ++y) {
                for (std::int32_t x = 0; x < kWidth; ++x) {
                    const std::vector<std::uint32_t>& s = io_.loaded[1][2 * b + x % 2].samples;
                    const auto at = static_cast<std::size_t>(y * fileWidth + x / 2 * bytes);
                    joined.push_back(wide ? s.at(at) | s.at(at + 1) << 8 : s.at(at));
                }
            }
            EXPECT_EQ(joined, buffers[b]) << "buffer " << b;
        }
        EXPECT_NE(offsets(1), everywhere(0));
        EXPECT_NE(gains(1), everywhere(wide ? 4096 : 64));
        EXPECT_FALSE(TempNames::anyLeft());
    }
}

// Catches an even/odd upload step whose failure is lost or misreported, that leaves a file, makes its
// second name after writing, or touches the gain buffer's registers after the offset buffer failed.
TEST_F(ShadingTest, EachEvenOddUploadStepFailsWithItsCodeAndLeavesNoFile) {
    // Allocations 1 and 2 are the buffers, 3 and 4 the staging buffers.
    const UploadFailure cases[] = {
        {"offset staging", 3, 0, 0, kNoSlot, FG_ERR_OUT_OF_MEMORY, 0},
        {"first name", 0, 1, 0, kNoSlot, FG_ERR_INVALID_PARAMETER, 0},
        {"second name", 0, 2, 0, kNoSlot, FG_ERR_INVALID_PARAMETER, 0},
        {"even file", 0, 0, 1, kNoSlot, FG_ERR_IMAGE_WRITE_FAILED, 0},
        {"odd file", 0, 0, 2, kNoSlot, FG_ERR_IMAGE_WRITE_FAILED, 1},
        {"even name", 0, 0, 0, fileSlot(0, 0), kSdkFailure, 1},
        {"odd name", 0, 0, 0, fileSlot(0, 1), kSdkFailure, 2},
        {"offset load", 0, 0, 0, loadSlot(0, 0), kSdkFailure, 3},
        {"gain staging", 4, 0, 0, kNoSlot, FG_ERR_OUT_OF_MEMORY, 3},
        {"gain names", 0, 4, 0, kNoSlot, FG_ERR_INVALID_PARAMETER, 3},
        {"gain odd file", 0, 0, 4, kNoSlot, FG_ERR_IMAGE_WRITE_FAILED, 4},
        {"gain load", 0, 0, 0, loadSlot(0, 1), kSdkFailure, 6},
    };
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "16-bit entries" : "8-bit entries");
        for (const UploadFailure& c : cases)
            expectUploadFailure(wide ? sixteenBitConfig() : eightBitPairsConfig(), c);
    }
}

// Catches the single-camera set's 8-bit entries drifting from the 8-bit format (offsets in 8-bit levels,
// 6 gain fraction bits, scale 255) or its full size, or being uploaded otherwise than as even/odd pairs.
TEST_F(ShadingTest, SingleCameraEightBitEntriesAreTheEightBitFormatInPairs) {
    kit::single_camera_area::Applet applet{};
    applet.pixelDepth = 8;
    applet.shadingEntries = kit::single_camera_area::ShadingEntries::EightBit;
    const kit::ShadingConfig c = kit::single_camera_area::shadingConfig(applet);
    EXPECT_EQ(c.bufferWidth, 16384);
    EXPECT_EQ(c.bufferLines, 8192);
    EXPECT_EQ(c.maxLine, 16384);
    EXPECT_EQ(c.entryBits, 8u);
    EXPECT_EQ(c.offsetPixelBits, 8u);
    EXPECT_EQ(c.offsetFractionBits, 0u);
    EXPECT_EQ(c.gainFractionBits, 6u);
    EXPECT_EQ(c.normalisationScale, 255.0);
    EXPECT_EQ(c.upload, kit::ShadingUploadLayout::EvenOddPairs);
    EXPECT_EQ(c.gainCorrectionModes.size(), 4u);
    applet.shadingEntries = kit::single_camera_area::ShadingEntries::Wide;
    EXPECT_EQ(kit::single_camera_area::shadingConfig(applet).entryBits, 16u) << "the set's default";
}

// Catches an allocation failure passing unreported (or crashing) on the computation and the access
// record.
TEST_F(ShadingTest, AllocationFailureIsReported) {
    make(eightBitConfig());
    kit::Shading::Services services = kit::Shading::defaultServices();
    services.allocate = [](std::size_t) -> void* { return nullptr; };
    services.patternMemory = [](std::size_t, const void*, std::size_t) {
        return std::unique_ptr<platform::PatternMemory>();
    };
    shading().setServices(services);
    ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g.tiff", kWidth, kLines, 8, 128)), FG_OK);
    EXPECT_EQ(set(0, Operation::ShadingApplySettings, 1), FG_ERR_OUT_OF_MEMORY);
    EXPECT_EQ(shading().allocShading(0), nullptr);
    EXPECT_TRUE(io_.writes.empty());
}

}  // namespace
}  // namespace tarv::test
