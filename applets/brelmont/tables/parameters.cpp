// Brelmont's parameter registry and the events it reports under aliases.
#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::brelmont {

using namespace kit::fg;

// Seven names (FG_TRANSFER_LEN to FG_APC_STOP_TIMEOUT) have no description and no tree node: their reads
// are the SDK's own.
namespace {

// clang-format off
constexpr kit::ParameterRow kLutValue[] = {
    {"FG_LUT_VALUE", FG_LUT_VALUE, "Field with LUT Values."},
};
// clang-format on

}  // namespace

// The kit's groups where the rows are those of every applet, the applet's own rows between them.
constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry =
    kit::join(kit::rows::acquisitionStatusParameters, kit::rows::lutPropertiesParameters, kLutValue,
              kit::rows::lutFilesProcessingParameters, kit::rows::triggerInputParameters,
              kit::rows::sequencerGenerators01Parameters, kit::rows::outputs01Parameters,
              kit::rows::outputStatisticsParameters);

// The overflow event of each port's buffer is also reported as FG_OVERFLOW_CAM<port>.
const kit::EventAliasRow eventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
    {"Device1_Process2_Overflow_Overflow", "FG_OVERFLOW_CAM2"},
    {"Device1_Process3_Overflow_Overflow", "FG_OVERFLOW_CAM3"},
};

}  // namespace tarv::brelmont
