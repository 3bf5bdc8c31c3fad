// The shading component on a small geometry (8 x 4 entries, two ports) over a recording register double
// that, like the board, reads the files named in a port's coefficient-file registers when 1 is written to
// its load register. Two formats: 8-bit entries with 8-bit offsets and 6 gain fraction bits (scale 255),
// and 16-bit entries with 10-bit offsets of 6 fraction bits and 12 gain fraction bits (scale 1023).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fake_register_io.h"
#include "gatrix_sim.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/shading.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/single_camera_area/definition.h"
#include "tarv/test_support/scoped_environment.h"
#include "tarv/test_support/scratch_dir.h"

namespace tarv::test {

using kit::Operation;

constexpr std::int32_t kGrayFile = 300101, kBlackFile = 300103, kDeadPixel = 300104, kThreshold = 300105,
                       kMode = 300106, kApply = 300107, kNormalisation = 300108, kEnable = 300109;
constexpr int kPorts = 2;
constexpr std::int32_t kWidth = 8, kLines = 4, kMaxLine = 16;
constexpr std::int32_t kSdkFailure = -4711;

constexpr kit::EnumerationEntry kModes[] = {{"Maximum Value", 0, "FG_MAX_VALUE"},
                                            {"Mean Value", 1, "FG_MEAN_VALUE"},
                                            {"Maximum Range", 2, "FG_MAX_RANGE"},
                                            {"Custom Value", 3, "FG_CUSTOM_VALUE"}};

inline kit::ShadingConfig eightBitConfig() {
    return kit::ShadingConfig{kWidth,
                              kLines,
                              kMaxLine,
                              8,
                              8,
                              0,
                              6,
                              255.0,
                              kit::ShadingUploadLayout::OneFilePerBuffer,
                              kit::onOffEntries,
                              kit::applyEntries,
                              kModes};
}

// The single-camera area-scan applets' format on the small geometry: 16-bit entries, offsets in levels
// of the image path's bits with the rest as fraction (10 bits, Helmsary's: 6 fraction bits; 12 bits,
// Istrevan's: 4), 12 gain fraction bits, scale 2^bits - 1, even/odd pairs.
inline kit::ShadingConfig sixteenBitConfig(std::int32_t bits = 10) {
    kit::single_camera_area::Applet applet{};
    applet.pixelDepth = bits;
    kit::ShadingConfig c = kit::single_camera_area::shadingConfig(applet);
    c.bufferWidth = kWidth;
    c.bufferLines = kLines;
    c.maxLine = kMaxLine;
    return c;
}

// The single-camera set's 8-bit entries (Jorvesse's format) on the small geometry: the 8-bit format
// uploaded as even/odd pairs of one sample per entry.
inline kit::ShadingConfig eightBitPairsConfig() {
    kit::single_camera_area::Applet applet{};
    applet.pixelDepth = 8;
    applet.shadingEntries = kit::single_camera_area::ShadingEntries::EightBit;
    kit::ShadingConfig c = kit::single_camera_area::shadingConfig(applet);
    c.bufferWidth = kWidth;
    c.bufferLines = kLines;
    c.maxLine = kMaxLine;
    return c;
}

constexpr kit::DispatchRow row(std::int32_t id, kit::ValueForm form, Operation operation) {
    return {id, form, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler, operation, 0};
}

constexpr kit::DispatchRow kDispatch[] = {
    row(kGrayFile, kit::ValueForm::Pointer, Operation::ShadingGrayFile),
    row(kBlackFile, kit::ValueForm::Pointer, Operation::ShadingBlackFile),
    row(kDeadPixel, kit::ValueForm::Int32, Operation::ShadingDeadPixelInterpolation),
    row(kThreshold, kit::ValueForm::Int32, Operation::ShadingDeadPixelThreshold),
    row(kMode, kit::ValueForm::Int32, Operation::ShadingGainCorrectionMode),
    row(kApply, kit::ValueForm::Int32, Operation::ShadingApplySettings),
    row(kNormalisation, kit::ValueForm::Double, Operation::ShadingGainNormalizationValue),
    row(kEnable, kit::ValueForm::Int32, Operation::ShadingEnable),
};

constexpr kit::CacheRow kCache[] = {
    {kGrayFile, kit::CacheForm::Text, 1, 0},
    {kBlackFile, kit::CacheForm::Text, 1, 0},
    {kDeadPixel, kit::CacheForm::Int32, 1, 0},
    {kThreshold, kit::CacheForm::Int32, 1, 0},
    {kMode, kit::CacheForm::Int32, 1, 0},
    {kApply, kit::CacheForm::Int32, 1, 1},
    {kNormalisation, kit::CacheForm::Double, 1, 255.0},
    {kEnable, kit::CacheForm::Int32, 1, 0},
};

// Slot k is row k; an unrelated row first so that slots and ports differ. Per port four coefficient
// files and two loads: one file per buffer uses files 0, 1 and load 0; even/odd pairs all of them.
constexpr kit::RegisterRow kRegisters[] = {
    {"Other", kit::RegisterRole::RoiWidth, 0, 0, kit::RegisterUse::Written},
    {"Enable0", kit::RegisterRole::ShadingEnable, 0, 0, kit::RegisterUse::Written},
    {"Trash0", kit::RegisterRole::ShadingVirtualTrash, 0, 0, kit::RegisterUse::Written},
    {"Dead0", kit::RegisterRole::DeadPixelReplacement, 0, 0, kit::RegisterUse::Written},
    {"File0_0", kit::RegisterRole::ShadingCoefficientFile, 0, 0, kit::RegisterUse::Written},
    {"File0_1", kit::RegisterRole::ShadingCoefficientFile, 0, 1, kit::RegisterUse::Written},
    {"File0_2", kit::RegisterRole::ShadingCoefficientFile, 0, 2, kit::RegisterUse::Written},
    {"File0_3", kit::RegisterRole::ShadingCoefficientFile, 0, 3, kit::RegisterUse::Written},
    {"Load0_0", kit::RegisterRole::ShadingLoadCoefficients, 0, 0, kit::RegisterUse::Written},
    {"Load0_1", kit::RegisterRole::ShadingLoadCoefficients, 0, 1, kit::RegisterUse::Written},
    {"Enable1", kit::RegisterRole::ShadingEnable, 1, 0, kit::RegisterUse::Written},
    {"Trash1", kit::RegisterRole::ShadingVirtualTrash, 1, 0, kit::RegisterUse::Written},
    {"Dead1", kit::RegisterRole::DeadPixelReplacement, 1, 0, kit::RegisterUse::Written},
    {"File1_0", kit::RegisterRole::ShadingCoefficientFile, 1, 0, kit::RegisterUse::Written},
    {"File1_1", kit::RegisterRole::ShadingCoefficientFile, 1, 1, kit::RegisterUse::Written},
    {"File1_2", kit::RegisterRole::ShadingCoefficientFile, 1, 2, kit::RegisterUse::Written},
    {"File1_3", kit::RegisterRole::ShadingCoefficientFile, 1, 3, kit::RegisterUse::Written},
    {"Load1_0", kit::RegisterRole::ShadingLoadCoefficients, 1, 0, kit::RegisterUse::Written},
    {"Load1_1", kit::RegisterRole::ShadingLoadCoefficients, 1, 1, kit::RegisterUse::Written},
};
constexpr std::size_t kPortRegisters = 9;
// Slots of a port's registers.
constexpr std::size_t enableSlot(int port) {
    return 1 + kPortRegisters * static_cast<std::size_t>(port);
}
constexpr std::size_t trashSlot(int port) {
    return enableSlot(port) + 1;
}
constexpr std::size_t deadSlot(int port) {
    return enableSlot(port) + 2;
}
constexpr std::size_t fileSlot(int port, int k) {
    return enableSlot(port) + 3 + static_cast<std::size_t>(k);
}
constexpr std::size_t loadSlot(int port, int b = 0) {
    return enableSlot(port) + 7 + static_cast<std::size_t>(b);
}

struct RegisterWrite {
    std::size_t slot;
    int port;
    std::int32_t valueType;
    std::uint32_t value;  // 32-bit writes
    std::string text;     // text writes
    bool operator==(const RegisterWrite& o) const {
        return slot == o.slot && port == o.port && valueType == o.valueType && value == o.value &&
               text == o.text;
    }
};

inline std::ostream& operator<<(std::ostream& out, const RegisterWrite& w) {
    return out << "{slot " << w.slot << " port " << w.port << " type " << w.valueType << " value " << w.value
               << " text '" << w.text << "'}";
}

inline RegisterWrite word(std::size_t slot, int port, std::uint32_t value) {
    return {slot, port, FG_PARAM_TYPE_UINT32_T, value, {}};
}

// One file the load read: its size, depth and samples.
struct LoadedFile {
    std::int32_t width = 0, height = 0, bits = 0;
    std::vector<std::uint32_t> samples;
};

// Reads an image file through gatrix; an empty record when it cannot.
LoadedFile readImage(const std::string& path);

class ShadingRegisters final : public FakeRegisterIo {
  public:
    std::vector<RegisterWrite> writes;
    // Per port, the files the latest loads read: load b reads files 2b and 2b + 1 (one file per buffer:
    // offsets, gains; even/odd pairs: offsets even, odd, gains even, odd).
    LoadedFile loaded[kPorts][4];
    int loads[kPorts] = {};
    // The nth write (from 1) to failSlot fails with failCode.
    std::size_t failSlot = ~std::size_t{0};
    int failNth = 0;

