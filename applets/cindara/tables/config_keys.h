// Cindara's configuration keys: the 81 keys of a port section, in file order.
#pragma once

#include "tarv/kit/tables_configuration.h"

namespace tarv::cindara {

extern const kit::ConfigKeyRow configKeys[81];

}  // namespace tarv::cindara
