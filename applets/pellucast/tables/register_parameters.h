// Pellucast's settable parameters that are one register each (the LED mode: the four LED sources), in the
// order of their dispatch rows. FG_FORMAT and FG_TIMEOUT are the kit's output format's.
#pragma once

#include "tables.h"
#include "tarv/kit/components/register_parameters.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::pellucast {

namespace register_parameters {

using namespace kit::fg;
using namespace id;
using R = kit::RegisterRole;
using kit::oneOf;
using kit::registerParameter;
using kit::unsignedRange;

// RAM module k's switch (1 for yes, 0 otherwise) and its error injection.
constexpr kit::RegisterParameterRow ramEnable(std::int8_t k) {
    kit::RegisterParameterRow row =
        registerParameter(FG_ENABLE_RAM0 + k, oneOf(yesNoEntries), R::RamEnable, k);
    row.written = kit::WrittenValue::OneIfOne;
    return row;
}
constexpr kit::RegisterParameterRow ramInjectError(std::int8_t k) {
    return registerParameter(FG_INJECT_ERRORS_RAM0 + k, oneOf(yesNoEntries), R::RamInjectError, k);
}

// clang-format off
inline constexpr kit::RegisterParameterRow rows[] = {
    registerParameter(FG_OUTPUT_SELECT, oneOf(outputSelectEntries), R::TestOutputSelect),
    registerParameter(FG_WIDTH, unsignedRange(32, 16384, 32), R::TestWidth),
    registerParameter(FG_HEIGHT, unsignedRange(1, 65536), R::TestHeight),
    registerParameter(FG_DMA_PERFORMANCE_OUTPUT_MODE, oneOf(dmaPerformanceEntries), R::DmaPerformanceMode),
    // The generator takes its rate as a double; a get reads back what the register holds.
    {FG_DMA_PERFORMANCE_FRAMERATE, kit::ValueForm::Double, 5, kit::doubleRange(0.931323, 125000000.0),
     R::DmaPerformanceFrameRate, 0, 1, kit::WrittenValue::Value, 0, kit::RegisterGetter::Register},
    registerParameter(FG_CAMERA_PORT, unsignedRange(0, 3), R::TestCameraPort),
    registerParameter(FG_TRIGGERCAMERA_OUT_SELECT, oneOf(onOffEntries), R::TestTriggerSelect),
    ramEnable(0), ramEnable(1), ramEnable(2), ramEnable(3),
    ramInjectError(0), ramInjectError(1), ramInjectError(2), ramInjectError(3),
    registerParameter(FG_GPO, unsignedRange(0, 255), R::BoardGpo),
    registerParameter(FG_FRONT_GPO, unsignedRange(0, 15), R::BoardFrontGpo),
    // One source for all four LEDs, LED 0 first.
    {FG_LED_MODE, kit::ValueForm::Int32, 2, oneOf(ledModeEntries), R::LedSource, 0, 4, kit::WrittenValue::Value,
     0, kit::RegisterGetter::Cache},
    registerParameter(FG_LED_PATTERN, unsignedRange(0, 15), R::LedPattern),
    // Each accepted set asks the event generator for one more test event: it takes 2, the cache keeps 1.
    {FG_GENERATE_TEST_EVENT, kit::ValueForm::Int32, 2, oneOf(testEventEntries), R::TestEventGenerator, 0, 1,
     kit::WrittenValue::Constant, 2, kit::RegisterGetter::Cache},
};
// clang-format on

}  // namespace register_parameters

constexpr int kRegisterParameterCount = 20;
static_assert(std::size(register_parameters::rows) == kRegisterParameterCount);

}  // namespace tarv::pellucast
