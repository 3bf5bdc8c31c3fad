// The area trigger system of every camera port: trigger mode and state with their transitions (data in
// trigger_transitions.h, executed here), trigger rate, trigger queue, software trigger and the trigger
// status values, over the input chain, pulse-form generators and outputs. Configured per applet by a
// TriggerConfig; register slots come from the applet's register list by role.
//
// Handlers follow the set-handler contract: validate (nothing changes on a refusal), cache, write in the
// documented order, and on a thrown code restore their own cached value (registers already written and
// the caches of nested handlers stay). A failure reaches the caller only when throwOnError is set; set()
// reports whether the value was accepted and applied.
#pragma once

#include <cstdint>
#include <memory>

#include "tarv/kit/applet_object.h"
#include "tarv/kit/components/pulse_form.h"
#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/components/trigger_input.h"
#include "tarv/kit/components/trigger_output.h"
#include "tarv/kit/components/trigger_transitions.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// Register access through an applet object's register accessors (throw flag on, value type 2).
class AppletTriggerRegisters final : public TriggerRegisters {
  public:
    explicit AppletTriggerRegisters(const AppletObject& applet) : applet_(applet) {}
    void write(std::size_t slot, std::uint32_t value, int port) override;
    void read(std::size_t slot, void* value, int port) override;

  private:
    const AppletObject& applet_;
};

class AreaTrigger {
  public:
    static constexpr std::uint32_t kQueueDepth = 2040;
    static constexpr std::uint32_t kQueueOffPeriod = 10;  // minimum-period word while the queue is off

    // Over an applet object: its register list, register accessors, parameter cache and parameter map.
    AreaTrigger(const TriggerConfig& config, AppletObject& applet);
    // Over any register access (tests).
    AreaTrigger(const TriggerConfig& config, Table<RegisterRow> registerList, TriggerRegisters& registers,
                ParameterCache& cache, FgQmWrapper::ParameterMap& nodes,
                BusyWaitFunction wait = &tarv::framework::busyWait);

    // True for the operations set() and get() serve.
    static bool serves(Operation operation);
    // The set handler of an operation; `value` points to an int32 or a double, the operation's own form.
    // Unknown operation, instance or port: -2070.
    bool set(Operation operation, int instance, int port, const void* value, bool throwOnError);
    // The get handler: a null value -2070; writes the answer in the operation's own form.
    void get(Operation operation, int instance, int port, void* value);

    // ---- set handlers --------------------------------------------------------------------------------
    bool setMode(int port, std::int32_t mode, bool throwOnError);
    bool setState(int port, std::int32_t state, bool throwOnError);
    bool setRate(int port, double hertz, bool throwOnError);
    bool setQueueMode(int port, std::int32_t mode, bool throwOnError);
    bool sendSoftwareTrigger(int port, std::uint32_t pulses, bool throwOnError);
    bool clearExceededPeriodLimits(int port, std::int32_t value, bool throwOnError);

    // ---- status --------------------------------------------------------------------------------------
    double rate(int port);
    std::uint32_t softwareTriggerBusy(int port);
    std::uint32_t queueFillLevel(int port);
    std::uint32_t softwareTriggerQueueFillLevel(int port);
    std::uint32_t exceededPeriodLimits(int port);

    // ---- building blocks (start-up runs the first three per port) ------------------------------------
    void parkOutputs(int port) { outputs_.park(port); }
    void stopGenerator(int port);
    void reapplyOutputs(int port) { outputs_.reapply(port); }
    void runStep(int port, TriggerStep step);
    // Access codes of the port's trigger nodes for a mode: every listed node 7, the software trigger 1 in
    // the external mode.
    void updateAccess(int port, std::int32_t mode);

    TriggerInput& input() { return input_; }
    PulseFormGenerators& pulseForms() { return pulseForms_; }
    TriggerOutputs& outputs() { return outputs_; }
    TriggerContext& context() { return context_; }

  private:
    void transition(int port, std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                    std::int32_t newState);
    void startGenerator(int port, bool queued);
    void reapplyRate(int port);
    void checkInstance(int instance, int count) const;

    std::unique_ptr<AppletTriggerRegisters> appletRegisters_;  // set when built over an applet object
    TriggerContext context_;
    TriggerInput input_;
    PulseFormGenerators pulseForms_;
    TriggerOutputs outputs_;
};

}  // namespace tarv::kit
