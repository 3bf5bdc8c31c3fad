// Pellucast's dispatch rows and cache start values: the register parameters first (instance = their row),
// the output format's FG_FORMAT and FG_TIMEOUT, then the read-only values; FG_DMA_PERFORMANCE_FRAMERATE is
// the one double.
#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"

namespace tarv::pellucast {
namespace {

using namespace kit::fg;
using namespace id;

using V = kit::ValueForm;
using R = kit::DispatchRoute;
using O = kit::Operation;
using C = kit::CacheForm;

// Instance = row of the status values' register values.
constexpr kit::DispatchRow testValue(std::int32_t fgId, std::int8_t row) {
    return {fgId, V::None, R::ReadOnly, R::Handler, O::RegisterValue, row};
}

// clang-format off
constexpr kit::DispatchRow kTestDispatch[] = {
    {FG_FORMAT, V::Int32, R::Handler, R::Handler, O::Format, 0},
    {FG_TIMEOUT, V::Int32, R::Handler, R::Handler, O::Timeout, 0},
    {FG_FILLLEVEL, V::None, R::ReadOnly, R::Handler, O::FillLevel, 0},
    {FG_OVERFLOW, V::None, R::ReadOnly, R::Handler, O::Overflow, 0},
    testValue(FG_GPI, 0), testValue(FG_FPS, 1), testValue(FG_NUMBER_OF_RAMS, 2), testValue(FG_RAM_SIZE, 3),
    testValue(FG_ERROR_OCCURRED, 4),
    testValue(FG_ERROR_COUNT_RAM0, 5), testValue(FG_ERROR_COUNT_RAM0 + 1, 6),
    testValue(FG_ERROR_COUNT_RAM0 + 2, 7), testValue(FG_ERROR_COUNT_RAM0 + 3, 8),
    testValue(FG_IMAGE_COUNT_RAM0, 9), testValue(FG_IMAGE_COUNT_RAM0 + 1, 10),
    testValue(FG_IMAGE_COUNT_RAM0 + 2, 11), testValue(FG_IMAGE_COUNT_RAM0 + 3, 12),
};

// After the kit's identity, status, board monitor and SDK rows (without its pixel format, trigger packet
// mode and timeout rows), the description query.
constexpr kit::DispatchRow kDescription[] = {
    {kDescriptionQueryId, V::None, R::ReadOnly, R::Description, O::None, 0},
};

constexpr kit::CacheRow kCache[] = {
    {FG_OUTPUT_SELECT, C::Int32, 1, 257},
    {FG_WIDTH, C::Int32, 1, 1024},
    {FG_HEIGHT, C::Int32, 1, 1024},
    {FG_DMA_PERFORMANCE_OUTPUT_MODE, C::Int32, 1, 1},
    {FG_DMA_PERFORMANCE_FRAMERATE, C::Double, 1, 100.0},
    {FG_CAMERA_PORT, C::Int32, 1, 0},
    {FG_TRIGGERCAMERA_OUT_SELECT, C::Int32, 1, 0},
    {FG_FORMAT, C::Int32, 1, 3},
    {FG_ENABLE_RAM0, C::Int32, 1, 1},
    {FG_ENABLE_RAM0 + 1, C::Int32, 1, 1},
    {FG_ENABLE_RAM0 + 2, C::Int32, 1, 1},
    {FG_ENABLE_RAM0 + 3, C::Int32, 1, 1},
    {FG_INJECT_ERRORS_RAM0, C::Int32, 1, 0},
    {FG_INJECT_ERRORS_RAM0 + 1, C::Int32, 1, 0},
    {FG_INJECT_ERRORS_RAM0 + 2, C::Int32, 1, 0},
    {FG_INJECT_ERRORS_RAM0 + 3, C::Int32, 1, 0},
    {FG_GPO, C::Int32, 1, 255},
    {FG_FRONT_GPO, C::Int32, 1, 15},
    {FG_LED_MODE, C::Int32, 1, 0},
    {FG_LED_PATTERN, C::Int32, 1, 0},
    {FG_GENERATE_TEST_EVENT, C::Int32, 1, 1},
    {FG_TIMEOUT, C::Int32, 1, 1000000},
};
// clang-format on

}  // namespace

constexpr std::array<kit::DispatchRow, kDispatchRowCount> dispatchRows =
    kit::join(kit::registerParameterDispatch(register_parameters::rows), kTestDispatch,
              kit::rows::identityBoardDispatch, kDescription);

constexpr std::array<kit::CacheRow, kCacheRowCount> cacheStartValues = kit::join(kCache);

}  // namespace tarv::pellucast
