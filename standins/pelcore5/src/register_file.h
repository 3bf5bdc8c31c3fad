// The design registers of one simulated board: built from the loaded hardware applet's register list,
// one cell per DMA index (one for board-wide registers), array registers keeping all their elements.
// Typed reads and writes take every value type an application may pass.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "codec.h"
#include "pelcore5_sim.h"

struct HardwareApplet;

namespace pelcore5 {

constexpr int32_t kDmaCount = PELCORE5_SIM_DMA_COUNT;

struct Register {
    const char* name = nullptr;  // interned: stable for the process, comparable by address
    int32_t number = 0;          // from 1, image order
    int32_t zolbinId = 0;
    int32_t widthBits = 32;
    int32_t elementCount = 1;
    bool writable = true;
    bool boardWide = false;
    StoreKind kind = StoreKind::Int;
    uint64_t mask = ~uint64_t{0};
    std::string attributes;
    std::size_t firstSlot = 0;  // first element of cell 0 in the value (or text) store
    std::size_t firstCell = 0;  // first cell in the write-count store

    int32_t cellCount() const { return boardWide ? 1 : kDmaCount; }
};

// A value that replaces a register's stored value for one read (scripted reads).
struct ReadOverride {
    uint64_t bits = 0;
    const std::string* text = nullptr;
};

class RegisterFile {
  public:
    // Reads the register list of a loaded hardware applet; false when it cannot be read.
    bool build(HardwareApplet* applet);

    int32_t count() const { return static_cast<int32_t>(registers_.size()); }
    // Number from 1 of a register name (case-insensitive); 0 when unknown.
    int32_t numberOf(const char* name) const;
    const Register* byNumber(int32_t number) const;
    // The register of an exact (case-sensitive) name; null when unknown.
    const Register* byName(const char* name) const;

    // 0, or a negative code: -2070 bad DMA index / value type / record, -6000 value or index out of
    // range, -12 not writable.
    int32_t write(const Register& reg, int32_t dmaIndex, const void* value, int32_t type);
    int32_t read(const Register& reg, int32_t dmaIndex, void* value, int32_t type,
                 const ReadOverride* override) const;
    int32_t writeCount(const Register& reg, int32_t dmaIndex) const;
    // "name dma value" lines of every written cell, image order. The caller holds the stand-in's lock (the
    // text of each cell is kept until the cell is written again).
    std::string dumpWritten() const;

  private:
    int32_t cellOf(const Register& reg, int32_t dmaIndex) const;
    uint64_t* slots(const Register& reg, int32_t cell) {
        return &values_[reg.firstSlot + cell * reg.elementCount];
    }
    const uint64_t* slots(const Register& reg, int32_t cell) const {
        return &values_[reg.firstSlot + cell * reg.elementCount];
    }
    int32_t writeText(const Register& reg, int32_t cell, const void* value, int32_t type);
    int32_t readText(const Register& reg, int32_t cell, void* value, int32_t type,
                     const ReadOverride* override) const;
    std::string cellText(const Register& reg, int32_t cell) const;  // one line of dumpWritten

    std::vector<Register> registers_;
    std::vector<uint64_t> values_;    // int and double registers
    std::vector<std::string> texts_;  // text registers
    std::vector<int32_t> writes_;     // per cell
    // Each written cell's line of dumpWritten and the write count it was made at: a dump formats again
    // only the cells written since the last one (tests dump the registers after every set).
    mutable std::vector<std::string> cellTexts_;
    mutable std::vector<int32_t> cellTextWrites_;
    std::unordered_map<std::string, int32_t> numberByLowerName_;
    std::unordered_map<std::string, int32_t> numberByName_;
};

// Interns a text for the life of the process (thread-safe); equal texts give the same address.
const char* intern(const std::string& text);

}  // namespace pelcore5
