#include <tarv/platform/platform.h>

#include "../common/platform_internal.h"

#include <windows.h>
#include <algorithm>
#include <new>

namespace tarv::platform {

// The addresses GetWriteWatch reports: room for every page, so one call reports them all.
struct PatternMemory::Side {
    std::unique_ptr<void*[]> written;
    std::size_t pages = 0;
};

PatternMemory::PatternMemory() = default;

PatternMemory::~PatternMemory() {
    if (data_ != nullptr) VirtualFree(data_, 0, MEM_RELEASE);
}

std::unique_ptr<PatternMemory> PatternMemory::make(std::size_t bytes, const void* unit,
                                                   std::size_t unitBytes) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const std::size_t page = info.dwPageSize;
    std::unique_ptr<PatternMemory> memory = prepare(bytes, unit, unitBytes, page);
    if (memory == nullptr) return nullptr;
    PatternMemory& m = *memory;
    const std::size_t mapped = m.mapped_;
    void* base = VirtualAlloc(nullptr, mapped, MEM_RESERVE | MEM_COMMIT | MEM_WRITE_WATCH, PAGE_READWRITE);
    const bool watched = base != nullptr;
    if (!watched) base = VirtualAlloc(nullptr, mapped, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (base == nullptr) return nullptr;
    m.data_ = static_cast<unsigned char*>(base);
    if (watched) {
        m.side_.reset(new (std::nothrow) Side{});
        if (m.side_ != nullptr) {
            m.side_->pages = mapped / page;
            m.side_->written.reset(new (std::nothrow) void*[m.side_->pages]);
        }
        m.tracked_ = m.side_ != nullptr && m.side_->written != nullptr;
    }
    // Committed pages start zero: a zero pattern needs no fill (under Wine every first write to a watched
    // page is a fault).
    if (std::any_of(m.unit_, m.unit_ + m.unitBytes_, [](unsigned char b) { return b != 0; })) m.fillAll();
    if (m.tracked_) ResetWriteWatch(base, mapped);
    return memory;
}

// The pages written since the last reset get the pattern again, then the watch starts afresh on them
// (after the refill, which it would report otherwise): runs of adjacent pages at once, and only those, so
// the system's work follows the pages written too.
void PatternMemory::reset() noexcept {
    if (tracked_) {
        ULONG_PTR count = side_->pages;
        DWORD granularity = 0;
        void** written = side_->written.get();
        if (GetWriteWatch(0, data_, mapped_, written, &count, &granularity) == 0) {
            for (ULONG_PTR i = 0; i < count; ++i) {
                auto* first = static_cast<unsigned char*>(written[i]);
                std::size_t length = granularity;
                while (i + 1 < count && static_cast<unsigned char*>(written[i + 1]) == first + length) {
                    length += granularity;
                    ++i;
                }
                length = std::min(length, mapped_ - static_cast<std::size_t>(first - data_));
                fillPattern(first, length, unit_, unitBytes_);
                ResetWriteWatch(first, length);
            }
            return;
        }
    }
    fillAll();
    if (tracked_) ResetWriteWatch(data_, mapped_);
}

}  // namespace tarv::platform
