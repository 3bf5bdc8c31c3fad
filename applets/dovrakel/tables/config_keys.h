// Dovrakel's configuration keys: the keys of a port section, in file order, and the calls that close the
// load of a section.
#pragma once

#include "tarv/kit/tables_configuration.h"

namespace tarv::dovrakel {

extern const kit::Table<kit::ConfigKeyRow> configKeys;
// The set calls that close each port section's load.
extern const kit::Table<kit::DefaultRow> configurationClosing;

}  // namespace tarv::dovrakel
