// The trigger channel of the single-camera area-scan applets (the kit's eight-output trigger) as their
// end-to-end tests see it: one port without a slave mode, the trigger block under Process1, eight trigger
// outputs (0 and 1 start inverted generators 0 and 1, 2 to 7 VCC), and the 46 nodes the access updates
// walk, in their documented order. The suite of this folder runs on the library of TARV_APPLET_PATH; each
// applet of the set builds it with add_single_camera_trigger_tests (suite.cmake).
#pragma once

#include <cstdint>
#include <vector>

#include "four_generator_channel.h"

namespace single_camera_trigger_test {

using namespace four_generator_channel;

inline const Layout& singleCameraLayout() {
    static const Layout l{"Device1_Process1_Trigger_", {6, 7, 5, 5, 5, 5, 5, 5}};
    return l;
}
inline std::string cam0(const std::string& rest) {
    return cam(0, rest, singleCameraLayout());
}

inline const std::vector<std::int32_t>& accessNodes() {
    static const std::vector<std::int32_t> nodes = [] {
        std::vector<std::int32_t> n{FG_AREATRIGGERMODE,         FG_TRIGGERSTATE,
                                    FG_TRIGGER_FRAMESPERSECOND, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
                                    FG_TRIGGERIN_DEBOUNCE,      FG_TRIGGERIN_SRC,
                                    FG_TRIGGERIN_POLARITY,      FG_SENDSOFTWARETRIGGER,
                                    FG_TRIGGERIN_DOWNSCALE,     FG_TRIGGERIN_DOWNSCALE_PHASE,
                                    FG_TRIGGER_MULTIPLY_PULSES, FG_TRIGGERQUEUE_MODE};
        for (std::int32_t id = 300216; id <= 300231; ++id) n.push_back(id);
        n.push_back(FG_TRIGGERCAMERA_OUT_SELECT);
        for (std::int32_t id = 200330; id <= 200337; ++id) n.push_back(id);
        for (std::int32_t id = 300232; id <= 300235; ++id) n.push_back(id);
        for (std::int32_t id = 300244; id <= 300247; ++id) n.push_back(id);
        n.push_back(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR);
        return n;
    }();
    return nodes;
}

inline trigger_end_to_end::AppletTrigger singleCameraTrigger() {
    return channel({accessNodes().data(), accessNodes().size()}, singleCameraLayout(), -1);
}

}  // namespace single_camera_trigger_test
