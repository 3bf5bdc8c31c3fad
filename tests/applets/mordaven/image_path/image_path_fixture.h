// A started Mordaven on a clean simulated board (trace cleared after start-up), on its one port, with the
// design-parameter names of its output paths and x window (Process0), and start-ups whose output-format
// texts are scripted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tarv/test_support/single_camera_image_path.h"

namespace mordaven_image_path_test {

using namespace tarv::test_support::single_camera_image_path;

constexpr std::int32_t kInjected = -4711;
constexpr std::int32_t kUnreadable = -2031;  // a design parameter read by name that is unusable
constexpr std::int32_t kGray8 = 3, kGray12 = 22, kGray16 = 1;
constexpr std::int32_t kLeft = 1, kRight = 0, kCustom = 2;

inline const std::string kFormatModule = "OutputFormat_FG_FORMAT_";
inline const std::string kSelect = "OutputFormat_FG_FORMAT_SelectSource",
                         kShift = "OutputFormat_DynamicShift_Shift_Value";
inline const std::string kParallelism = "Buffer_0_DRAM_A_0_ParallelismAtBuffer";
inline const std::string kFrom = "Buffer_0_XROI_ROIRange_from", kTo = "Buffer_0_XROI_ROIRange_to";

inline std::string trash(int path) {
    return "OutputFormat_Convert" + std::to_string(path) + "_VirtualTrash_EnableTrash_Value";
}

// Selecting a path: every present path's trash enable in path order, then DynamicShift, then the select.
inline Writes pathWrites(const std::vector<std::uint32_t>& trashWords, std::uint32_t shift,
                         std::uint32_t path) {
    Writes writes;
    for (std::size_t n = 0; n < trashWords.size(); ++n)
        writes.push_back({trash(static_cast<int>(n)), trashWords[n]});
    writes.push_back({kShift, shift});
    writes.push_back({kSelect, path});
    return writes;
}

// The x window on a parallelism: both buffers' x lengths, the first word (x offset only), the last word.
inline Writes xWindowWrites(std::uint32_t xLength, std::int64_t from, std::uint32_t to) {
    Writes writes = {{kXLength0, xLength}, {kXLength1, xLength}};
    if (from >= 0) writes.push_back({kFrom, static_cast<std::uint32_t>(from)});
    writes.push_back({kTo, to});
    return writes;
}

// A start-up whose output-format texts (names after "Device1_Process0_") read as given, once each.
inline std::unique_ptr<tarv::host::Applet> startWithTexts(
    const std::vector<std::pair<std::string, std::string>>& texts) {
    simulatedBoard().reset();
    for (const auto& [rest, text] : texts)
        EXPECT_EQ(simulatedBoard().scriptReadText(process(0, rest), text), 0) << rest;
    auto started =
        tarv::host::Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH), nullptr, 0, nullptr);
    EXPECT_NE(started, nullptr);
    return started;
}

using MordavenImagePath = ImagePathTest;

}  // namespace mordaven_image_path_test
