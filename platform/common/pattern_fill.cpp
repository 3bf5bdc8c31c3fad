#include "platform_internal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace tarv::platform {

// The first unit, then what is already there copied onward (doubling, then in blocks of 64 KiB, whole
// units each).
void fillPattern(unsigned char* to, std::size_t bytes, const unsigned char* unit,
                 std::size_t unitBytes) noexcept {
    if (unitBytes == 1) {
        std::memset(to, unit[0], bytes);
        return;
    }
    constexpr std::size_t kBlock = 64 * 1024;
    std::size_t done = std::min(bytes, unitBytes);
    std::memcpy(to, unit, done);
    while (done < bytes) {
        const std::size_t n = std::min({done, bytes - done, kBlock});
        std::memcpy(to + done, to, n);  // done is a whole number of units: the copy keeps the phase
        done += n;
    }
}

std::unique_ptr<PatternMemory> PatternMemory::prepare(std::size_t bytes, const void* unit,
                                                      std::size_t unitBytes, std::size_t page) {
    if (bytes == 0 || unit == nullptr || unitBytes == 0 || unitBytes > sizeof unit_ ||
        (unitBytes & (unitBytes - 1)) != 0 || page == 0 || bytes > SIZE_MAX - page)
        return nullptr;
    std::unique_ptr<PatternMemory> memory(new (std::nothrow) PatternMemory());
    if (memory == nullptr) return nullptr;
    std::memcpy(memory->unit_, unit, unitBytes);
    memory->unitBytes_ = unitBytes;
    memory->bytes_ = bytes;
    memory->mapped_ = (bytes + page - 1) / page * page;
    return memory;
}

void PatternMemory::fillAll() noexcept {
    fillPattern(data_, mapped_, unit_, unitBytes_);
}

}  // namespace tarv::platform
