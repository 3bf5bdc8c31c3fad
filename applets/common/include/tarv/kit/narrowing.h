// Which parameters narrow another's range beyond its tree limits: the partners a set handler compares a
// value with before it takes it. A partner whose value the handler's updaters already carry into the
// value's tree limits (a live bound) is marked so: a value within those limits is never refused because
// of it. The narrowing query answers these rows for one id (see dispatcher.h).
#pragma once

#include "tarv/kit/operations.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

struct Narrowing {
    Operation value;
    Operation partner;
    bool sameInstance;  // the partner of the value's own instance (generator), else every instance
    bool live;          // the value's tree limits follow the partner
};

inline Table<Narrowing> narrowings() {
    using O = Operation;
    static const Narrowing rows[] = {
        // The region: width and x offset, height and y offset share the sensor's extent.
        {O::RoiWidth, O::RoiXOffset, false, true},
        {O::RoiXOffset, O::RoiWidth, false, true},
        {O::RoiHeight, O::RoiYOffset, false, true},
        {O::RoiYOffset, O::RoiHeight, false, true},
        // The image selector's phase lies below its period.
        {O::ImageSelect, O::ImageSelectPeriod, false, false},
        {O::ImageSelectPeriod, O::ImageSelect, false, false},
        // A generator's pulses fit in the trigger's period.
        {O::PulseFormGenDelay, O::TriggerRate, false, false},
        {O::PulseFormGenDelay, O::PulseFormGenWidth, true, false},
        {O::PulseFormGenDelay, O::PulseFormGenDownscale, true, false},
        {O::PulseFormGenWidth, O::TriggerRate, false, false},
        {O::PulseFormGenWidth, O::PulseFormGenDelay, true, false},
        {O::PulseFormGenWidth, O::PulseFormGenDownscale, true, false},
        {O::PulseFormGenDownscale, O::TriggerRate, false, false},
        {O::PulseFormGenDownscale, O::PulseFormGenDelay, true, false},
        {O::PulseFormGenDownscale, O::PulseFormGenWidth, true, false},
        {O::PulseFormGenDownscale, O::PulseFormGenDownscalePhase, true, true},
        {O::PulseFormGenDownscalePhase, O::PulseFormGenDownscale, true, true},
        // A simulated frame's rate is its line rate over its lines and gap, and has a minimum of its own.
        {O::SimLineRate, O::SimHeight, false, false},
        {O::SimLineRate, O::SimFrameGap, false, false},
        {O::TriggerRate, O::PulseFormGenDelay, false, false},
        {O::TriggerRate, O::PulseFormGenWidth, false, false},
        {O::TriggerRate, O::PulseFormGenDownscale, false, false},
    };
    return rows;
}

}  // namespace tarv::kit
