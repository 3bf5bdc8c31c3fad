// A feature component as the dispatcher sees it: the set and get sides of the operations it serves,
// for any port. Components keep their register slots, cache keys and tree nodes resolved at set-up, so a
// call does no lookup and no allocation.
#pragma once

#include <cstdint>
#include <optional>

#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/shading_slots.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// A value handed to a set handler, in the parameter's own form.
struct ParameterValue {
    ValueForm form = ValueForm::None;
    std::int32_t int32 = 0;
    double real = 0.0;
    const void* pointer = nullptr;

    static ParameterValue ofInt32(std::int32_t v) { return {ValueForm::Int32, v, 0.0, nullptr}; }
    static ParameterValue ofDouble(double v) { return {ValueForm::Double, 0, v, nullptr}; }
    static ParameterValue ofPointer(const void* v) { return {ValueForm::Pointer, 0, 0.0, v}; }
};

struct SetCall {
    std::int32_t port;
    std::int32_t instance;  // number within a family of parameters (outputs, generators), else 0
    ParameterValue value;
    bool block;  // the caller passed an array record (value type 4096) to a parameter with both forms
    bool throwOnError;
};

struct GetCall {
    std::int32_t port;
    std::int32_t instance;
    void* value;  // the caller's value, written in the parameter's own form
    bool block;
};

// The grid an operation keeps its values on: a value taken is kept as a multiple of `step`, rounded up (a
// value whose multiple above would pass the maximum is refused), up or down at the top (where up would pass
// the maximum), or to the nearest one; the values kept now run from `lowest` to `highest`.
enum class GridRounding : std::int32_t { Up = 0, UpOrDownAtTop = 1, Nearest = 2 };
struct ValueGrid {
    double step;
    double lowest;
    double highest;
    GridRounding rounding;
};

class ParameterComponent;

// One operation's set and get sides bound once, for a caller that keeps them beside its own row (the
// dispatcher): each side is called with the component, `row` and the call, and behaves exactly as the
// component's set and get of that operation, without looking the operation up again.
struct BoundOperation {
    std::int32_t (*set)(ParameterComponent& component, const void* row, const SetCall& call);
    void (*get)(ParameterComponent& component, const void* row, const GetCall& call);
    const void* row;
};

class ParameterComponent {
  public:
    virtual ~ParameterComponent() = default;

    // The operations this component serves.
    virtual Table<Operation> operations() const = 0;

    // FG_OK when the value was accepted and applied, else the refusal or failure code, which is thrown
    // instead when call.throwOnError is set (see handler_frame.h).
    virtual std::int32_t set(Operation operation, const SetCall& call) = 0;
    // Writes the answer through call.value; failures are thrown int codes (a null value: -2070).
    virtual void get(Operation operation, const GetCall& call) = 0;
    // The set and get sides of an operation, bound for direct calls (valid as long as the component).
    // Here: sides that call set and get with the operation.
    virtual BoundOperation bind(Operation operation) const;

    // The value-only check of an operation's set handler, apart from its checks against partner values:
    // FG_OK when the value alone is acceptable, else the code the handler refuses it with. Nothing
    // changes. nullopt for an operation without a check of its own (the tree's static limits apply).
    virtual std::optional<std::int32_t> checkValue(Operation /*operation*/, const SetCall& /*call*/) const {
        return std::nullopt;
    }

    // The grid the operation's set handler rounds a value to on the port, where its tree node has no step
    // of its own; nullopt when a value is kept as given.
    virtual std::optional<ValueGrid> grid(Operation /*operation*/, int /*port*/) const {
        return std::nullopt;
    }

    // Called once after the parameter tree is built: the component keeps the nodes its updaters change.
    virtual void attachTree(FgQmWrapper::ParameterMap& /*nodes*/) {}

    // Start-up after the tree, one port's part: initial limits, access states and hardware start values.
    // The applet object runs it port by port, each port in component-list order, under one catch: the
    // first failure (a thrown int code) ends the whole start-up step quietly.
    virtual void postTreeInit(int /*port*/) {}
    // The shading operations (slots 17..25), when the component serves them.
    virtual ShadingSlots* shadingSlots() { return nullptr; }
    // A port's configuration load stored the file's values in the cache (the first pass) and is about to
    // call their set handlers: state the handlers take from outside the cache follows the stored values.
    virtual void beforeConfigurationApply(int /*port*/) noexcept {}
    // A port's configuration load ended (whole, or early with its unapplied values put back): tree states
    // that follow stored values (not applied through a handler) are brought in line with them. Never
    // fails towards the load.
    virtual void afterConfigurationLoad(int /*port*/) noexcept {}
};

}  // namespace tarv::kit
