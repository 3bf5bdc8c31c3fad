// Read-only values of a port: the applet's identity (version, revision, the hardware applet's unique id,
// build time and file name, pixel depth), the state of the port's acquisition path (DMA status, buffer
// fill level and overflow, camera status word) and the board monitors (temperatures, supplies, power,
// the FPGA's DNA, the current and voltage of each CoaXPress channel).
//
// Every hardware value is read afresh through the port's DMA index, also for board-wide registers, and
// passed on as the design delivers it. A null value pointer is refused with -2070.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"

namespace tarv::kit {

// A read-only value that is its own register's, read as 32 bits into the caller's buffer. With a nonzero
// code, a value other than the expected one is refused with that code (the value read stays in the buffer).
struct RegisterValueRow {
    RegisterRole role;
    std::int8_t instance;
    std::int32_t expected;
    std::int32_t mismatchCode;  // 0: any value is answered
};

struct StatusValuesConfig {
    std::int32_t appletVersion;
    std::int32_t appletRevision;
    std::int32_t pixelDepth;
    const char* hardwareAppletFile;  // answered with its NUL; the caller's buffer must hold it
    std::uint32_t channelCount;      // CoaXPress channels of the current and voltage monitors
    std::uint32_t buffers;           // DRAM buffers of a port: the fill level is the fullest one's
    // The overflow flag counts when it is nonzero (else only when it reads 1); a wider flag is ORed into the
    // camera status word as read.
    bool overflowWhenNonzero = false;
    Table<RegisterValueRow> registerValues{};  // Operation::RegisterValue, instance = row
};

// Version 3.0 of a hardware applet with 8 bits per pixel (per colour component for colour), on the
// board's four CoaXPress channels, with one DRAM buffer per port unless told.
constexpr StatusValuesConfig version3Status8Bit(const char* hardwareAppletFile, std::uint32_t buffers = 1) {
    StatusValuesConfig c{};
    c.appletVersion = 3;
    c.appletRevision = 0;
    c.pixelDepth = 8;
    c.hardwareAppletFile = hardwareAppletFile;
    c.channelCount = 4;
    c.buffers = buffers;
    return c;
}

class StatusValues final : public BoundComponent<StatusValues> {
  public:
    // Board monitors in the order of their dispatch instances.
    static constexpr int kBoardMonitors = 8;

    // The DMA status is the SDK's own parameter of the id the dispatch rows give the operation.
    StatusValues(const ComponentContext& context, const StatusValuesConfig& config);

    // Every value here is read-only: -12.
    static Table<Row> operationRows();

    // Buffer fill level in percent; 100 while the overflow flag reads 1. Of several buffers, the largest
    // level (unsigned), the buffers read in order after the overflow flag.
    std::uint32_t fillLevel(std::int32_t port) const;
    // Bit 0 set, the overflow value ORed in at bit 5, the fill quarter in bits 6 and 7.
    std::uint32_t cameraStatusWord(std::int32_t port) const;

  private:
    void readInto(std::size_t slot, void* value, std::int32_t port, std::int32_t valueType) const {
        io_.read(slot, value, port, valueType);
    }
    // A value read from the slot member as the value type.
    template <std::size_t StatusValues::*Slot, std::int32_t valueType>
    static void read(StatusValues& s, const GetCall& call) {
        s.readInto(s.*Slot, call.value, call.port, valueType);
    }
    static void readRegisterValue(StatusValues& s, const GetCall& call);
    static void readChannels(std::size_t slot, const StatusValues& s, const GetCall& call);

    RegisterIo& io_;
    StatusValuesConfig config_;
    std::int32_t dmaStatusId_;
    std::size_t appletUid_, buildTime_, fpgaDna_, channelCurrent_, channelVoltage_;
    std::array<std::size_t, kBoardMonitors> monitors_{};
    std::vector<std::size_t> registerValues_;  // slot of each register-value row
    std::vector<std::size_t> overflow_;
    std::vector<std::vector<std::size_t>> fillLevel_;  // per port, per buffer
};

}  // namespace tarv::kit
