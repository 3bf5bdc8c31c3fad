// What the framework's start-up and Info need to know of one applet. Every applet library defines
// tarv::framework::appletDescriptor() once; the exports (Std_entry, Info) read it.
#pragma once

#include <cstddef>
#include <cstdint>

class FgQmWrapper;

namespace tarv::embedded {
// Placed in each applet library by add_applet (IMAGE and ICON).
extern const unsigned char applet_image[];
extern const std::size_t applet_image_size;
extern const unsigned char applet_icon[];
extern const std::size_t applet_icon_size;
}  // namespace tarv::embedded

namespace tarv::framework {

// What bit 0 of Std_entry's flags means to an applet.
enum class FlagBit0Policy {
    SkipDefaults,  // start without running the defaults
    Refuse,        // refuse the call with -2070 before anything is created
};

// Answers an Info query (the export's arguments unchanged); runs without an applet object.
using InfoFunction = std::int32_t (*)(std::int32_t query, std::uint32_t index, std::uint32_t subIndex,
                                      void* valueOut, const void** textOut);

struct AppletDescriptor {
    // Creates the applet object (its constructor only); may throw.
    FgQmWrapper* (*create)();
    // Given to zolbin when the hardware applet is loaded from a file, and to the SDK's handle creation.
    const char* hardwareAppletFileName;
    // The embedded hardware-applet image, handed whole to zolbin.
    const unsigned char* image;
    std::size_t imageSize;
    FlagBit0Policy flagBit0;
    // Null answers every query with -2130 (unknown query).
    InfoFunction info;
    // Start-up refuses an SDK without name lookup or typed parameter access (-2031), right after loading
    // it and before the hardware applet is asked for: every applet with a register table needs them.
    bool requiresParameterAccess = true;
};

// Defined once by each applet library.
const AppletDescriptor& appletDescriptor();

}  // namespace tarv::framework
