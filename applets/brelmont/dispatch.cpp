/*
 * Builds Brelmont's parameter side. An engine is made over the dispatch rows and tree tables, then
 * one feature component per area, each configured with Brelmont's constants, is registered with
 * it.
 */
#include "tables/dispatch.h"
#include "camera_simulator.h"
#include "lookup_table.h"
#include "parameters.h"
#include "trigger.h"

namespace tarv::brelmont {

// Members are initialised in declaration order, so trigger_ and simulatorRegisters_ exist before
// cameraSimulator_ takes them. The engine is added to only in the body, after every component is
// built.
BrelmontParameters::BrelmontParameters(kit::AppletObject& applet)
    : engine_(applet, dispatchRows, treeTables()),
      outputFormat_(applet, outputFormatConfig()),
      regionOfInterest_(applet, regionOfInterestConfig()),
      status_(applet, statusValuesConfig()),
      trigger_(triggerConfig(), applet),
      simulatorRegisters_(applet),
      cameraSimulator_(cameraSimulatorConfig(), cameraSimulatorIds(), applet.tables().registers,
                       simulatorRegisters_, applet.cache()),
      lookupTable_(lookupTableConfig(), applet) {
    engine_.add(outputFormat_);
    engine_.add(regionOfInterest_);
    engine_.add(status_);
    engine_.add(trigger_);
    engine_.add(cameraSimulator_);
    engine_.add(lookupTable_);
}

}  // namespace tarv::brelmont
