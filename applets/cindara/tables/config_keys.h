// Cindara's configuration keys: the 81 keys of a port section, in file order, and the call that closes
// the load of a section.
#pragma once

#include <array>

#include "tarv/kit/tables_configuration.h"

namespace tarv::cindara {

extern const std::array<kit::ConfigKeyRow, 81> configKeys;
// The set calls that close each port section's load.
extern const kit::DefaultRow configurationClosing[1];

}  // namespace tarv::cindara
