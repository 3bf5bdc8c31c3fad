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

// The common frame of slots 8 and 9: null value refused before the lock, the lock held for the rest, the
// id range chooses the road, a thrown int code becomes the result, the result becomes the last error.
template <typename Value, typename Sdk, typename Raw, typename Dispatch>
std::int32_t accessParameter(FgQmWrapper& object, std::int32_t id, Value* value, Sdk sdk, Raw raw,
                             Dispatch dispatch) {
    if (value == nullptr) return object.setLastError(FG_ERR_INVALID_PARAMETER);
    CriticalSectionGuard guard(object.parameterLock());
    std::int32_t result = FG_OK;
    if (id > kDesignParameterBase) {
        result = sdk(id - kDesignParameterBase);
    } else if (object.directRegisterAccess() && id > kRawRegisterBase) {
        result = raw(id - kRawRegisterBase);
    } else {
        try {
            dispatch();
        } catch (int code) {
            result = code;
        }
    }
    return object.setLastError(result);
}

}  // namespace

std::int32_t FgQmWrapper::setParameterWithType(std::int32_t id, const void* value, std::int32_t dmaIndex,
                                               std::int32_t valueType) {
    return accessParameter(
        *this, id, value,
        [&](std::int32_t sdkId) { return sdkSetParameterWithType(sdkId, value, dmaIndex, valueType); },
        [&](std::int32_t registerNumber) { return writeRawRegister(registerNumber, value); },
        [&] { dispatchSetParameter(id, value, dmaIndex, valueType); });
}

std::int32_t FgQmWrapper::getParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                               std::int32_t valueType) {
    return accessParameter(
        *this, id, value,
        [&](std::int32_t sdkId) { return sdkGetParameterWithType(sdkId, value, dmaIndex, valueType); },
        [&](std::int32_t registerNumber) { return readRawRegister(registerNumber, value); },
        [&] { dispatchGetParameter(id, value, dmaIndex, valueType); });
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
