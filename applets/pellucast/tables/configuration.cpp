// Pellucast's defaults and configuration keys. FG_CAMERA_PORT, FG_GPO and FG_FRONT_GPO have no default:
// their registers stay as the hardware applet starts them until the first set. A file holds neither the
// width, the camera port, the format nor the test event.
#include "tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"

namespace tarv::pellucast {

using namespace kit::fg;
using namespace id;
using kit::intDefault;

// clang-format off
constexpr std::array<kit::DefaultRow, kDefaultCount> defaults = {{
    intDefault(FG_OUTPUT_SELECT, 257),  // FG_DMA_PERFORMANCE
    intDefault(FG_WIDTH, 1024),
    intDefault(FG_HEIGHT, 1024),
    intDefault(FG_DMA_PERFORMANCE_OUTPUT_MODE, 1),  // FG_DMA_PERFORMANCE_MAXIMUM
    kit::doubleDefault(FG_DMA_PERFORMANCE_FRAMERATE, 100.0),
    intDefault(FG_TRIGGERCAMERA_OUT_SELECT, 0),
    intDefault(FG_FORMAT, 3),  // FG_GRAY
    intDefault(FG_ENABLE_RAM0, 1),
    intDefault(FG_ENABLE_RAM0 + 1, 1),
    intDefault(FG_ENABLE_RAM0 + 2, 1),
    intDefault(FG_ENABLE_RAM0 + 3, 1),
    intDefault(FG_INJECT_ERRORS_RAM0, 0),
    intDefault(FG_INJECT_ERRORS_RAM0 + 1, 0),
    intDefault(FG_INJECT_ERRORS_RAM0 + 2, 0),
    intDefault(FG_INJECT_ERRORS_RAM0 + 3, 0),
    intDefault(FG_LED_MODE, 0),  // FG_MANUAL
    intDefault(FG_LED_PATTERN, 0),
    intDefault(FG_GENERATE_TEST_EVENT, 1),  // every start-up asks for one test event
    intDefault(FG_TIMEOUT, 1000000),
}};

using kit::rows::cachedInt;

// The outputs: applied by their handlers when the file holds them; a file written without them leaves the
// outputs as the application set them last.
constexpr kit::ConfigKeyRow outputKey(const char* key, std::int32_t fgId) {
    return kit::rows::configKey(key, fgId, kit::ConfigForm::Int32, kit::ConfigSave::Cached,
                                kit::ConfigLoad::HandlerIfPresent);
}

constexpr std::array<kit::ConfigKeyRow, kConfigKeyCount> configurationKeys = {{
    cachedInt("FG_OUTPUT_SELECT", FG_OUTPUT_SELECT),
    cachedInt("FG_HEIGHT", FG_HEIGHT),
    cachedInt("FG_DMA_PERFORMANCE_OUTPUT_MODE", FG_DMA_PERFORMANCE_OUTPUT_MODE),
    // As the register reads it; the cached rate when the read fails.
    kit::rows::liveDouble("FG_DMA_PERFORMANCE_FRAMERATE", FG_DMA_PERFORMANCE_FRAMERATE),
    cachedInt("FG_TRIGGERCAMERA_OUT_SELECT", FG_TRIGGERCAMERA_OUT_SELECT),
    cachedInt("FG_ENABLE_RAM0", FG_ENABLE_RAM0),
    cachedInt("FG_ENABLE_RAM1", FG_ENABLE_RAM0 + 1),
    cachedInt("FG_ENABLE_RAM2", FG_ENABLE_RAM0 + 2),
    cachedInt("FG_ENABLE_RAM3", FG_ENABLE_RAM0 + 3),
    cachedInt("FG_INJECT_ERRORS_RAM0", FG_INJECT_ERRORS_RAM0),
    cachedInt("FG_INJECT_ERRORS_RAM1", FG_INJECT_ERRORS_RAM0 + 1),
    cachedInt("FG_INJECT_ERRORS_RAM2", FG_INJECT_ERRORS_RAM0 + 2),
    cachedInt("FG_INJECT_ERRORS_RAM3", FG_INJECT_ERRORS_RAM0 + 3),
    outputKey("FG_GPO", FG_GPO),
    outputKey("FG_FRONT_GPO", FG_FRONT_GPO),
    cachedInt("FG_LED_MODE", FG_LED_MODE),
    cachedInt("FG_LED_PATTERN", FG_LED_PATTERN),
    cachedInt("FG_TIMEOUT", FG_TIMEOUT),
}};
// clang-format on

}  // namespace tarv::pellucast