    void writeRegister(std::size_t slot, const void* value, int port, std::int32_t valueType) override;
    void readRegister(std::size_t, void*, int, std::int32_t) override {
        ADD_FAILURE() << "shading reads no register";
    }

    std::vector<RegisterWrite> uploads(int port) const;  // the file and load writes of a port
};

// Temporary names the component made and removed (through the seams), a switch that makes the nth name
// fail, and one that makes the nth allocation fail.
struct TempNames {
    static std::vector<std::string> made, removed;
    static int failNth;
    static int allocationFailNth;
    static std::unique_ptr<char[]> make();
    static void remove(std::unique_ptr<char[]> name);
    static void* allocate(std::size_t bytes);
    static std::unique_ptr<platform::PatternMemory> patternMemory(std::size_t bytes, const void* unit,
                                                                  std::size_t unitBytes);
    static bool anyLeft();
};

// One upload step made to fail: the nth allocation, temporary name or image write (0: none), or the first
// write to a register slot; the code the computation then gives and the upload writes that reached the
// registers.
constexpr std::size_t kNoSlot = ~std::size_t{0};
struct UploadFailure {
    const char* step;
    int allocationFailing;
    int tempNameFailing;
    int writerFailing;
    std::size_t slot;
    std::int32_t code;
    std::size_t registerWrites;
};

class ShadingTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the component with a format (the nodes attached, the temporary names recorded).
    void make(const kit::ShadingConfig& config);
    kit::Shading& shading() { return *shading_; }

