#include "parameters.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/parameters.h"

namespace tarv::cindara {

using namespace kit::fg;

// Descriptions are the same on both ports; the SDK's own parameters have none.
namespace {

// clang-format off
constexpr kit::ParameterRow kNoiseFilter[] = {
    {"FG_NOISEFILTER", FG_NOISEFILTER, "Enable or disable the noise filter."},
};

constexpr kit::ParameterRow kLutValue[] = {
    {"FG_LUT_VALUE", FG_LUT_VALUE, "Field with LUT Values."},
};

constexpr kit::ParameterRow kShading[] = {
    {"FG_SHADING_ENABLE", FG_SHADING_ENABLE, "Enables the shading correction."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, "Enables the dead pixel interpolation."},
    {"FG_SHADING_BLACK_FILENAME", FG_SHADING_BLACK_FILENAME, "Filename with black image for auto offset correction."},
    {"FG_SHADING_GRAY_FILENAME", FG_SHADING_GRAY_FILENAME, "Filename with gray image for auto gain correction."},
    {"FG_SHADING_GAIN_CORRECTION_MODE", FG_SHADING_GAIN_CORRECTION_MODE, "Select the mode to determine the automatic gain correction values. "},
    {"FG_SHADING_GAIN_NORMALIZATION_VALUE", FG_SHADING_GAIN_NORMALIZATION_VALUE, "The value to which pixels will be normalized."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, "Threshold for auto dead pixel interpolation."},
    {"FG_SHADING_APPLY_SETTINGS", FG_SHADING_APPLY_SETTINGS, "Load files and determine values for auto correction."},
};
// clang-format on

}  // namespace

// The kit's groups where the rows are those of every applet, the applet's own rows between them.
constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry = kit::join(
    kit::rows::acquisitionStatusParameters, kNoiseFilter, kit::rows::lutPropertiesParameters, kLutValue,
    kit::rows::lutFilesProcessingParameters, kShading, kit::rows::fourGeneratorTriggerParameters);

const kit::EventAliasRow eventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};

}  // namespace tarv::cindara
