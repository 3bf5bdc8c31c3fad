// The configurations of Cindara's components (config.cpp) and its definition (definition.cpp).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/noise_filter.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/shading.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/components/trigger_context.h"

namespace tarv::cindara {

// The hardware applet file name that statusValuesConfig hands to kit::version3Status8Bit.
constexpr char kHardwareAppletFile[] = "Cindara.hap";

// Each accessor returns a configuration that config.cpp builds or fetches from the kit, and the
// definition joins them.
const kit::OutputFormatConfig& outputFormatConfig();
const kit::RegionOfInterestConfig& regionOfInterestConfig();
const kit::StatusValuesConfig& statusValuesConfig();
const kit::TriggerConfig& triggerConfig();
const kit::CameraSimulatorConfig& cameraSimulatorConfig();
const kit::ShadingConfig& shadingConfig();
const kit::NoiseFilterConfig& noiseFilterConfig();

// The object that applet.cpp passes to kit::makeDescriptor to build the framework's applet
// descriptor once.
const kit::AppletDefinition& definition();

}  // namespace tarv::cindara
