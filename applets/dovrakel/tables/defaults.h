// Dovrakel's defaults: the calls of the defaults routine on each port, in order.
#pragma once

#include "tarv/kit/tables_configuration.h"

namespace tarv::dovrakel {

extern const kit::Table<kit::DefaultRow> defaultRows;

}  // namespace tarv::dovrakel
