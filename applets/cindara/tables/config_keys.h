// Cindara's configuration keys: the 81 keys of a port section, in file order (the kit's
// shadingConfigurationClosing closes the load of a section).
#pragma once

#include <array>

#include "tarv/kit/tables_configuration.h"

namespace tarv::cindara {

extern const std::array<kit::ConfigKeyRow, 81> configKeys;

}  // namespace tarv::cindara
