// Pellucast's tables: registers, registry, enumerations, tree, cache, dispatch, Info, defaults and
// configuration keys.
#pragma once

#include <array>
#include <cstdint>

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

}  // namespace tarv::pellucast
