#include "lookup_table.h"

#include "tables/enumerations.h"
#include "tables/parameter_ids.h"

namespace tarv::brelmont {

// Processing type 3, file type 0; files carry table id 3 in a "[gray]" section; the hardware is a full
// table (implementation type 0).
const kit::LookupTableConfig& lookupTableConfig() {
    static const kit::LookupTableConfig config{
        8,
        8,
        3,
        0,
        0,
        3,
        "[gray]",
        lutTypeEntries,
        onOffEntries,
        -1.0,
        1.0,
        0.0,
        256.0,
        -1000.0,
        1000.0,
        {FG_LUT_TYPE, FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE, FG_PROCESSING_OFFSET,
         FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_INVERT},
    };
    return config;
}

}  // namespace tarv::brelmont
