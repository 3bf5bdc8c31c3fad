/*
 * Implements the fixture's seams and register double. TempNames wraps the component's
 * temporary-name and allocation services, recording names made and removed, and holds countdown
 * switches that make one chosen call fail. ShadingRegisters records every register write and, like
 * the board, reads the files last named for a load when 1 is written to it. ShadingTest builds the
 * component, installs those seams, attaches a node per port, and offers setters and readers of
 * whole buffers. SetUp clears the switches and the gatrix simulation; TearDown destroys the
 * component before checking that no temporary file or image buffer remains.
 */
#include "shading_fixture.h"

#include <cstring>

#include "tarv/framework/temp_file.h"
#include "tarv/platform/platform.h"

namespace tarv::test {

std::vector<std::string> TempNames::made, TempNames::removed;
int TempNames::failNth = 0;
int TempNames::allocationFailNth = 0;

std::unique_ptr<char[]> TempNames::make() {
    // The switch counts down on each call and fails only the call that brings it to zero, then
    // stays 0: failNth 2 lets the first name through and fails the second. A failed name is not
    // added to made.
    if (failNth > 0 && --failNth == 0) return nullptr;
    std::unique_ptr<char[]> name = framework::makeTempFileName();
    if (name != nullptr) made.emplace_back(name.get());
    return name;
}

void TempNames::remove(std::unique_ptr<char[]> name) {
    // The name is recorded before ownership moves to the framework.
    removed.emplace_back(name.get());
    framework::removeTempFile(std::move(name));
}

void* TempNames::allocate(std::size_t bytes) {
    // allocate and patternMemory share one countdown, so allocationFailNth 2 fails the second
    // allocation of either kind.
    if (allocationFailNth > 0 && --allocationFailNth == 0) return nullptr;
    return kit::Shading::defaultServices().allocate(bytes);
}

std::unique_ptr<platform::PatternMemory> TempNames::patternMemory(std::size_t bytes, const void* unit,
                                                                  std::size_t unitBytes) {
    if (allocationFailNth > 0 && --allocationFailNth == 0) return nullptr;
    return kit::Shading::defaultServices().patternMemory(bytes, unit, unitBytes);
}

bool TempNames::anyLeft() {
    // Only names made through the seam are checked, and only whether they are still on disk.
    for (const std::string& name : made) {
        if (std::filesystem::exists(name)) return true;
    }
    return false;
}

LoadedFile readImage(const std::string& path) {
    LoadedFile file;
    void* buffer = nullptr;
    std::int32_t spp = 0;
    if (gatrix_read_image(path.c_str(), &buffer, &file.width, &file.height, &file.bits, &spp) == 0) return {};
    const std::size_t n = static_cast<std::size_t>(file.width) * static_cast<std::size_t>(file.height);
    for (std::size_t i = 0; i < n; ++i) {
        if (file.bits == 16) {
            std::uint16_t w;
            // memcpy reads each 16-bit sample without assuming the buffer's alignment.
            std::memcpy(&w, static_cast<const unsigned char*>(buffer) + 2 * i, sizeof w);
            file.samples.push_back(w);
        } else {
            file.samples.push_back(static_cast<const std::uint8_t*>(buffer)[i]);
        }
    }
    // Freed here so that gatrix_sim_live_buffers no longer counts it in TearDown.
    gatrix_free_buffer(buffer);
    return file;
}

void ShadingRegisters::writeRegister(std::size_t slot, const void* value, int port, std::int32_t valueType) {
    // The unused form stays 0 or empty, so operator== compares only what was written.
    RegisterWrite w{slot, port, valueType, 0, {}};
    if (valueType == FG_PARAM_TYPE_CHAR_PTR) {
        w.text = static_cast<const char*>(value);
    } else {
        std::memcpy(&w.value, value, sizeof w.value);
    }
    writes.push_back(w);
    // The write is recorded before the throw, so a failing write still appears in uploads. The
    // default failSlot matches no slot.
    if (slot == failSlot && --failNth == 0) throw static_cast<int>(kSdkFailure);
    // The board reads the load's two named files when 1 is written to it.
    for (int b = 0; b < 2; ++b) {
        // Each load takes the latest text written to its two file slots. For port 1, load 1:
        // loadSlot(1, 1) = 10 + 7 + 1 = 18, and it reads slots fileSlot(1, 2) = 15 and 16.
        if (slot != loadSlot(port, b) || w.value != 1) continue;
        ++loads[port];
        for (int k = 2 * b; k < 2 * b + 2; ++k) {
            for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
                if (it->slot == fileSlot(port, k)) {
                    loaded[port][k] = readImage(it->text);
                    break;
                }
            }
        }
    }
}

std::vector<RegisterWrite> ShadingRegisters::uploads(int port) const {
    std::vector<RegisterWrite> out;
    for (const RegisterWrite& w : writes) {
        // The range covers a port's four file slots and two load slots; for port 0 these are slots
        // 4 to 9.
        if (w.port == port && w.slot >= fileSlot(port, 0) && w.slot <= loadSlot(port, 1)) out.push_back(w);
    }
    return out;
}

void ShadingTest::SetUp() {
    TempNames::made.clear();
    TempNames::removed.clear();
    TempNames::failNth = 0;
    TempNames::allocationFailNth = 0;
    gatrix_sim_reset();
}

