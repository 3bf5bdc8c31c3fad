// Brelmont's area trigger: the kit's trigger components with Brelmont's constants (two pulse-form
// generators and two trigger outputs per port, the eight-row output-source table; port 0 has no slave
// mode, so it cannot follow another port).
#pragma once

#include "tarv/kit/components/trigger_context.h"

namespace tarv::brelmont {

const kit::TriggerConfig& triggerConfig();

}  // namespace tarv::brelmont
