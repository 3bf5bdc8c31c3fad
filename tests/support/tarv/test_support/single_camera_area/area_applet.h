// What the end-to-end suites of the single-camera area-scan applets (Helmsary, Istrevan) know of one of
// them: the facts where the applets differ, given as each applet's documentation states them. A test
// program of one applet fills one record and instantiates the suites (*_suite.h beside this header) with
// it; the library is the program's TARV_APPLET_PATH.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarv::test_support::single_camera_area {

struct AreaApplet {
    const char* name;
    const char* hardwareAppletFile;
    std::int32_t pixelDepth;  // FG_PIXELDEPTH, the lookup table's bits in and out
    // The register list in slot order, and names at given slots that a test spells out.
    std::vector<std::string> registers;
    std::vector<std::pair<std::size_t, std::string>> registerSpots;
    // FG_PIXELFORMAT's entries (name, value) in tree order.
    std::vector<std::pair<std::string, std::int32_t>> pixelFormats;
    std::int32_t widthMax;       // FG_WIDTH's maximum with X offset 0
    std::size_t imageRegisters;  // the registers of the hardware-applet image (each has a DRA_ name)
    int port = 0;                // the one camera port (for the port fixtures)

    std::int32_t levelMax() const { return (1 << pixelDepth) - 1; }
};

inline std::ostream& operator<<(std::ostream& os, const AreaApplet& a) {
    return os << a.name;
}

}  // namespace tarv::test_support::single_camera_area
