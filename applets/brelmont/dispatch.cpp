#include "tables/dispatch.h"
#include "parameters.h"
#include "trigger.h"

namespace tarv::brelmont {

BrelmontParameters::BrelmontParameters(kit::AppletObject& applet)
    : engine_(applet, dispatchRows, treeTables()),
      outputFormat_(applet, outputFormatConfig()),
      regionOfInterest_(applet, regionOfInterestConfig()),
      status_(applet, statusValuesConfig()),
      trigger_(triggerConfig(), applet) {
    engine_.add(outputFormat_);
    engine_.add(regionOfInterest_);
    engine_.add(status_);
    engine_.add(trigger_);
}

}  // namespace tarv::brelmont
