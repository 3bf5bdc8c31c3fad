// Brelmont's lookup table: 8 bits in, 8 bits out, one gray table of 256 entries per port.
#pragma once

#include "tarv/kit/components/lookup_table.h"

namespace tarv::brelmont {

const kit::LookupTableConfig& lookupTableConfig();

}  // namespace tarv::brelmont
