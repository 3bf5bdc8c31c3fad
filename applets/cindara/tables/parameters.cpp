#include "tables.h"

#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/noise_filter.h"
#include "tarv/kit/rows/shading.h"

namespace tarv::cindara {

// The kit's groups, in Cindara's row order; descriptions are the same on both ports, the SDK's own
// parameters have none.
constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry =
    kit::join(kit::rows::acquisitionStatusParameters, kit::rows::noiseFilterParameters,
              kit::rows::lutPropertiesParameters, kit::rows::lutValueParameters,
              kit::rows::lutFilesProcessingParameters, kit::rows::shadingParameters,
              kit::rows::fourGeneratorTriggerParameters);

const kit::EventAliasRow eventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};

}  // namespace tarv::cindara
