// Dovrakel's configuration keys: the 76 keys of a port section, in file order, and the calls that close
// the load of a section (none: the simulator's width and frame rate follow the select mode through their
// key rows).
#pragma once

#include <array>

#include "tarv/kit/tables_configuration.h"

namespace tarv::dovrakel {

extern const std::array<kit::ConfigKeyRow, 76> configKeys;
// The set calls that close each port section's load.
extern const kit::Table<kit::DefaultRow> configurationClosing;

}  // namespace tarv::dovrakel
