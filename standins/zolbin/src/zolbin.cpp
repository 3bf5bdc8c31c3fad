// The hardware-applet runtime of the simulated board: loads images and answers the applets' queries.
// A loaded applet is immutable, so queries need no lock; loads and releases are tracked process-wide
// so that a second release of the same applet is caught instead of freeing twice.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <tarv/platform/platform.h>

#include "image.h"
#include "zolbin_sim.h"

// These asserts fix the byte offset of each `ZolbinSimRegister` field and the struct's total size,
// so a change to its declaration fails the build here instead of shifting what `describe` fills
// in.
static_assert(offsetof(ZolbinSimRegister, id) == 8, "id");
static_assert(offsetof(ZolbinSimRegister, widthBits) == 12, "widthBits");
static_assert(offsetof(ZolbinSimRegister, writable) == 16, "writable");
static_assert(offsetof(ZolbinSimRegister, boardWide) == 20, "boardWide");
static_assert(offsetof(ZolbinSimRegister, elementCount) == 24, "elementCount");
static_assert(offsetof(ZolbinSimRegister, valueKind) == 28, "valueKind");
static_assert(offsetof(ZolbinSimRegister, startValue) == 32, "startValue");
static_assert(offsetof(ZolbinSimRegister, startText) == 40, "startText");
static_assert(offsetof(ZolbinSimRegister, attributes) == 48, "attributes");
static_assert(sizeof(ZolbinSimRegister) == 56, "ZolbinSimRegister size");

// The parsed image plus its lookups. Map values are positions in `image.registers`. String-view
// keys and event names point into strings owned by `image`, so `image` must stay unchanged once
// `makeApplet` has built them.
struct HardwareApplet {
    zolbin::Image image;
    std::unordered_map<std::string_view, int32_t> indexByName;  // keys point into image
    std::unordered_map<int32_t, int32_t> indexById;
    std::vector<HardwareAppletEvent> events;  // parallel to image.events; names point into image
};

namespace {

// Images larger than this are refused rather than read (a stand-in image is a few kilobytes).
constexpr std::size_t kMaxImageBytes = std::size_t{64} << 20;

// Counts every non-null `zolbin_release` call, repeats included. Only `zolbin_sim_reset_counters`
// sets it back to zero.
std::atomic<int32_t> releaseCount{0};

std::mutex liveMutex;
// The applets made and not yet released. Access it only under `liveMutex`.
std::unordered_set<const HardwareApplet*>& liveApplets() {
    static auto* live = new std::unordered_set<const HardwareApplet*>;  // outlives static destruction
    return *live;
}

// Parses, builds the lookups and event records, and only then enters the applet in the live set.
// On a refused image or any exception, the `unique_ptr` frees the partial applet and the answer is
// null. The parser keeps names and ids unique, so no `emplace` is dropped. Events arrive sorted by
// index, which keeps `events` sorted for `zolbin_event`.
HardwareApplet* makeApplet(const char* data, std::size_t size) {
    try {
        auto applet = std::make_unique<HardwareApplet>();
        if (!zolbin::parseHardwareAppletImage(data, size, applet->image, nullptr)) return nullptr;
        const auto& registers = applet->image.registers;
        for (std::size_t i = 0; i < registers.size(); ++i) {
            applet->indexByName.emplace(registers[i].name, static_cast<int32_t>(i));
            applet->indexById.emplace(registers[i].id, static_cast<int32_t>(i));
        }
        applet->events.reserve(applet->image.events.size());
        for (const zolbin::Event& e : applet->image.events) {
            HardwareAppletEvent record{};
            // Event indices are 0..INT32_MAX, so both casts keep the value.
            record.eventId = static_cast<uint64_t>(e.index);
            record.name = e.name.c_str();
            record.index = static_cast<uint32_t>(e.index);
            record.kind = e.kind;
            applet->events.push_back(record);
        }
        // The lock covers only the insertion. Once the applet is entered, nothing else can throw.
        std::lock_guard<std::mutex> lock(liveMutex);
        liveApplets().insert(applet.get());
        return applet.release();
    } catch (...) {
        return nullptr;
    }
}

// Numbers are 1-based: number 1 gives `registers[0]`, and 0 or anything above the count gives
// null.
const zolbin::Register* registerByNumber(const HardwareApplet* applet, int32_t number) {
    if (applet == nullptr || number < 1 || static_cast<std::size_t>(number) > applet->image.registers.size())
        return nullptr;
    return &applet->image.registers[static_cast<std::size_t>(number) - 1];
}

const zolbin::Register* registerById(const HardwareApplet* applet, int32_t id) {
    if (applet == nullptr) return nullptr;
    auto it = applet->indexById.find(id);
    return it == applet->indexById.end() ? nullptr
                                         : &applet->image.registers[static_cast<std::size_t>(it->second)];
}

// Answers 0 after filling `out` and 1 when either pointer is null. The strings it hands out stay
// valid until the applet is released.
int32_t describe(const zolbin::Register* r, ZolbinSimRegister* out) {
    if (r == nullptr || out == nullptr) return 1;
    out->name = r->name.c_str();
    out->id = r->id;
    out->widthBits = r->widthBits;
    out->writable = r->writable ? 1 : 0;
    out->boardWide = r->boardWide ? 1 : 0;
    out->elementCount = r->elementCount;
    out->valueKind = static_cast<int32_t>(r->kind);
    out->startValue = r->startValue;
    out->startText = r->startText.c_str();
    out->attributes = r->attributes.c_str();
    return 0;
}

}  // namespace

