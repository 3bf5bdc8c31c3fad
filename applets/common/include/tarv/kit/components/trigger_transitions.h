// The area trigger's mode and state transitions as data. Every set of the trigger mode or the trigger
// state runs one sequence of building blocks, chosen by the old and the new (mode, state) pair; one engine
// (AreaTrigger) executes the blocks. The sets change one of the two values at a time, so a row is either a
// mode change under an unchanged state or a state change under an unchanged mode.
#pragma once

#include <cstdint>

#include "tarv/kit/tables.h"

namespace tarv::kit {

// Values of the trigger-mode and trigger-state enumerations.
namespace trigger_mode {
constexpr std::int32_t kGenerator = 1;
constexpr std::int32_t kExternal = 2;
constexpr std::int32_t kSynchronized = 3;  // follows the master port's channel; only ports with a slave mode
constexpr std::int32_t kSoftware = 4;
}  // namespace trigger_mode
namespace trigger_state {
constexpr std::int32_t kActive = 0;
constexpr std::int32_t kAsyncStop = 1;  // outputs switched off at once
constexpr std::int32_t kSyncStop = 2;   // pulse source stopped, outputs kept
}  // namespace trigger_state

// Building blocks of a transition, each a fixed sequence of register writes or nested handler calls.
enum class TriggerStep : std::uint8_t {
    OutputsOff,               // constant level to every output's source select
    OutputsOn,                // every output's set handler again with its cached value
    GeneratorStop,            // queue held cleared
    GeneratorStart,           // free-running: clear, queue off, rate, pulse forms on, release
    QueuedStart,              // fed from the queue: clear, queue on, rate, pulse forms on, release
    ChainClears,              // missing-frame reset, then every pulse-form generator's downscale clear
    InputDownscaleClear,      // the input downscaler's clear
    SequencerDownscaleClear,  // the sequencer's downscale clear
    QueuedRestart,            // input clear, queued start, sequencer clear, chain clears, outputs on
    ExternalOn,
    ExternalOff,
    SlaveOn,
    SlaveOff,
    PulseFormsOn,
    PulseFormsOff,
};

constexpr std::size_t kMaxTransitionSteps = 6;

// One cell of the transition tables.
struct TransitionRow {
    std::int32_t fromMode, fromState, toMode, toState;
    std::uint8_t count;
    TriggerStep steps[kMaxTransitionSteps];
};

// The kit's transition table, every cell of both tables (the cells that write nothing included); an
// applet whose transitions differ gives its trigger configuration a table of its own.
Table<TransitionRow> defaultTriggerTransitions();
// The kit's transitions without the rows that enter or leave the synchronized mode: the table of an
// applet none of whose ports has a slave mode.
Table<TransitionRow> triggerTransitionsWithoutSync();

// The steps of a table from (oldMode, oldState) to (newMode, newState): empty when nothing changes or no
// row holds the pair.
Table<TriggerStep> triggerTransitionSteps(Table<TransitionRow> rows, std::int32_t oldMode,
                                          std::int32_t oldState, std::int32_t newMode, std::int32_t newState);

}  // namespace tarv::kit
