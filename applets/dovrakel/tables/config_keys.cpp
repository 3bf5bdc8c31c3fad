#include "config_keys.h"

namespace tarv::dovrakel {

// None yet: a port section saves and loads no keys.
const kit::Table<kit::ConfigKeyRow> configKeys{};
const kit::Table<kit::DefaultRow> configurationClosing{};

}  // namespace tarv::dovrakel
