// Info's answers as every applet of the board gives them: constants of the board and the SDK, the applet's
// own texts and GUIDs, its port count and bits per port, and the embedded files (icon and hardware-applet
// image, whose sizes are those of the files embedded in the library).
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/tables.h"

namespace tarv::kit::rows {

// What Info says of one applet.
struct InfoFacts {
    const char* firstGuid;
    const char* secondGuid;
    std::int32_t ports;  // camera ports
    const char* description;
    const char* tags;
    const char* name;
    const char* fullVersion;  // "3.0.2.4" and the build's date and time
    std::int32_t bitsPerPort;
    const char* category = "Ostravine:Area";  // query 4112
    std::int32_t result848 = 0;
    std::int32_t result2816 = 1;
    const char* version = "3.0.2.4";  // query 4192; fullVersion begins with it
};

constexpr std::array<InfoRow, 35> standardInfoAnswers(const InfoFacts& f) {
    using A = InfoAnswer;
    // clang-format off
    return {{
        {848, A::Result, f.result848, nullptr},
        {1040, A::Result, 0, nullptr},
        {1041, A::Icon, 0, nullptr},
        {1042, A::HardwareAppletImage, 0, nullptr},
        {1043, A::Text, 0, f.firstGuid},
        {1044, A::Text, 0, f.secondGuid},
        {1045, A::Result, 1, nullptr},
        {1792, A::Result, f.ports, nullptr},
        {1872, A::Result, f.ports, nullptr},
        {1888, A::Result, f.ports, nullptr},
        {2048, A::Result, 0x30000, nullptr},
        {2160, A::Result, 0, nullptr},
        {2176, A::Result, 2647, nullptr},  // the revision start-up passes to zolbin with a hardware-applet file
        {2192, A::Result, 0, nullptr},
        {2304, A::Value32, 0, nullptr},
        {2560, A::Result, 0, nullptr},
        {2816, A::Result, f.result2816, nullptr},
        {3072, A::Result, 0, nullptr},
        {3328, A::Result, 0, nullptr},
        {4096, A::Text, 0, f.description},
        {4112, A::Text, 0, f.category},
        {4128, A::Text, 0, f.tags},
        {4144, A::BoardHandle, 0, nullptr},
        {4160, A::HardwareAppletHandle, 0, nullptr},
        {4176, A::Text, 0, f.name},
        {4192, A::Text, 0, f.version},
        {4208, A::Text, 0, f.fullVersion},
        {4352, A::EnumValueByName, 0, nullptr},
        {4608, A::Result, f.ports, nullptr},
        {4624, A::PerPortResult, 1, nullptr},
        {4640, A::PerPortResult, 1, nullptr},
        {4656, A::PerPortIndex, 0, nullptr},
        {4672, A::PerPortIndex, 0, nullptr},
        {4688, A::PerPortResult, 1, nullptr},
        {4704, A::PerPortResult, f.bitsPerPort, nullptr},
    }};
    // clang-format on
}

}  // namespace tarv::kit::rows