    // An image of width x height samples (row-major) of the given depth, in the scratch directory.
    std::string image(const std::string& name, std::int32_t width, std::int32_t height, std::int32_t bits,
                      const std::vector<std::uint32_t>& samples);
    // A flat image.
    std::string flat(const std::string& name, std::int32_t width, std::int32_t height, std::int32_t bits,
                     std::uint32_t sample) {
        return image(name, width, height, bits,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), sample));
    }

    // Sets the parameters of a port (throw flag clear; the result is the handler's code).
    std::int32_t set(int port, Operation operation, std::int32_t value);
    std::int32_t setDouble(int port, Operation operation, double value);
    std::int32_t setText(int port, Operation operation, const std::string& text);
    std::int32_t cachedInt(int port, std::int32_t id);
    double cachedDouble(int port, std::int32_t id);

    // Makes the component with a format, computes port 0's coefficients from a flat gray image with the
    // step failing, and checks the code, the upload writes and that no temporary file is left.
    void expectUploadFailure(const kit::ShadingConfig& config, const UploadFailure& failure);

    // A record of the port with access acquired.
    ShadingAccess* acquired(int port);

    // Every offset / gain of a port's buffers.
    std::vector<std::uint32_t> offsets(int port);
    std::vector<std::uint32_t> gains(int port);

    test_support::ScratchDir scratch_;
    test_support::ScopedTempDirectory temporaryFiles_{scratch_.path()};  // where anyLeft() looks
    ShadingRegisters io_;
    kit::ParameterCache cache_{kCache, kPorts};
    ParameterNode nodes_[kPorts]{};
    std::unique_ptr<kit::Shading> shading_;
};

}  // namespace tarv::test
