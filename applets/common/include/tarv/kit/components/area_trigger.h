// The area trigger system of every camera port: trigger mode and state with their transitions (data in
// trigger_transitions.h, executed here), trigger rate, trigger queue, software trigger and the trigger
// status values, over the input chain, pulse-form generators and outputs. Configured per applet by a
// TriggerConfig; register slots come from the applet's register list by role.
//
// Handlers follow the set-handler frame (handler_frame.h): validate (nothing changes on a refusal), cache,
// write in the documented order, and on a thrown code restore their own cached value (registers already
// written and the caches of nested handlers stay). Checks against partners (fit checks, the software
// trigger's refusals) run after caching; transitions call the output and rate handlers with the throw
// flag set.
#pragma once

#include <cstdint>
#include <memory>

#include "tarv/kit/bound_component.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/components/pulse_form_generators.h"
#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/components/trigger_input.h"
#include "tarv/kit/components/trigger_outputs.h"
#include "tarv/kit/components/trigger_transitions.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

class AreaTrigger final : public BoundComponent<AreaTrigger> {
  public:
    static constexpr std::uint32_t kQueueDepth = 2040;
    static constexpr std::uint32_t kQueueOffPeriod = 10;  // minimum-period word while the queue is off

    AreaTrigger(const ComponentContext& context, const TriggerConfig& config);

    // ---- ParameterComponent: an operation without a row is -2070 ----------------------------------------
    static Table<Row> operationRows();
    void attachTree(FgQmWrapper::ParameterMap& nodes) override { context_.attachTree(nodes); }
    // Start-up after the tree brings the port's channel to rest: outputs parked, the generator stopped,
    // outputs re-applied. A failed write throws its int code.
    void postTreeInit(int port) override {
        outputsOff(port);
        stopGenerator(port);
        outputsOn(port);
    }
    void outputsOff(int port) { outputs_.park(port); }
    void stopGenerator(int port);
    void outputsOn(int port) { outputs_.reapply(port); }

    // ---- set handlers: FG_OK, or the code (thrown instead when throwOnError is set) -------------------
    std::int32_t setMode(int port, std::int32_t mode, bool throwOnError);
    std::int32_t setState(int port, std::int32_t state, bool throwOnError);
    std::int32_t setRate(int port, double hertz, bool throwOnError);
    std::int32_t setQueueMode(int port, std::int32_t mode, bool throwOnError);
    // Refusals in this order: count 0 or above the queue's limit -6000 (nothing cached); then, with the
    // count cached, not the software mode -2140, not active -2141, busy with the queue off -60. Pulses are
    // spaced by a busy wait of 80 ns.
    std::int32_t sendSoftwareTrigger(int port, std::uint32_t pulses, bool throwOnError);
    std::int32_t clearExceededPeriodLimits(int port, std::int32_t value, bool throwOnError);

    // ---- status --------------------------------------------------------------------------------------
    double rate(int port);  // the cached rate through the tick round trip
    std::uint32_t softwareTriggerBusy(int port);
    std::uint32_t queueFillLevel(int port);
    std::uint32_t softwareTriggerQueueFillLevel(int port);
    std::uint32_t exceededPeriodLimits(int port);

    // ---- building blocks and updaters ----------------------------------------------------------------
    void runStep(int port, TriggerStep step);
    // Access codes of the port's trigger nodes for a mode: every listed node 7, the software trigger 1 in
    // the external mode.
    void updateAccess(int port, std::int32_t mode);
    // The software trigger node's maximum: the queue depth with the queue on, else 1.
    void updateSoftwareTriggerLimit(int port);

    TriggerInput& input() { return input_; }
    PulseFormGenerators& pulseForms() { return pulseForms_; }
    TriggerOutputs& outputs() { return outputs_; }
    TriggerContext& context() { return context_; }
    const TriggerContext& context() const { return context_; }

  private:
    void transition(int port, std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                    std::int32_t newState);
    void startGenerator(int port, bool queued);
    void reapplyRate(int port);

    TriggerContext context_;
    TriggerInput input_;
    PulseFormGenerators pulseForms_;
    TriggerOutputs outputs_;
};

}  // namespace tarv::kit
