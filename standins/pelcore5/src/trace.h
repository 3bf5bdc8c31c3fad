// The ordered record of every call the SDK received. Entries are plain records; the texts and block
// values they point to live in an arena of fixed-size chunks, so recording allocates only when a chunk
// fills and no pointer moves until the trace is cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pelcore5_sim.h"

namespace pelcore5 {

class Trace {
  public:
    Trace() { entries_.reserve(4096); }
    bool enabled() const { return enabled_; }
    void enable(bool on) { enabled_ = on; }

    // Appends an entry (function name filled in from the function code).
    void add(Pelcore5SimTraceEntry entry);
    // Copies into the arena; null for a null text.
    const char* copyText(const char* text, std::size_t maxLength);
    const uint64_t* copyValues(const uint64_t* values, std::size_t count);
    uint64_t* reserveValues(std::size_t count);

    int32_t size() const { return static_cast<int32_t>(entries_.size()); }
    const Pelcore5SimTraceEntry* at(int32_t index) const;
    void clear();

    static const char* functionName(int32_t function);
    static std::string format(const Pelcore5SimTraceEntry& entry);

  private:
    void* allocate(std::size_t bytes, std::size_t align);

    static constexpr std::size_t kChunkBytes = 64 * 1024;
    bool enabled_ = true;
    std::vector<Pelcore5SimTraceEntry> entries_;
    std::vector<std::unique_ptr<unsigned char[]>> chunks_;
    std::size_t chunkUsed_ = kChunkBytes;
    std::size_t chunkSize_ = kChunkBytes;
};

}  // namespace pelcore5
