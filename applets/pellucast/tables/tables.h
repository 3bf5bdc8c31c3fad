// Pellucast's tables: registers, registry, enumerations, tree, cache, dispatch, Info, defaults and
// configuration keys.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "tarv/kit/components/register_parameters.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::pellucast {

// The board-test parameters' ids (the others are the kit's).
namespace id {
constexpr std::int32_t FG_OUTPUT_SELECT = 100000;
constexpr std::int32_t FG_GPI = 140100;
constexpr std::int32_t FG_ENABLE_RAM0 = 200390;  // to RAM3: + module
constexpr std::int32_t FG_FPS = 200394;
constexpr std::int32_t FG_ERROR_COUNT_RAM0 = 300010;  // to RAM3: + module
constexpr std::int32_t FG_ERROR_OCCURRED = 300014;
constexpr std::int32_t FG_INJECT_ERRORS_RAM0 = 300100;  // to RAM3: + module
constexpr std::int32_t FG_IMAGE_COUNT_RAM0 = 300200;    // to RAM3: + module
constexpr std::int32_t FG_GPO = 400001;
constexpr std::int32_t FG_FRONT_GPO = 400002;
constexpr std::int32_t FG_LED_PATTERN = 400003;
constexpr std::int32_t FG_LED_MODE = 400004;
constexpr std::int32_t FG_CAMERA_PORT = 400005;
constexpr std::int32_t FG_NUMBER_OF_RAMS = 400006;
constexpr std::int32_t FG_RAM_SIZE = 400007;
constexpr std::int32_t FG_GENERATE_TEST_EVENT = 400008;
constexpr std::int32_t FG_DMA_PERFORMANCE_FRAMERATE = 400009;
constexpr std::int32_t FG_DMA_PERFORMANCE_OUTPUT_MODE = 400010;
}  // namespace id

constexpr std::int32_t kRamModules = 4;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 51;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

constexpr int kParameterCount = 63;
extern const std::array<kit::ParameterRow, kParameterCount> parameterRegistry;
extern const kit::EventAliasRow eventAliases[2];

extern const kit::EnumerationEntry outputSelectEntries[10];
extern const kit::EnumerationEntry dmaPerformanceEntries[3];
extern const kit::EnumerationEntry onOffEntries[2];
extern const kit::EnumerationEntry formatEntries[1];
extern const kit::EnumerationEntry yesNoEntries[2];  // the RAM switches and the error flag
extern const kit::EnumerationEntry ledModeEntries[2];
extern const kit::EnumerationEntry testEventEntries[1];
constexpr int kEnumerationTableCount = 7;
extern const std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables;

constexpr int kTreeNodeCount = 56;
extern const std::array<kit::TreeRow, kTreeNodeCount> treeRows;

constexpr int kCacheRowCount = 22;
extern const std::array<kit::CacheRow, kCacheRowCount> cacheStartValues;

constexpr int kDispatchRowCount = 64;
extern const std::array<kit::DispatchRow, kDispatchRowCount> dispatchRows;

extern const std::array<kit::InfoRow, 35> infoAnswers;

constexpr int kDefaultCount = 19;
extern const std::array<kit::DefaultRow, kDefaultCount> defaults;

constexpr int kConfigKeyCount = 18;
extern const std::array<kit::ConfigKeyRow, kConfigKeyCount> configurationKeys;

// Pellucast's settable parameters that are one register each (the LED mode: the four LED sources), in the
// order of their dispatch rows. FG_FORMAT and FG_TIMEOUT are the kit's output format's.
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
