// Cindara's shading through the exports on the simulated board: the FG_SHADING_ parameters, coefficients
// computed from reference images and loaded by the board, and the shading access records.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gatrix_sim.h"
#include "tarv/abi/errors.h"
#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/platform/platform.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/shading_session.h"

namespace {

using namespace tarv::kit::fg;
using tarv::host::Applet;
using tarv::host::TraceEntry;
using tarv::test_support::simulatedBoard;

constexpr std::int32_t kBufferWidth = 16384, kBufferLines = 8192;

std::string shadingRegister(int port, const std::string& leaf) {
    return "Device1_Process" + std::to_string(port) + "_" + leaf;
}
std::string coefficientFile(int port, int k) {
    return shadingRegister(port, "Shading_ShadingBuffer_CoefficientFile " + std::to_string(k));
}

// An accepted design-parameter write: register, DMA index, value (texts in `text`).
struct Write {
    std::string name;
    std::int32_t dma;
    std::uint64_t value;
    std::string text;
    bool operator==(const Write& o) const {
        return name == o.name && dma == o.dma && value == o.value && text == o.text;
    }
};
std::ostream& operator<<(std::ostream& out, const Write& w) {
    return out << w.name << " dma " << w.dma << " = " << w.value << " '" << w.text << "'";
}

std::vector<Write> accepted() {
    std::vector<Write> out;
    for (const TraceEntry& e : simulatedBoard().writes()) out.push_back({e.name, e.dma, e.intValue, e.text});
    return out;
}

class CindaraShading : public tarv::test_support::ShadingSession {
  protected:
    std::int32_t setInt(std::int32_t id, std::int32_t value, int port) {
        return applet->set(id, value, port);
    }
    template <class T>
    T get(std::int32_t id, int port) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, port), 0) << id;
        return value;
    }

    // An 8-bit image of width x height whose sample at (x, y) is sample(x, y).
    template <class Sample>
    std::string image(const std::string& name, std::int32_t width, std::int32_t height, Sample sample) {
        std::vector<std::uint8_t> samples;
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x)
                samples.push_back(static_cast<std::uint8_t>(sample(x, y)));
        }
        const std::string path = scratch.file(name);
        EXPECT_EQ(gatrix_write_image(path.c_str(), samples.data(), width, height, 8, 1), 0);
        return path;
    }

    // The port's node of the normalisation value.
    ParameterNode* node(int port) {
        return tarv::test_support::findNode(applet->parameterInfo(port), FG_SHADING_GAIN_NORMALIZATION_VALUE);
    }

    // The upload's three writes on a port, in order, with the two names it used; the files are gone.
    void expectUpload(int port) {
        const std::vector<Write> writes = accepted();
        ASSERT_EQ(writes.size(), 3u);
        const std::string directory = tarv::platform::tempDirectory();
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(writes[k].name, coefficientFile(port, k));
            EXPECT_EQ(writes[k].dma, port);
            EXPECT_EQ(writes[k].text.rfind(directory + "coef-", 0), 0u) << writes[k].text;
            EXPECT_FALSE(std::filesystem::exists(writes[k].text)) << "temporary file left";
        }
        EXPECT_NE(writes[0].text, writes[1].text);
        EXPECT_EQ(writes[2],
                  (Write{shadingRegister(port, "Shading_ShadingBuffer_LoadCoefficients"), port, 1, {}}));
    }

    // What the board loaded at the spots, offsets then gains.
    std::vector<std::uint32_t> loadedSamples(int port, std::size_t spots) {
        std::vector<std::uint32_t> out;
        for (int k = 0; k < 2; ++k) {
            const auto file = simulatedBoard().loadedCoefficients(coefficientFile(port, k), port);
            EXPECT_TRUE(file.has_value());
            if (!file) return out;
            EXPECT_EQ(file->width, kBufferWidth);
            EXPECT_EQ(file->height, kBufferLines);
            EXPECT_EQ(file->bitsPerSample, 8);
            out.insert(out.end(), file->samples, file->samples + spots);
        }
        return out;
    }
};

// Catches the apply command touching files or registers without names, the enable's writes in the wrong
// order, and the normalisation node's access not following start-up and the gain correction mode.
TEST_F(CindaraShading, ParametersWithoutReferenceImages) {
    EXPECT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1, 0), 0);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(gatrix_sim_log_size(), 0);
    for (int port = 0; port < 2; ++port) {
        simulatedBoard().clearTrace();
        ASSERT_EQ(setInt(FG_SHADING_ENABLE, 1, port), 0);
        ASSERT_EQ(setInt(FG_SHADING_ENABLE, 0, port), 0);
        const std::string enable = shadingRegister(port, "Shading_EnableShading_SelectSource");
        const std::string trash = shadingRegister(port, "Shading_VirtualTrash_Enable_Value");
        EXPECT_EQ(
            accepted(),
            (std::vector<Write>{
                {enable, port, 1, {}}, {trash, port, 0, {}}, {enable, port, 0, {}}, {trash, port, 1, {}}}));
        const ParameterNode* normalisation = node(port);
        ASSERT_NE(normalisation, nullptr);
        EXPECT_EQ(normalisation->access, 1) << "read-only after start-up, port " << port;
    }

    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 2, 1), 0);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE, 1), 255.0);
    EXPECT_EQ(node(1)->access, 1);
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 3, 1), 0);
    EXPECT_EQ(node(1)->access, 7);
    EXPECT_EQ(get<double>(FG_SHADING_GAIN_NORMALIZATION_VALUE, 1), 255.0);
    EXPECT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 4, 1), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(get<std::int32_t>(FG_SHADING_GAIN_CORRECTION_MODE, 1), 3);
    EXPECT_EQ(node(0)->access, 1);
}

