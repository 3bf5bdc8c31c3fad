#include "parameters.h"
#include "tables/parameter_ids.h"

namespace tarv::brelmont {

// Version 3.0 of the hardware applet "Brelmont.hap", 8-bit pixels, four CoaXPress channels.
const kit::StatusValuesConfig& statusValuesConfig() {
    static const kit::StatusValuesConfig config{3, 0, 8, "Brelmont.hap", FG_DMASTATUS, 4};
    return config;
}

}  // namespace tarv::brelmont
