// What every applet's expectations file uses: the suite's row types, the error and node-kind codes, and
// the parameter ids and register roles its rows name.
#pragma once

#include <cstdint>

#include "applet_under_test.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace conformance::expected {

using namespace tarv::kit::fg;
using tarv::kit::kAllPorts;
using R = tarv::kit::RegisterRole;

// The SDK's own parameters whose reads the applets forward to it (transfer length, processes, DMAs,
// cameras, DMA and camera port, the stop timeout).
const std::int32_t kSdkForwardedIds[] = {601, 3050, 3060, 3070, 3080, 3090, 5210};

}  // namespace conformance::expected
