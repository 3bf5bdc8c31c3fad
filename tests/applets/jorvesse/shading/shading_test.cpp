// Jorvesse's shading through the exports on the simulated board at full size: coefficients computed from
// reference images and loaded by the board as even/odd files of one 8-bit sample per entry, the shading
// access record, and the computations a configuration load runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/config_text.h"
#include "tarv/test_support/even_odd_shading_session.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::simulatedBoard;

// 8-bit entries: each goes to its file as one sample.
class JorvesseShading : public tarv::test_support::EvenOddShadingSession {
  protected:
    JorvesseShading() : EvenOddShadingSession(1) {}

    // The image writes gatrix saw: their file names, each checked to be 8192 x 8192 samples of 8 bits.
    std::vector<std::string> imageWrites() {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < gatrix_sim_log_size(); ++i) {
            GatrixSimCall call{};
            EXPECT_EQ(gatrix_sim_log_entry(i, &call), 0);
            if (call.operation != GATRIX_SIM_WRITE) continue;
            EXPECT_EQ(call.width, kBufferWidth / 2);
            EXPECT_EQ(call.height, kBufferLines);
            EXPECT_EQ(call.bitsPerSample, 8);
            EXPECT_EQ(call.samplesPerPixel, 1);
            EXPECT_EQ(call.result, 0);
            names.emplace_back(call.fileName);
        }
        return names;
    }
};

// Catches 8-bit reference images giving other offsets, dead marks or gains than the 8-bit format asks
// (offset v, mark 255 for black above the threshold or gray below 255 - T, full-range gains
// 255 / (gray - black) * 64, unity outside the images), columns split or files named otherwise (each name
// that of the image written just before it), files or gatrix buffers left behind.
TEST_F(JorvesseShading, EightBitReferenceImagesReachTheBoard) {
    computeFromEightBitImages(8);
    std::vector<std::string> names;
    for (const auto& w : simulatedBoard().writes()) {
        if (w.name.find("_CoefficientFile ") != std::string::npos) names.push_back(w.text);
    }
    EXPECT_EQ(imageWrites(), names) << "buffer 0's even and odd file, then buffer 1's";
    // Column 1 is too bright in the black image, columns 3 to 5 too dark in the gray one: dead.
    EXPECT_EQ(loadedEntries(0, 8), (std::vector<std::uint32_t>{4, 255, 5, 255, 255, 255, 0, 0}));
    // 255 / 251 -> 65; 255 / 244 -> 67; 255 / 240 -> 68; 255 / 239 -> 68; 255 / 128 -> 128; a zero
    // difference -> 255; outside: 64.
    EXPECT_EQ(loadedEntries(1, 8), (std::vector<std::uint32_t>{65, 67, 68, 68, 128, 255, 64, 64}));
}

// Catches a record that works before access is acquired or is acquired twice, lines outside the buffer
// accepted, line values converted wrongly on the last line, and a release that does not upload.
TEST_F(JorvesseShading, AccessRecordEditsAndUploads) {
    ShadingAccess* access = editLastLine({{0, 12.4f, false, 1.5f},
                                          {1, -3.0f, false, 4.0f},
                                          {2, 3.0f, true, std::nullopt},
                                          {3, 254.6f, false, std::nullopt}},
                                         4);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(loadedEntries(0, 6), (std::vector<std::uint32_t>{12, 0, 255, 255, 0, 0}));
    EXPECT_EQ(loadedEntries(1, 6), (std::vector<std::uint32_t>{96, 255, 64, 64, 64, 64}));
    EXPECT_EQ(applet->freeShading(access), 0);
}

// Catches a load that does not end with one computation from the stored settings (uploaded), or that
// computes other than once more when the file switches shading on.
TEST_F(JorvesseShading, CompleteLoadEndsWithOneComputation) {
    const std::string gray = image("gray.tiff", 4, 2, 8, [](std::int32_t, std::int32_t) { return 200; });
    ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), 0), 0);
    for (const std::int32_t enable : {0, 1}) {
        SCOPED_TRACE(enable);
        ASSERT_EQ(applet->set(FG_SHADING_ENABLE, enable, 0), 0);
        const std::string file = tarv::test_support::savedConfiguration(*applet, scratch.file("shading.kxp"));
        const int before[2] = {simulatedBoard().writeCount(loadRegister(0), 0),
                               simulatedBoard().writeCount(loadRegister(1), 0)};
        ASSERT_EQ(applet->loadConfig(scratch.write("shading_copy.kxp", file).c_str()), 0);
        for (int b = 0; b < 2; ++b)
            EXPECT_EQ(simulatedBoard().writeCount(loadRegister(b), 0) - before[b], 1 + enable)
                << "buffer " << b;
    }
}

}  // namespace
