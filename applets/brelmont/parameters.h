// Brelmont's parameter side: the tree of its four ports and the dispatchers, over its tables and the
// kit's feature components with Brelmont's constants.
//
// The applet object holds one BrelmontParameters, made after the kit's applet object:
//   buildParameterTree()   -> engine().buildTree()
//   dispatchSetParameter() -> engine().set(id, value, dmaIndex, valueType)
//   dispatchGetParameter() -> engine().get(id, value, dmaIndex, valueType)
//   postTreeInit()         -> postTreeInit()
#pragma once

#include "tarv/kit/applet_object.h"
#include "tarv/kit/applet_parameters.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/components/trigger_system.h"

namespace tarv::brelmont {

const kit::TreeTables& treeTables();
const kit::OutputFormatConfig& outputFormatConfig();
const kit::RegionOfInterestConfig& regionOfInterestConfig();
const kit::StatusValuesConfig& statusValuesConfig();

class BrelmontParameters {
  public:
    explicit BrelmontParameters(kit::AppletObject& applet);
    BrelmontParameters(const BrelmontParameters&) = delete;
    BrelmontParameters& operator=(const BrelmontParameters&) = delete;

    kit::AppletParameters& engine() { return engine_; }

    // After the tree: the camera simulator's start values and each port's trigger channel brought to rest.
    // Never fails towards start-up.
    void postTreeInit() noexcept { cameraSimulator_.postTreeInit(trigger_); }

  private:
    kit::AppletParameters engine_;
    kit::OutputFormat outputFormat_;
    kit::RegionOfInterest regionOfInterest_;
    kit::StatusValues status_;
    kit::AreaTrigger trigger_;
    kit::AppletRegisterAccess simulatorRegisters_;
    kit::CameraSimulator cameraSimulator_;
    kit::LookupTable lookupTable_;
};

}  // namespace tarv::brelmont
