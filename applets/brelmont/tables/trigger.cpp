#include "tables.h"

namespace tarv::brelmont {

const kit::OutputSourceRow outputSources[] = {
    {0, 0, 0},                   // PULSEGEN0
    {1, 1, 0},                   // PULSEGEN1
    {4, kConstantLevelCode, 0},  // GND
    {5, kConstantLevelCode, 1},  // VCC
    {6, 0, 1},                   // NOT_PULSEGEN0
    {7, 1, 1},                   // NOT_PULSEGEN1
    {10, 2, 0},                  // INPUT_BYPASS
    {11, 2, 1},                  // NOT_INPUT_BYPASS
};

}  // namespace tarv::brelmont
