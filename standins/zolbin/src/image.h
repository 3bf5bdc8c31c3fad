// Hardware-applet images of the simulated board: the parsed form and its reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zolbin {

enum class ValueKind : int32_t { Int = 0, Double = 1, Text = 2 };

struct Register {
    std::string name;
    int32_t id = 0;
    int32_t widthBits = 0;
    bool writable = false;
    bool boardWide = false;
    int32_t elementCount = 1;
    ValueKind kind = ValueKind::Int;
    uint64_t startValue = 0;  // integer masked to the width, or the bits of a double
    std::string startText;
    std::string attributes;
};

struct Event {
    int32_t index = 0;
    std::string name;
    int32_t kind = 0;
};

struct Image {
    std::vector<Register> registers;  // image order
    std::vector<Event> events;        // ascending index
};

// Limits the reader enforces (beyond the format's own rules).
constexpr int32_t kMaxRegisterId = 1000000;
constexpr int32_t kMaxElementCount = 1 << 20;
constexpr std::size_t kMaxStartTextBytes = 255;

// Reads an image; on refusal answers false, leaves `out` unspecified and describes the first fault
// in `error` (when given). Accepts any bytes: it is fed outside input.
bool parseHardwareAppletImage(const char* data, std::size_t size, Image& out, std::string* error);

}  // namespace zolbin