void ShadingTest::TearDown() {
    // The component goes first so that its teardown removes temporaries and releases images before
    // the checks.
    shading_.reset();
    EXPECT_FALSE(TempNames::anyLeft()) << "a temporary coefficient file was left";
    EXPECT_EQ(gatrix_sim_live_buffers(), 0) << "a reference image was not released";
    gatrix_sim_reset();
}

void ShadingTest::make(const kit::ShadingConfig& config) {
    const kit::ComponentContext context{kRegisters, io_, cache_, kPorts, kDispatch, {}};
    shading_ = std::make_unique<kit::Shading>(context, config);
    kit::Shading::Services services = kit::Shading::defaultServices();
    services.makeTempName = &TempNames::make;
    services.removeTemp = &TempNames::remove;
    services.allocate = &TempNames::allocate;
    services.patternMemory = &TempNames::patternMemory;
    shading_->setServices(services);
    FgQmWrapper::ParameterMap map;
    for (int port = 0; port < kPorts; ++port) {
        nodes_[port].access = 7;
        map[port][kNormalisation] = &nodes_[port];
    }
    shading_->attachTree(map);
}

std::string ShadingTest::image(const std::string& name, std::int32_t width, std::int32_t height,
                               std::int32_t bits, const std::vector<std::uint32_t>& samples) {
    const std::string path = scratch_.file(name);
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint16_t> words;
    // Each sample is truncated to both widths, and only the copy matching bits is written: 300
    // becomes 44 as an 8-bit sample.
    for (std::uint32_t s : samples) {
        bytes.push_back(static_cast<std::uint8_t>(s));
        words.push_back(static_cast<std::uint16_t>(s));
    }
    const void* data = bits == 16 ? static_cast<const void*>(words.data()) : bytes.data();
    EXPECT_EQ(gatrix_write_image(path.c_str(), data, width, height, bits, 1), 0) << name;
    return path;
}

std::int32_t ShadingTest::set(int port, Operation operation, std::int32_t value) {
    return shading_->set(operation, kit::SetCall{port, 0, kit::ParameterValue::ofInt32(value), false, false});
}

std::int32_t ShadingTest::setDouble(int port, Operation operation, double value) {
    return shading_->set(operation,
                         kit::SetCall{port, 0, kit::ParameterValue::ofDouble(value), false, false});
}

std::int32_t ShadingTest::setText(int port, Operation operation, const std::string& text) {
    return shading_->set(operation,
                         kit::SetCall{port, 0, kit::ParameterValue::ofPointer(text.c_str()), false, false});
}

std::int32_t ShadingTest::cachedInt(int port, std::int32_t id) {
    // require finds the id's slot in the given form, then the port's value is read from it.
    return cache_.int32(port, cache_.require(id, kit::CacheForm::Int32));
}

double ShadingTest::cachedDouble(int port, std::int32_t id) {
    return cache_.real(port, cache_.require(id, kit::CacheForm::Double));
}

void ShadingTest::expectUploadFailure(const kit::ShadingConfig& config, const UploadFailure& failure) {
    SCOPED_TRACE(failure.step);
    // A fresh double, so that writes from earlier in the test don't count in uploads.
    io_ = ShadingRegisters{};
    make(config);
    ASSERT_EQ(setText(0, Operation::ShadingGrayFile, flat("g.tiff", kWidth, kLines, 8, 128)), FG_OK);
    TempNames::allocationFailNth = failure.allocationFailing;
    TempNames::failNth = failure.tempNameFailing;
    if (failure.writerFailing > 0) {
        // Arms the simulated image writer only when a writer step is chosen.
        ASSERT_EQ(gatrix_sim_fail(GATRIX_SIM_WRITE, failure.writerFailing, -2), 0);
    }
    io_.failSlot = failure.slot;
    // The first write to the chosen slot throws; kNoSlot matches none.
    io_.failNth = 1;
    EXPECT_EQ(set(0, Operation::ShadingApplySettings, 1), failure.code);
    EXPECT_EQ(io_.uploads(0).size(), failure.registerWrites);
    EXPECT_FALSE(TempNames::anyLeft());
    // Clears the armed failures so that they reach neither later steps nor TearDown.
    gatrix_sim_reset();
}

ShadingAccess* ShadingTest::acquired(int port) {
    ShadingAccess* access = shading_->allocShading(port);
    EXPECT_NE(access, nullptr);
    // getAccess is called only on a record that exists; a null record is returned after a recorded
    // failure.
    if (access != nullptr) {
        EXPECT_EQ(shading_->getAccess(access), FG_OK);
    }
    return access;
}

std::vector<std::uint32_t> ShadingTest::offsets(int port) {
    std::vector<std::uint32_t> out;
    for (std::int32_t y = 0; y < kLines; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) out.push_back(shading_->offsetAt(port, x, y));
    }
    return out;
}

std::vector<std::uint32_t> ShadingTest::gains(int port) {
    std::vector<std::uint32_t> out;
    for (std::int32_t y = 0; y < kLines; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) out.push_back(shading_->gainAt(port, x, y));
    }
    return out;
}

}  // namespace tarv::test
