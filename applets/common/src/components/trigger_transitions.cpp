/*
 * Each trigger change, from a (mode, state) pair to another pair, is listed with the ordered steps
 * it needs, as rows in one constant table. Lookups use two views of the table: the full table, and
 * a copy without every row that enters or leaves the synchronized mode. triggerTransitionSteps
 * scans either view for the exact pair of pairs. A change of mode and state at once has no row in
 * these tables, and neither has a change to the same pair, so both get an empty step list.
 */
#include "tarv/kit/components/trigger_transitions.h"

#include <vector>

namespace tarv::kit {

namespace {

using S = TriggerStep;
// Short aliases so each table row fits on one line; they are the trigger_mode and trigger_state
// constants themselves, not copies with other values.
constexpr std::int32_t GEN = trigger_mode::kGenerator;
constexpr std::int32_t EXT = trigger_mode::kExternal;
constexpr std::int32_t SYN = trigger_mode::kSynchronized;
constexpr std::int32_t SW = trigger_mode::kSoftware;
constexpr std::int32_t ACT = trigger_state::kActive;
constexpr std::int32_t ASY = trigger_state::kAsyncStop;
constexpr std::int32_t SST = trigger_state::kSyncStop;

// A mode change: the row keeps the same state on both sides, so it only matches a request that
// leaves the state unchanged. Without steps the change needs no action, as in a stopped generator
// going to the software mode.
constexpr TransitionRow mode(std::int32_t from, std::int32_t to, std::int32_t state) {
    return {from, state, to, state, 0, {}};
}
// The step count is taken from the pack size, so it always agrees with the steps given; the
// longest list here has six steps (external to synchronized while active).
template <class... Steps>
constexpr TransitionRow mode(std::int32_t from, std::int32_t to, std::int32_t state, Steps... steps) {
    return {from, state, to, state, static_cast<std::uint8_t>(sizeof...(steps)), {steps...}};
}
// A state change inside one mode: the mode is the same on both sides of the row.
constexpr TransitionRow state(std::int32_t m, std::int32_t from, std::int32_t to) {
    return {m, from, m, to, 0, {}};
}
template <class... Steps>
constexpr TransitionRow state(std::int32_t m, std::int32_t from, std::int32_t to, Steps... steps) {
    return {m, from, m, to, static_cast<std::uint8_t>(sizeof...(steps)), {steps...}};
}

// clang-format off
constexpr TransitionRow kRows[] = {
    // ---- mode changes --------------------------------------------------------------------------------
    mode(GEN, EXT, SST),
    mode(GEN, EXT, ASY),
    mode(GEN, EXT, ACT, S::OutputsOff, S::QueuedRestart, S::ExternalOn),
    mode(GEN, SW, SST),
    mode(GEN, SW, ASY),
    mode(GEN, SW, ACT, S::OutputsOff, S::QueuedRestart),
    mode(GEN, SYN, SST, S::OutputsOff, S::SlaveOn, S::PulseFormsOff),
    mode(GEN, SYN, ASY, S::SlaveOn, S::PulseFormsOff),
    mode(GEN, SYN, ACT, S::OutputsOff, S::SlaveOn, S::ChainClears, S::OutputsOn, S::PulseFormsOn),

    mode(EXT, GEN, SST, S::GeneratorStop),
    mode(EXT, GEN, ASY, S::GeneratorStop),
    mode(EXT, GEN, ACT, S::ExternalOff, S::OutputsOff, S::ChainClears, S::OutputsOn, S::GeneratorStart),
    mode(EXT, SW, SST),
    mode(EXT, SW, ASY),
    mode(EXT, SW, ACT, S::ExternalOff, S::OutputsOff, S::QueuedRestart),
    mode(EXT, SYN, SST, S::OutputsOff, S::SlaveOn, S::PulseFormsOff),
    mode(EXT, SYN, ASY, S::SlaveOn, S::PulseFormsOff),
    // The port follows the master's channel: the slave selection goes on after the outputs, as from the
    // other modes.
    mode(EXT, SYN, ACT, S::ExternalOff, S::OutputsOff, S::SlaveOn, S::ChainClears, S::OutputsOn,
         S::PulseFormsOn),

    mode(SW, GEN, SST, S::GeneratorStop),
    mode(SW, GEN, ASY, S::GeneratorStop),
    mode(SW, GEN, ACT, S::OutputsOff, S::ChainClears, S::OutputsOn, S::GeneratorStart),
    mode(SW, EXT, SST),
    mode(SW, EXT, ASY),
    mode(SW, EXT, ACT, S::OutputsOff, S::QueuedRestart, S::ExternalOn),
    mode(SW, SYN, SST, S::OutputsOff, S::SlaveOn, S::PulseFormsOff),
    mode(SW, SYN, ASY, S::SlaveOn, S::PulseFormsOff),
    mode(SW, SYN, ACT, S::OutputsOff, S::SlaveOn, S::ChainClears, S::OutputsOn, S::PulseFormsOn),

    // Leaving the synchronized mode while stopped releases the slave selection at once (the set-ups of
    // the other modes expect it off), and stops the generator as a change to the generator mode does
    // from the other stopped modes.
    mode(SYN, GEN, SST, S::SlaveOff, S::GeneratorStop),
    mode(SYN, GEN, ASY, S::SlaveOff, S::GeneratorStop),
    mode(SYN, GEN, ACT, S::OutputsOff, S::SlaveOff, S::ChainClears, S::OutputsOn, S::GeneratorStart),
    mode(SYN, EXT, SST, S::SlaveOff),
    mode(SYN, EXT, ASY, S::SlaveOff),
    mode(SYN, EXT, ACT, S::OutputsOff, S::SlaveOff, S::QueuedRestart, S::ExternalOn),
    mode(SYN, SW, SST, S::SlaveOff),
    mode(SYN, SW, ASY, S::SlaveOff),
    mode(SYN, SW, ACT, S::OutputsOff, S::SlaveOff, S::QueuedRestart),

    // ---- state changes -------------------------------------------------------------------------------
    state(GEN, SST, ACT, S::ChainClears, S::GeneratorStart),
    state(GEN, ASY, ACT, S::ChainClears, S::OutputsOn, S::GeneratorStart),
    state(GEN, ACT, SST, S::GeneratorStop),
    state(GEN, ACT, ASY, S::OutputsOff, S::GeneratorStop),
    state(GEN, SST, ASY, S::OutputsOff),
    state(GEN, ASY, SST),

    state(EXT, SST, ACT, S::OutputsOff, S::QueuedRestart, S::ExternalOn),
    state(EXT, ASY, ACT, S::QueuedRestart, S::ExternalOn),
    state(EXT, ACT, SST, S::ExternalOff),
    state(EXT, ACT, ASY, S::OutputsOff, S::ExternalOff),
    state(EXT, SST, ASY, S::OutputsOff),
    state(EXT, ASY, SST),

    state(SW, SST, ACT, S::OutputsOff, S::QueuedRestart),
    state(SW, ASY, ACT, S::QueuedRestart),
    state(SW, ACT, SST),
    state(SW, ACT, ASY, S::OutputsOff),
    state(SW, SST, ASY, S::OutputsOff),
    state(SW, ASY, SST),

    state(SYN, SST, ACT, S::OutputsOff, S::ChainClears, S::OutputsOn, S::PulseFormsOn),
    state(SYN, ASY, ACT, S::ChainClears, S::OutputsOn, S::PulseFormsOn),
    state(SYN, ACT, SST, S::PulseFormsOff),
    state(SYN, ACT, ASY, S::OutputsOff, S::PulseFormsOff),
    state(SYN, SST, ASY, S::OutputsOff),
    state(SYN, ASY, SST),
};
// clang-format on

}  // namespace

// The constant array converts to a Table over its own storage, which lives for the whole program.
Table<TransitionRow> defaultTriggerTransitions() {
    return kRows;
}

// Built once, on the first call, in a function-local static whose initialization C++ runs only
// once even across threads. The vector is never changed afterwards, so the pointer and size handed
// out stay valid.
Table<TransitionRow> triggerTransitionsWithoutSync() {
    static const std::vector<TransitionRow> rows = [] {
        std::vector<TransitionRow> r;
        for (const TransitionRow& row : defaultTriggerTransitions()) {
            // A row is dropped when either side is the synchronized mode. Rows between the other
            // three modes keep their table order.
            const bool sync =
                row.fromMode == trigger_mode::kSynchronized || row.toMode == trigger_mode::kSynchronized;
            if (!sync) r.push_back(row);
        }
        return r;
    }();
    return {rows.data(), rows.size()};
}

// A linear scan that returns the steps of the first row matching all four values. With no match
// the result is an empty Table, which a caller cannot tell apart from a row with no steps.
Table<TriggerStep> triggerTransitionSteps(Table<TransitionRow> rows, std::int32_t oldMode,
                                          std::int32_t oldState, std::int32_t newMode,
                                          std::int32_t newState) {
    for (const TransitionRow& row : rows) {
        if (row.fromMode == oldMode && row.fromState == oldState && row.toMode == newMode &&
            row.toState == newState) {
            return {row.steps, row.count};
        }
    }
    return {};
}

}  // namespace tarv::kit
