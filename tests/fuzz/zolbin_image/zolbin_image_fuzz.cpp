// Any bytes into the image reader: it must not crash, and what it accepts must keep the format's
// promises (ids and widths in range, unique names and ids, events unique and ascending).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zolbin::Image image;
    std::string error;
    if (!zolbin::parseHardwareAppletImage(reinterpret_cast<const char*>(data), size, image, &error)) {
        if (error.empty() || !image.registers.empty() || !image.events.empty()) std::abort();
        return 0;
    }
    std::set<std::string> names;
    std::set<int32_t> ids;
    for (const zolbin::Register& r : image.registers) {
        if (r.id < 1 || r.id > zolbin::kMaxRegisterId || r.widthBits < 1 || r.widthBits > 64) std::abort();
        if (r.elementCount < 1 || r.elementCount > zolbin::kMaxElementCount) std::abort();
        if (r.kind == zolbin::ValueKind::Int && r.widthBits < 64 && (r.startValue >> r.widthBits) != 0)
            std::abort();
        if (r.startText.size() > zolbin::kMaxStartTextBytes) std::abort();
        if (r.name.empty() || !names.insert(r.name).second || !ids.insert(r.id).second) std::abort();
    }
    for (std::size_t i = 0; i < image.events.size(); ++i) {
        if (image.events[i].index < 0 || image.events[i].name.empty()) std::abort();
        if (i > 0 && image.events[i - 1].index >= image.events[i].index) std::abort();
    }
    return 0;
}
