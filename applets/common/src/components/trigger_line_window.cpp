/*
 * Programs the per-port trigger line window: Y offset, Y length and image height registers. The
 * constructor resolves the register slots for each port and the cached async-height entry once.
 * write picks the line count from the image trigger mode, hands it to writeLines, and then writes
 * the image height.
 */
#include "tarv/kit/components/trigger_line_window.h"

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"

namespace tarv::kit {

TriggerLineWindow::TriggerLineWindow(const ComponentContext& context)
    : io_(context.io),
      cache_(context.cache),
      asyncHeight_(context.cache.require(context.idOf(Operation::ImageTriggerAsyncHeight), CacheForm::Int32)),
      yOffset_(context.slotsPerPort(RegisterRole::TriggerWindowYOffset)),
      yLength_(context.slotsPerPort(RegisterRole::TriggerWindowYLength)),
      imageHeight_(context.slotsPerPort(RegisterRole::TriggerWindowImageHeight)) {}

// Lists the image trigger modes write accepts. Any other mode makes write throw before any
// register changes.
bool TriggerLineWindow::knowsMode(std::int32_t imageTriggerMode) {
    switch (imageTriggerMode) {
        case kFreeRun:
        case kAsyncTrigger:
        case kAsyncGated:
        case kAsyncGatedMultiframe:
        case kAsyncTriggerMultiframe:
            return true;
        default:
            return false;
    }
}

void TriggerLineWindow::write(int port, std::int32_t imageTriggerMode, std::uint32_t height,
                              std::uint32_t yOffset) const {
    // The port is bounds-checked against the Y offset slot list, which the other slot lists are
    // assumed to match in size.
    if (port < 0 || static_cast<std::size_t>(port) >= yOffset_.size()) throwCode(FG_ERR_INVALID_PARAMETER);
    std::uint32_t lines = height;
    if (imageTriggerMode == kAsyncGatedMultiframe) {
        // Gated multiframe uses a fixed line count, and trigger multiframe uses the cached async
        // height. The other known modes use the requested height.
        lines = kGatedMultiframeLines;
    } else if (imageTriggerMode == kAsyncTriggerMultiframe) {
        lines = static_cast<std::uint32_t>(cache_.int32(port, asyncHeight_));
    } else if (!knowsMode(imageTriggerMode)) {
        throwCode(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    writeLines(port, lines, yOffset);
    // The image height register always gets the requested height, even when the line count written
    // above differs.
    io_.write32(imageHeight_[static_cast<std::size_t>(port)], height, port);
}

void TriggerLineWindow::writeLines(int port, std::uint32_t lines, std::uint32_t yOffset) const {
    // writeLines repeats the port check, so it holds the same bounds when called directly.
    if (port < 0 || static_cast<std::size_t>(port) >= yOffset_.size()) throwCode(FG_ERR_INVALID_PARAMETER);
    const auto p = static_cast<std::size_t>(port);
    // The offset is zeroed first, so the new length is written while the offset is 0. The real
    // offset is written last.
    io_.write32(yOffset_[p], 0, port);
    io_.write32(yLength_[p], lines, port);
    io_.write32(yOffset_[p], yOffset, port);
}

}  // namespace tarv::kit