extern "C" {

// The revision and flags must match the expected values exactly. Anything else is refused before
// the file is touched.
HardwareApplet* zolbin_load_file(const char* fileName, int32_t revision, int32_t flags) {
    if (fileName == nullptr || revision != ZOLBIN_LOAD_REVISION || flags != ZOLBIN_LOAD_FLAGS) return nullptr;
    try {
        // Only a regular file within the bound is read: a FIFO would block, a device never end.
        const std::optional<std::string> content = tarv::platform::readWholeFile(fileName, kMaxImageBytes);
        if (!content) return nullptr;
        return makeApplet(content->data(), content->size());
    } catch (...) {
        return nullptr;
    }
}

HardwareApplet* zolbin_load_memory(const void* data, size_t size, int32_t flags) {
    // A null pointer is refused even when `size` is 0. Images over the same 64 MiB bound as the
    // file path are refused too.
    if (data == nullptr || flags != ZOLBIN_LOAD_FLAGS || size > kMaxImageBytes) return nullptr;
    return makeApplet(static_cast<const char*>(data), size);
}

void zolbin_release(HardwareApplet* applet) {
    if (applet == nullptr) return;
    // The call is counted before the live check, so releasing one applet twice counts 2 but
    // deletes it once.
    releaseCount.fetch_add(1);
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        if (liveApplets().erase(applet) == 0) return;  // released before: counted, not freed again
    }
    // The applet is deleted outside the lock; it has already left the live set, so no other
    // release can reach it.
    delete applet;
}

int32_t zolbin_register_count(HardwareApplet* applet) {
    return applet == nullptr ? 0 : static_cast<int32_t>(applet->image.registers.size());
}

const char* zolbin_register_name(HardwareApplet* applet, int32_t number) {
    const zolbin::Register* r = registerByNumber(applet, number);
    return r == nullptr ? nullptr : r->name.c_str();
}

// Answers -1 for an unknown name. Register ids are at least 1, so -1 never matches a real one.
// `name` must be NUL-terminated.
int32_t zolbin_register_id(HardwareApplet* applet, const char* name) {
    if (applet == nullptr || name == nullptr) return -1;
    try {
        auto it = applet->indexByName.find(std::string_view(name));
        return it == applet->indexByName.end()
                   ? -1
                   : applet->image.registers[static_cast<std::size_t>(it->second)].id;
    } catch (...) {
        return -1;
    }
}

int32_t zolbin_register_width(HardwareApplet* applet, int32_t registerId) {
    const zolbin::Register* r = registerById(applet, registerId);
    return r == nullptr ? 0 : r->widthBits;
}

int32_t zolbin_register_writable(HardwareApplet* applet, int32_t registerId) {
    const zolbin::Register* r = registerById(applet, registerId);
    return r != nullptr && r->writable ? 1 : 0;
}

const HardwareAppletEvent* zolbin_event(HardwareApplet* applet, int32_t index) {
    if (applet == nullptr || index < 0) return nullptr;
    const auto& events = applet->events;
    // This binary search relies on `events` being in ascending index order. Negative indices are
    // refused above, because -1 cast to `uint32_t` would search for 4294967295.
    auto it = std::lower_bound(
        events.begin(), events.end(), index,
        [](const HardwareAppletEvent& e, int32_t i) { return e.index < static_cast<uint32_t>(i); });
    return it != events.end() && it->index == static_cast<uint32_t>(index) ? &*it : nullptr;
}

int32_t zolbin_sim_register(HardwareApplet* applet, int32_t number, ZolbinSimRegister* out) {
    return describe(registerByNumber(applet, number), out);
}

int32_t zolbin_sim_register_by_id(HardwareApplet* applet, int32_t id, ZolbinSimRegister* out) {
    return describe(registerById(applet, id), out);
}

int32_t zolbin_sim_release_count(void) {
    return releaseCount.load();
}

int32_t zolbin_sim_live_count(void) {
    std::lock_guard<std::mutex> lock(liveMutex);
    return static_cast<int32_t>(liveApplets().size());
}

void zolbin_sim_reset_counters(void) {
    // Only the release count is reset; the live set keeps the applets that have not been released.
    releaseCount.store(0);
}

}  // extern "C"
