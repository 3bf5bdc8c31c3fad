#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::dovrakel {

// Descriptions are the same on both ports; the SDK's own parameters have none. The rows are the kit's
// groups.
constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry =
    kit::join(kit::rows::acquisitionStatusParameters, kit::rows::lutPropertiesParameters,
              kit::rows::colourLutValueParameters, kit::rows::lutFilesProcessingParameters,
              kit::rows::bayerWhiteBalanceParameters, kit::rows::fourGeneratorTriggerParameters);

const kit::EventAliasRow eventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};

}  // namespace tarv::dovrakel
