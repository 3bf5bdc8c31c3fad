// The line window of a line-scan port's image trigger: how many lines one image takes in the image
// trigger mode, the first line of the window and the image height. The region of interest writes it after
// a height or y offset, the line-scan trigger after an image trigger mode.
//
// The four writes go in a fixed order, the y offset first put to 0 so that the new length never meets the
// old offset: Trigger_YOffset := 0, Trigger_YLength := lines, Trigger_YOffset := y offset,
// ImageHeight := height. The first failed write is thrown as its int code and the rest is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarv/kit/component_context.h"
#include "tarv/kit/parameter_cache.h"

namespace tarv::kit {

class TriggerLineWindow {
  public:
    // Image trigger modes of a line-scan port.
    static constexpr std::int32_t kFreeRun = 0;
    static constexpr std::int32_t kAsyncTrigger = 2;
    static constexpr std::int32_t kAsyncGated = 5;
    static constexpr std::int32_t kAsyncGatedMultiframe = 6;
    static constexpr std::int32_t kAsyncTriggerMultiframe = 8;
    // A gated multi-frame image runs until the gate closes: the longest window.
    static constexpr std::uint32_t kGatedMultiframeLines = 65535;

    explicit TriggerLineWindow(const ComponentContext& context);

    // Lines per image for the image trigger mode (height for 0, 2, 5; 65535 for 6; the port's cached
    // async height for 8; other modes: throws -6000 before any write), then Trigger_YOffset := 0,
    // Trigger_YLength := lines, Trigger_YOffset := yOffset, ImageHeight := height. Throws the first
    // failed write's code (int).
    void write(int port, std::int32_t imageTriggerMode, std::uint32_t height, std::uint32_t yOffset) const;

    // The window alone, for a new multi-buffer height: Trigger_YOffset := 0, Trigger_YLength := lines,
    // Trigger_YOffset := yOffset; the image height stays. Throws the first failed write's code (int).
    void writeLines(int port, std::uint32_t lines, std::uint32_t yOffset) const;

    // Whether the window knows the image trigger mode.
    static bool knowsMode(std::int32_t imageTriggerMode);

  private:
    RegisterIo& io_;
    ParameterCache& cache_;
    CacheKey asyncHeight_;
    std::vector<std::size_t> yOffset_, yLength_, imageHeight_;
};

}  // namespace tarv::kit
