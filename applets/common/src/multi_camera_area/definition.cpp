/*
 * Lists a multi-camera area applet's components in order: output format, region of interest,
 * status values and camera simulator, then the applet's components listed before the trigger, the
 * area trigger, and the components listed after it. Each config pointer held by the applet is
 * dereferenced, so all of them must be set.
 */
#include "tarv/kit/multi_camera_area/definition.h"

namespace tarv::kit::multi_camera_area {

std::vector<ComponentEntry> componentList(const Applet& applet, const StatusValuesConfig& status) {
    std::vector<ComponentEntry> list = {
        component<OutputFormat>(*applet.outputFormat),
        component<RegionOfInterest>(*applet.regionOfInterest),
        component<StatusValues>(status),
        component<CameraSimulator>(*applet.simulator),
    };
    // Appending at the end keeps the applet's own components between the fixed ones and the
    // trigger, in the order given.
    list.insert(list.end(), applet.beforeTrigger.begin(), applet.beforeTrigger.end());
    list.push_back(component<AreaTrigger>(*applet.trigger));
    list.insert(list.end(), applet.afterTrigger.begin(), applet.afterTrigger.end());
    return list;
}

}  // namespace tarv::kit::multi_camera_area
