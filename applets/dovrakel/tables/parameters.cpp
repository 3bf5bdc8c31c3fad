#include "parameters.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/parameters.h"

namespace tarv::dovrakel {

using namespace kit::fg;

// Descriptions are the same on both ports; the SDK's own parameters have none.
namespace {

// clang-format off
constexpr kit::ParameterRow kLutValues[] = {
    {"FG_LUT_VALUE_RED", FG_LUT_VALUE_RED, "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", FG_LUT_VALUE_GREEN, "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", FG_LUT_VALUE_BLUE, "Field with blue LUT Values."},
};

constexpr kit::ParameterRow kWhiteBalance[] = {
    {"FG_SCALINGFACTOR_GREEN", FG_SCALINGFACTOR_GREEN, "Green gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_RED", FG_SCALINGFACTOR_RED, "Red gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_BLUE", FG_SCALINGFACTOR_BLUE, "Blue gain of the Bayer white balancing."},
};
// clang-format on

}  // namespace

// The kit's groups where the rows are those of every applet, the applet's own rows between them.
constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry = kit::join(
    kit::rows::acquisitionStatusParameters, kit::rows::lutPropertiesParameters, kLutValues,
    kit::rows::lutFilesProcessingParameters, kWhiteBalance, kit::rows::fourGeneratorTriggerParameters);

const kit::EventAliasRow eventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};

}  // namespace tarv::dovrakel
