// What every applet's expectations file uses: the suite's row types, the error and node-kind codes, and
// the parameter ids and register roles its rows name.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace conformance::expected {

using namespace tarv::kit::fg;
using tarv::kit::kAllPorts;
using R = tarv::kit::RegisterRole;

}  // namespace conformance::expected
