// Slots 8 and 9: the one entry of every parameter write and read of an applet object.
#include <cstring>

#include "tarv/abi/errors.h"
#include "tarv/abi/tarv_hw.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/locks.h"

using tarv::templates::platform::CriticalSectionGuard;

namespace {

// Id ranges: above kDesignParameterBase a design parameter of the hardware applet (SDK id = id - base);
// above kRawRegisterBase, while direct register access is on, a raw board register (number = id - base).
constexpr std::int32_t kDesignParameterBase = 2000000;
constexpr std::int32_t kRawRegisterBase = 1000000;
constexpr std::int32_t kNarrowRegisterBits = 32;

}  // namespace

std::int32_t FgQmWrapper::setParameterWithType(std::int32_t id, const void* value, std::int32_t dmaIndex,
                                               std::int32_t valueType) {
    if (value == nullptr) return setLastError(FG_ERR_INVALID_PARAMETER);
    CriticalSectionGuard guard(parameterLock());
    std::int32_t result = FG_OK;
    if (id > kDesignParameterBase) {
        result = sdkSetParameterWithType(id - kDesignParameterBase, value, dmaIndex, valueType);
    } else if (directRegisterAccess() && id > kRawRegisterBase) {
        result = writeRawRegister(id - kRawRegisterBase, value);
    } else {
        try {
            dispatchSetParameter(id, value, dmaIndex, valueType);
        } catch (std::int32_t code) {
            result = code;
        }
    }
    return setLastError(result);
}

std::int32_t FgQmWrapper::getParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                               std::int32_t valueType) {
    if (value == nullptr) return setLastError(FG_ERR_INVALID_PARAMETER);
    CriticalSectionGuard guard(parameterLock());
    std::int32_t result = FG_OK;
    if (id > kDesignParameterBase) {
        result = sdkGetParameterWithType(id - kDesignParameterBase, value, dmaIndex, valueType);
    } else if (directRegisterAccess() && id > kRawRegisterBase) {
        result = readRawRegister(id - kRawRegisterBase, value);
    } else {
        try {
            dispatchGetParameter(id, value, dmaIndex, valueType);
        } catch (std::int32_t code) {
            result = code;
        }
    }
    return setLastError(result);
}

// The register's width decides how much of the caller's value is taken: above 32 bits all 64, else the
// low 32 zero-extended. The width is asked before the write.
std::int32_t FgQmWrapper::writeRawRegister(std::int32_t registerNumber, const void* value) {
    std::uint64_t data = 0;
    if (zolbin_register_width(getHardwareAppletHandle(), registerNumber) > kNarrowRegisterBits) {
        std::memcpy(&data, value, sizeof data);
    } else {
        std::uint32_t narrow = 0;
        std::memcpy(&narrow, value, sizeof narrow);
        data = narrow;
    }
    return tarv_hw_write_register(getBoardHandle(), static_cast<std::uint32_t>(registerNumber), data);
}

// A failed read writes nothing; the width is asked only after a successful one.
std::int32_t FgQmWrapper::readRawRegister(std::int32_t registerNumber, void* value) {
    std::uint64_t data = 0;
    const std::int32_t result =
        tarv_hw_read_register(getBoardHandle(), static_cast<std::uint32_t>(registerNumber), &data);
    if (result != 0) return result;
    if (zolbin_register_width(getHardwareAppletHandle(), registerNumber) > kNarrowRegisterBits) {
        std::memcpy(value, &data, sizeof data);
    } else {
        const auto narrow = static_cast<std::uint32_t>(data);
        std::memcpy(value, &narrow, sizeof narrow);
    }
    return FG_OK;
}
