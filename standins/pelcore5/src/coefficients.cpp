/*
 * Recognises a load command by its register, value and type, then reads the buffer's numbered
 * coefficient files through gatrix and samples each image at the given spots. load reads all the
 * files first and stores them only after every read has succeeded, so a failing file leaves the
 * earlier results untouched. loaded returns the latest stored result for a register number and DMA
 * index.
 */
#include "coefficients.h"

#include <cstring>

#include "codec.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/gatrix.h"

namespace pelcore5 {
namespace {

constexpr char kLoadSuffix[] = "LoadCoefficients";
constexpr char kFileStem[] = "CoefficientFile";

bool endsWith(const std::string& text, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The coefficient-file register k of a buffer: the stem, one separator character, then k.
const Register* fileRegister(const RegisterFile& registers, const std::string& buffer, int k) {
    // The space separator is tried before the underscore, so when both names exist the space form
    // wins.
    for (const char separator : {' ', '_'}) {
        const std::string name = buffer + kFileStem + separator + std::to_string(k);
        if (const Register* reg = registers.byName(name.c_str())) return reg;
    }
    return nullptr;
}

// A gatrix buffer, released however the read ends.
struct ImageBuffer {
    void* data = nullptr;
    ~ImageBuffer() {
        if (data != nullptr) gatrix_free_buffer(data);
    }
};

}  // namespace

bool CoefficientLoads::isLoad(const Register& reg, const void* value, int32_t type) {
    if (reg.kind != StoreKind::Int || value == nullptr || !isScalarType(type)) return false;
    if (!endsWith(reg.name, kLoadSuffix)) return false;
    uint64_t bits = 0;
    // The decoded bits are compared, not the caller's raw bytes, so a failed decode is never a
    // load, and neither is writing 0 or 2.
    return decodeScalar(reg.kind, reg.mask, value, type, &bits) == FG_OK && bits == 1;
}

int32_t CoefficientLoads::load(const RegisterFile& registers, const Register& loadRegister, int32_t dmaIndex,
                               const std::vector<Pelcore5SimSpot>& spots) {
    const std::string name(loadRegister.name);
    // Relies on the name ending in the suffix, as isLoad checks: "CamLoadCoefficients" gives the
    // buffer "Cam".
    const std::string buffer = name.substr(0, name.size() - std::strlen(kLoadSuffix));
    std::vector<std::pair<const Register*, LoadedCoefficientFile>> read;
    for (int k = 0;; ++k) {
        const Register* reg = fileRegister(registers, buffer, k);
        // Numbering stops at the first k that has no register or has one that is not text, so a
        // gap ends the list.
        if (reg == nullptr || reg->kind != StoreKind::Text) break;
        char fileName[PELCORE5_SIM_MAX_TEXT + 1] = {};
        if (registers.read(*reg, dmaIndex, fileName, 6, nullptr) != FG_OK) return FG_ERR_INVALID_PARAMETER;
        LoadedCoefficientFile file;
        file.fileName = fileName;
        ImageBuffer image;
        int32_t samplesPerPixel = 0;
        if (gatrix_read_image(fileName, &image.data, &file.width, &file.height, &file.bitsPerSample,
                              &samplesPerPixel) == 0 ||
            image.data == nullptr) {
            // Cleared so the destructor does not free whatever a failed read left in the pointer.
            image.data = nullptr;
            return FG_ERR_FILE_NOT_FOUND;
        }
        file.spots = spots;
        for (const Pelcore5SimSpot& spot : spots) {
            uint32_t sample = 0;
            if (spot.x >= 0 && spot.y >= 0 && spot.x < file.width && spot.y < file.height) {
                // Row-major index: with width 640, spot (3, 2) gives i = 2 * 640 + 3 = 1283, which
                // is byte offset 2566 for 16-bit samples.
                const std::size_t i =
                    static_cast<std::size_t>(spot.y) * static_cast<std::size_t>(file.width) +
                    static_cast<std::size_t>(spot.x);
                if (file.bitsPerSample == 16) {
                    uint16_t word;
                    // memcpy avoids an unaligned 16-bit load; any other sample depth is read as
                    // one byte per sample.
                    std::memcpy(&word, static_cast<const unsigned char*>(image.data) + 2 * i, sizeof word);
                    sample = word;
                } else {
                    sample = static_cast<const uint8_t*>(image.data)[i];
                }
            }
            // A spot outside the image still adds a sample of 0, so samples stays index-parallel
            // to spots.
            file.samples.push_back(sample);
        }
        read.emplace_back(reg, std::move(file));
    }
    for (auto& [reg, file] : read) {
        LoadedCoefficientFile& kept = files_[{reg->number, dmaIndex}];
        // The count carries over from the previous load of the same register and DMA index: 1
        // after the first load, 2 after the second.
        file.loads = kept.loads + 1;
        kept = std::move(file);
    }
    return FG_OK;
}

const LoadedCoefficientFile* CoefficientLoads::loaded(const Register& fileRegister, int32_t dmaIndex) const {
    const auto it = files_.find({fileRegister.number, dmaIndex});
    return it == files_.end() ? nullptr : &it->second;
}

}  // namespace pelcore5
