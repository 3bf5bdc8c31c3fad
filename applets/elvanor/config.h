// The configurations of Elvanor's components (config.cpp) and its definition (definition.cpp).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/line_scan_trigger.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/components/white_balance.h"

namespace tarv::elvanor {

// definition.cpp stores this as the identity's hardwareAppletFile, which names the hardware applet
// for Elvanor's two ports.
constexpr char kHardwareAppletFile[] = "Elvanor.hap";

// Each getter hands back a const reference to a component configuration that the caller reads but
// does not own or free.
const kit::LineScanTriggerConfig& lineScanTriggerConfig();
const kit::OutputFormatConfig& outputFormatConfig();
const kit::RegionOfInterestConfig& regionOfInterestConfig();
const kit::StatusValuesConfig& statusValuesConfig();
const kit::CameraSimulatorConfig& cameraSimulatorConfig();
const kit::WhiteBalanceConfig& whiteBalanceConfig();
const kit::LookupTableConfig& lookupTableConfig();

const kit::AppletDefinition& definition();

}  // namespace tarv::elvanor
