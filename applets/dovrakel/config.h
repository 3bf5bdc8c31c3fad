// The configurations of Dovrakel's components (config.cpp) and its definition (definition.cpp).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/bayer_phase.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/components/white_balance.h"

namespace tarv::dovrakel {

// File name of the hardware applet. config.cpp passes it to kit::version3Status8Bit for the status
// values, and definition.cpp stores it as the identity's hardwareAppletFile.
constexpr char kHardwareAppletFile[] = "Dovrakel.hap";

// Four of these six getters build a function-local static on first call and return it by const
// reference. The simulator and trigger getters return kit results directly.
const kit::OutputFormatConfig& outputFormatConfig();
const kit::BayerPhaseConfig& bayerPhaseConfig();
const kit::RegionOfInterestConfig& regionOfInterestConfig();
const kit::StatusValuesConfig& statusValuesConfig();
const kit::CameraSimulatorConfig& cameraSimulatorConfig();
const kit::TriggerConfig& triggerConfig();

// Wraps kit::multi_camera_area::definition over the dovrakel applet constant. applet.cpp builds
// the framework's descriptor from this.
const kit::AppletDefinition& definition();

}  // namespace tarv::dovrakel