// Catches coefficients that do not reach the board as computed (contents, port, file names), files left
// behind, and a failing enable writing its registers or keeping its value.
TEST_F(CindaraShading, ReferenceImagesReachTheBoardOfThePort) {
    ASSERT_EQ(
        simulatedBoard().coefficientSpots({{0, 0}, {63, 31}, {64, 0}, {kBufferWidth - 1, kBufferLines - 1}}),
        0);
    const std::string black = image("black.tiff", 64, 32, [](std::int32_t x, std::int32_t) { return x; });
    const std::string gray = image("gray.tiff", 64, 32, [](std::int32_t, std::int32_t) { return 200; });
    ASSERT_EQ(applet->setText(FG_SHADING_BLACK_FILENAME, black.c_str(), 1), 0);
    ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, gray.c_str(), 1), 0);
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 2, 1), 0);
    simulatedBoard().clearTrace();
    ASSERT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 1, 1), 0);
    expectUpload(1);
    // Offsets: the black sample; gains: 255 / (200 - black) x 64 + 0.5; outside the images 0 and 64.
    EXPECT_EQ(loadedSamples(1, 4), (std::vector<std::uint32_t>{0, 63, 0, 0, 82, 119, 64, 64}));
    EXPECT_FALSE(simulatedBoard().loadedCoefficients(coefficientFile(0, 0), 0)) << "port 0 loaded nothing";

    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->setText(FG_SHADING_GRAY_FILENAME, scratch.file("missing.tiff").c_str(), 1), 0);
    EXPECT_EQ(setInt(FG_SHADING_ENABLE, 1, 1), FG_ERR_FILE_NOT_FOUND);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_SHADING_ENABLE, 1), 0);
}

// Catches access records that work without acquired access, convert line values wrongly, write outside
// the buffer's lines, upload the wrong port or upload when freed; and freed or foreign records in use.
TEST_F(CindaraShading, AccessRecordsEditAndUploadTheirPort) {
    EXPECT_EQ(applet->allocShading(0, 2, 0), nullptr);
    EXPECT_EQ(applet->lastErrorNumber(), -1);
    ShadingAccess* access = applet->allocShading(0, 1, 0);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(applet->lastErrorNumber(), 0);
    EXPECT_EQ(access->width, kBufferWidth);
    EXPECT_EQ(applet->shadSetSubValueLine(access, 0, 0, 1.0f), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->shadGetMaxLine(access), FG_ERR_INVALID_PARAMETER);
    ASSERT_EQ(applet->shadGetAccess(access), 0);
    EXPECT_EQ(applet->shadGetAccess(access), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->shadGetMaxLine(access), 16384);

    const std::int32_t line = kBufferLines - 1;
    ASSERT_EQ(applet->shadSetSubValueLine(access, 0, 0, 12.4f), 0);
    ASSERT_EQ(applet->shadSetSubValueLine(access, 1, 0, 254.6f), 0);
    ASSERT_EQ(applet->shadSetSubValueLine(access, 2, 0, -3.0f), 0);
    ASSERT_EQ(applet->shadSetSubValueLine(access, 3, 0, 20.0f), 0);
    ASSERT_EQ(applet->shadSetFixedPatternNoiseLine(access, 3, 0, 7), 0);
    ASSERT_EQ(applet->shadSetMultValueLine(access, 0, 0, 1.5f), 0);
    ASSERT_EQ(applet->shadSetMultValueLine(access, 1, 0, 4.0f), 0);
    ASSERT_EQ(applet->shadSetMultValueLine(access, 2, 0, -0.5f), 0);
    EXPECT_EQ(applet->shadSetMultValueLine(access, kBufferWidth, 0, 1.0f), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->shadWriteActLine(access, kBufferLines), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(applet->shadWriteActLine(access, -1), FG_ERR_VALUE_OUT_OF_RANGE);
    ASSERT_EQ(applet->shadWriteActLine(access, line), 0);

    ASSERT_EQ(simulatedBoard().coefficientSpots({{0, line}, {1, line}, {2, line}, {3, line}, {4, line}}), 0);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->shadFreeAccess(access), 0);
    expectUpload(1);
    EXPECT_EQ(loadedSamples(1, 5), (std::vector<std::uint32_t>{12, 255, 0, 255, 0, 96, 255, 0, 64, 64}));

    // A second record, acquired and freed: nothing uploaded; a freed record is refused.
    ShadingAccess* second = applet->allocShading(0, 1, 0);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(applet->shadGetAccess(second), 0);
    simulatedBoard().clearTrace();
    EXPECT_EQ(applet->freeShading(second), 0);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(applet->shadGetAccess(second), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->freeShading(second), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->freeShading(access), 0);
}

}  // namespace
