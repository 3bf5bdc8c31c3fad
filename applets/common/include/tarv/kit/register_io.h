// The one register interface of the kit's components: reads and writes of the applet's design registers
// by slot (the row of the applet's register list), for any port. Every access passes the port as DMA
// index and throws a nonzero SDK result as the int code. The applet's own object makes the two raw
// accesses straight through its register table and SDK binding (no virtual call on the parameter path);
// a test double provides them instead (writeRegister, readRegister). The typed forms below are built on
// the raw accesses, so a double records every access in one place.
//
// The SDK's own parameters of a port's DMA channel (the acquisition timeout, the DMA status) are reached
// through the same object: they are the other half of what a component hands to the SDK. So are design
// parameters outside the register list, which a component names at the moment of use: the SDK gives the
// id of the name, and the same two calls read the parameter's text or write a word to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/abi/value_types.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/register_table.h"

namespace tarv::kit {

class AppletCore;

class RegisterIo {
  public:
    // The word a "_Mode" register's clear command is written with (the pulse write).
    static constexpr std::uint32_t kPulseCommand = 2;

    virtual ~RegisterIo() = default;

    // ---- raw accesses: the caller's value and value type as given ---------------------------------------
    void write(std::size_t slot, const void* value, int port, std::int32_t valueType) {
        if (registers_ == nullptr) return writeRegister(slot, value, port, valueType);
        setRegisterSlot(*sdk_, *registers_, slot, value, port, valueType, true);
    }
    // A failed read leaves whatever the SDK left in *value.
    void read(std::size_t slot, void* value, int port, std::int32_t valueType) {
        if (registers_ == nullptr) return readRegister(slot, value, port, valueType);
        getRegisterSlot(*sdk_, *registers_, slot, value, port, valueType, true);
    }
    // The SDK's own parameter of an id on the port's DMA channel; returns the SDK's result (never throws).
    virtual std::int32_t writeSdkParameter(std::int32_t id, const void* value, int port,
                                           std::int32_t valueType) = 0;
    virtual std::int32_t readSdkParameter(std::int32_t id, void* value, int port, std::int32_t valueType) = 0;
    // The id the SDK gives a design parameter's name (its Fg_getParameterIdByName); 0 for a name it does
    // not know.
    virtual std::int32_t designParameterId(const char* name) = 0;

    // ---- typed forms ----------------------------------------------------------------------------------
    void write32(std::size_t slot, std::uint32_t value, int port) {
        write(slot, &value, port, FG_PARAM_TYPE_UINT32_T);
    }
    // Value type 2 into a 64-bit local set to 0: the register's 32 bits, whatever the SDK writes.
    std::uint32_t read32(std::size_t slot, int port) {
        return static_cast<std::uint32_t>(read64(slot, port));
    }
    std::uint64_t read64(std::size_t slot, int port);
    void writeDouble(std::size_t slot, double value, int port);
    double readDouble(std::size_t slot, int port);
    // A record (element or block access) with its value type.
    void writeRecord(std::size_t slot, const void* record, int port, std::int32_t valueType) {
        write(slot, record, port, valueType);
    }
    void readRecord(std::size_t slot, void* record, int port, std::int32_t valueType) {
        read(slot, record, port, valueType);
    }
    // The clear command of a "_Mode" register (32 bits).
    void pulse(std::size_t slot, int port) { write32(slot, kPulseCommand, port); }

    // ---- design parameters by name (outside the register list); never throw ----------------------------
    // A design parameter's text (value type 6, read into a zeroed buffer that always ends terminated,
    // whatever the SDK delivers): the id of the name at this moment, then the text; the SDK's result. The
    // SDK writes a text register's whole text without being told the buffer's size: up to 258 characters
    // and the terminator.
    static constexpr std::size_t kDesignTextCapacity = 259;
    using DesignText = std::array<char, kDesignTextCapacity>;
    std::int32_t readDesignText(const char* name, DesignText& text, int port);
    // A 32-bit word (value type 2) to a design parameter of a known id; the SDK's result.
    std::int32_t writeDesign32(std::int32_t id, std::uint32_t value, int port);

  protected:
    // A double: the raw accesses are its writeRegister and readRegister.
    RegisterIo() = default;
    // The accesses of an applet object: its register table's handles through its SDK binding.
    RegisterIo(const RegisterTable& registers, const FgQmWrapper& sdk) : registers_(&registers), sdk_(&sdk) {}

  private:
    // The raw accesses of a double; called only when no register table is given, so an object made with
    // one never reaches these.
    virtual void writeRegister(std::size_t slot, const void* value, int port, std::int32_t valueType);
    virtual void readRegister(std::size_t slot, void* value, int port, std::int32_t valueType);

    const RegisterTable* registers_ = nullptr;
    const FgQmWrapper* sdk_ = nullptr;
};

// The register access of an applet object: its register table's handles through its SDK binding.
class AppletRegisterIo final : public RegisterIo {
  public:
    explicit AppletRegisterIo(const AppletCore& applet);

    std::int32_t writeSdkParameter(std::int32_t id, const void* value, int port,
                                   std::int32_t valueType) override;
    std::int32_t readSdkParameter(std::int32_t id, void* value, int port, std::int32_t valueType) override;
    std::int32_t designParameterId(const char* name) override;

  private:
    const FgQmWrapper& binding_;
};

}  // namespace tarv::kit
