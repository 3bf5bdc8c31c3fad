#include <tarv/platform/platform.h>

#include "../common/platform_internal.h"

#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>

namespace tarv::platform {

struct PatternMemory::Side {};

namespace {

// The views share one chunk of the pattern: 64 views for a memory of 128 MiB, 2 MiB of the pattern.
constexpr std::size_t kChunk = 2 * 1024 * 1024;

#ifdef __linux__
// A memory file of `bytes` bytes of the pattern; -1 when the system gives none.
int patternFile(std::size_t bytes, const unsigned char* unit, std::size_t unitBytes) {
    const int fd = memfd_create("tarv-pattern", MFD_CLOEXEC);
    if (fd < 0) return -1;
    void* shared = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
        shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (shared == MAP_FAILED) {
        close(fd);
        return -1;
    }
    fillPattern(static_cast<unsigned char*>(shared), bytes, unit, unitBytes);
    munmap(shared, bytes);
    return fd;
}

// Private views of the pattern file over [base, base + bytes), chunk after chunk; false when one fails.
bool mapViews(unsigned char* base, std::size_t bytes, const unsigned char* unit, std::size_t unitBytes) {
    const std::size_t chunk = std::min(bytes, kChunk);
    const int fd = patternFile(chunk, unit, unitBytes);
    if (fd < 0) return false;
    bool mapped = true;
    for (std::size_t at = 0; mapped && at < bytes; at += chunk) {
        const std::size_t length = std::min(chunk, bytes - at);
        mapped =
            mmap(base + at, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) != MAP_FAILED;
    }
    close(fd);  // the views keep the file
    return mapped;
}
#else
bool mapViews(unsigned char*, std::size_t, const unsigned char*, std::size_t) {
    return false;
}
#endif

}  // namespace

PatternMemory::PatternMemory() = default;

PatternMemory::~PatternMemory() {
    if (data_ != nullptr) munmap(data_, mapped_);
}

// The range is reserved first, so the views land side by side where nothing else can come between.
std::unique_ptr<PatternMemory> PatternMemory::make(std::size_t bytes, const void* unit,
                                                   std::size_t unitBytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::unique_ptr<PatternMemory> memory =
        kChunk % page == 0 ? prepare(bytes, unit, unitBytes, page) : nullptr;
    if (memory == nullptr) return nullptr;
    PatternMemory& m = *memory;
    const std::size_t mapped = m.mapped_;
    void* base = mmap(nullptr, mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    m.data_ = static_cast<unsigned char*>(base);
    m.tracked_ = mapViews(m.data_, mapped, m.unit_, m.unitBytes_);
    if (!m.tracked_) {
        if (mmap(base, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
            MAP_FAILED)
            return nullptr;
        m.fillAll();
    }
    return memory;
}

// Dropping the pages of private views discards what was written (those pages are copies of their own);
// the next access maps the pattern file again.
void PatternMemory::reset() noexcept {
    if (tracked_ && madvise(data_, mapped_, MADV_DONTNEED) == 0) return;
    fillAll();
}

}  // namespace tarv::platform
