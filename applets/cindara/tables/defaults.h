// Cindara's defaults: the calls of the defaults routine on each port, in order.
#pragma once

#include "tarv/kit/tables_configuration.h"

namespace tarv::cindara {

extern const kit::DefaultRow defaultRows[63];

}  // namespace tarv::cindara
