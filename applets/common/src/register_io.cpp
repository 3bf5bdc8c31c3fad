/*
 * Adds typed helpers over RegisterIo's slot reads and writes and its SDK parameter access, and
 * connects AppletRegisterIo to an applet's SDK binding, which carries the SDK parameter calls and
 * the design-parameter id lookup. The base versions of writeRegister and readRegister throw
 * logic_error for every call.
 */
#include "tarv/kit/register_io.h"

#include <stdexcept>

#include "tarv/abi/value_types.h"
#include "tarv/kit/applet_core.h"

namespace tarv::kit {

std::uint64_t RegisterIo::read64(std::size_t slot, int port) {
    // The value is zeroed first, so any bytes the 32-bit read leaves untouched read back as zero.
    std::uint64_t value = 0;
    read(slot, &value, port, FG_PARAM_TYPE_UINT32_T);
    return value;
}

void RegisterIo::writeDouble(std::size_t slot, double value, int port) {
    write(slot, &value, port, FG_PARAM_TYPE_DOUBLE);
}

double RegisterIo::readDouble(std::size_t slot, int port) {
    double value = 0.0;
    read(slot, &value, port, FG_PARAM_TYPE_DOUBLE);
    return value;
}

std::int32_t RegisterIo::readDesignText(const char* name, DesignText& text, int port) {
    // Clearing the buffer before the read means the text ends with a NUL even if the SDK writes
    // less than the buffer holds.
    text.fill('\0');
    const std::int32_t code =
        readSdkParameter(designParameterId(name), text.data(), port, FG_PARAM_TYPE_CHAR_PTR);
    // The last byte is forced to NUL even when the SDK fills the whole buffer; the SDK's return
    // code is passed on unchanged.
    text.back() = '\0';
    return code;
}

std::int32_t RegisterIo::writeDesign32(std::int32_t id, std::uint32_t value, int port) {
    return writeSdkParameter(id, &value, port, FG_PARAM_TYPE_UINT32_T);
}

void RegisterIo::writeRegister(std::size_t, const void*, int, std::int32_t) {
    throw std::logic_error("register access: neither a register table nor a double's raw access");
}

void RegisterIo::readRegister(std::size_t, void*, int, std::int32_t) {
    throw std::logic_error("register access: neither a register table nor a double's raw access");
}

AppletRegisterIo::AppletRegisterIo(const AppletCore& applet)
    : RegisterIo(applet.registerHandles(), applet.sdk()), binding_(applet.sdk()) {}

std::int32_t AppletRegisterIo::writeSdkParameter(std::int32_t id, const void* value, int port,
                                                 std::int32_t valueType) {
    return binding_.sdkSetParameterWithType(id, value, port, valueType);
}

std::int32_t AppletRegisterIo::readSdkParameter(std::int32_t id, void* value, int port,
                                                std::int32_t valueType) {
    return binding_.sdkGetParameterWithType(id, value, port, valueType);
}

std::int32_t AppletRegisterIo::designParameterId(const char* name) {
    return binding_.sdkGetParameterIdByName(name);
}

}  // namespace tarv::kit
