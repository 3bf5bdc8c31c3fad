/*
 * Builds the trigger table sets and the trigger configuration that the trigger unit tests run on,
 * using only the kit's row groups. twoCameraTables passes the two-camera registers and the
 * four-generator cache, dispatch and tree through unchanged. fourPortTwoGeneratorTables filters,
 * copies and joins those rows into a four-port variant with two generators and two outputs.
 * fourPortTwoGeneratorTrigger gives that variant its matching configuration. Each accessor builds
 * its result once in function-local statics and returns a reference, so the Table views it hands
 * out point into storage that lasts until program exit.
 */
#include "trigger_tables.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit::test {
namespace {

using namespace fg;
using rows::enumNode;
using F = CacheForm;

// Joins both cameras' register groups with the shared trigger registers at compile time; both
// accessors start from this one table.
constexpr auto kTwoCameraRegisters =
    join(rows::twoCameraTriggerCam0Registers, rows::twoCameraTriggerCam1Registers,
         rows::twoCameraTriggerRegisters);

// Roles of one register per generator or per trigger output, and of the input's minimum and maximum.
bool perGenerator(RegisterRole role) {
    switch (role) {
        case RegisterRole::PulseFormGenClearDownscale:
        case RegisterRole::PulseFormGenDownscale:
        case RegisterRole::PulseFormGenDownscalePhase:
        case RegisterRole::PulseFormGenDelay:
        case RegisterRole::PulseFormGenWidth:
            return true;
        default:
            return false;
    }
}
bool perOutput(RegisterRole role) {
    return role == RegisterRole::TriggerOutSource || role == RegisterRole::TriggerOutInvert;
}
bool minMax(RegisterRole role) {
    return role == RegisterRole::InputStatsReadMax || role == RegisterRole::InputStatsReadMin ||
           role == RegisterRole::InputStatsClearMinMax;
}

// A generator or output row with instance 2 or higher is dropped, and so is every input minimum or
// maximum row. A row on every port or on port 0 is kept once. Any other row is copied to ports 1,
// 2 and 3. For example, a generator 0 delay row on port 1 becomes three rows, but the same row for
// generator 3 yields none.
std::vector<RegisterRow> fourPortRegisters() {
    std::vector<RegisterRow> list;
    for (const RegisterRow& row : kTwoCameraRegisters) {
        // Filtering comes before the port expansion, so a dropped row is never copied.
        if ((perGenerator(row.role) || perOutput(row.role)) && row.instance >= 2) continue;
        if (minMax(row.role)) continue;
        if (row.port == kAllPorts || row.port == 0) {
            list.push_back(row);
            continue;
        }
        // The bound of 4 gives exactly three copies, one for each of ports 1 to 3, with the port
        // field changed and every other field kept.
        for (std::int8_t port = 1; port < 4; ++port) {
            RegisterRow copy = row;
            copy.port = port;
            list.push_back(copy);
        }
    }
    return list;
}

// The trigger input, sequencer and queue, generators 0 and 1 of the kit's four (generator 0 starts with a
// width of 4000 us, generator 1 with 4 us), outputs 0 and 1 and their statistics.
std::vector<CacheRow> twoGeneratorCache() {
    std::vector<CacheRow> cache;
    // Whole groups are appended in this order, so cache rows keep the grouping of the kit's
    // tables.
    for (const Table<CacheRow> group :
         {Table<CacheRow>(rows::triggerInputCache), Table<CacheRow>(rows::sequencerQueueCache),
          Table<CacheRow>(rows::outputs01Cache), Table<CacheRow>(rows::outputStatisticsCache)})
        cache.insert(cache.end(), group.begin(), group.end());
    // These are the cache ids of generators 0 and 1 only; any generator row whose id is not listed
    // here is left out below.
    const std::int32_t generators01[] = {
        FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
        FG_TRIGGER_PULSEFORMGEN0_DELAY,     FG_TRIGGER_PULSEFORMGEN0_WIDTH,
        FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
        FG_TRIGGER_PULSEFORMGEN1_DELAY,     FG_TRIGGER_PULSEFORMGEN1_WIDTH};
    // A linear search over the eight ids for each row keeps the source table's order; rows of
    // generators 2 and 3 never match.
    for (const CacheRow& row : rows::fourPulseFormGeneratorsCache) {
        if (std::find(std::begin(generators01), std::end(generators01), row.id) != std::end(generators01))
            cache.push_back(row);
    }
    return cache;
}

// The dispatch rows cover only generators 0 and 1 and outputs 0 and 1, which matches the two
// counts set in the configuration.
constexpr auto kFourPortDispatch = join(rows::triggerInputDispatch, rows::sequencerGenerators01Dispatch,
                                        rows::outputs01Dispatch, rows::outputStatisticsDispatch);

// The statistics sources: the kit's first two pulse generators.
const EnumerationTable kTwoGeneratorEntries(fourPulseGeneratorEntries, 2);
// The output sources' entries (the tree's only: the check reads its ids and ports).
const EnumerationTable kSourceEntries = fourGeneratorOutputSourceEntries;
// The middle value of each source row is a select code from 0 to 3, which fits the 2 bits set as
// sourceCodeBits. Code 3 appears in two rows and is the constant level handed to the
// configuration.
constexpr std::uint32_t kConstantLevel = 3;
const OutputSourceRow kOutputSources[] = {
    {0, 0, 0},  {1, 1, 0},  {4, kConstantLevel, 0}, {5, kConstantLevel, 1}, {6, 0, 1}, {7, 1, 1},
    {10, 2, 0}, {11, 2, 1},
};

// The camera outputs, the two trigger outputs with their statistics, and the area trigger mode: port 0's
// without the synchronized mode.
// clang-format off
const TreeRow kOutputsAndMode[] = {
    enumNode("Trigger/Camera Out Signal Mapping", "Camera Trigger Out Mapping", FG_TRIGGERCAMERA_OUT_SELECT, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO0 Mapping", FG_TRIGGERCAMERA_GPO0, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO1 Mapping", FG_TRIGGERCAMERA_GPO1, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO2 Mapping", FG_TRIGGERCAMERA_GPO2, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO3 Mapping", FG_TRIGGERCAMERA_GPO3, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO4 Mapping", FG_TRIGGERCAMERA_GPO4, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO5 Mapping", FG_TRIGGERCAMERA_GPO5, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO6 Mapping", FG_TRIGGERCAMERA_GPO6, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO7 Mapping", FG_TRIGGERCAMERA_GPO7, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Exceeded Period Limits Register", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Source", FG_TRIGGEROUT_STATS_SOURCE, kTwoGeneratorEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Frame Response Register", FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 0", FG_TRIGGEROUT_SELECT0, kSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 1", FG_TRIGGEROUT_SELECT1, kSourceEntries, 7, 1, ""),
    enumNode("Trigger", "Area Trigger Mode", FG_AREATRIGGERMODE, areaTriggerModeEntries, 7, 1, "", 0x01),
    enumNode("Trigger", "Area Trigger Mode", FG_AREATRIGGERMODE, areaTriggerModeWithSyncEntries, 7, 1, "", 0x0E),
};
// clang-format on

}  // namespace

// The four groups are the kit's rows unchanged; the static is built on the first call and shared
// by every later caller.
const TriggerRows& twoCameraTables() {
    static const TriggerRows tables{kTwoCameraRegisters, rows::fourGeneratorTriggerCache,
                                    rows::fourGeneratorTriggerDispatch, rows::fourGeneratorTriggerTree};
    return tables;
}

const TriggerRows& fourPortTwoGeneratorTables() {
    static const std::vector<RegisterRow> registers = fourPortRegisters();
    static const std::vector<CacheRow> cache = twoGeneratorCache();
    // The tree joins the input, sequencer, generators 0 and 1, this file's outputs and mode nodes,
    // and the state rate, in that order.
    static const auto tree =
        join(rows::triggerInputTree, rows::triggerInputCountTree, rows::sequencerQueueTree,
             rows::pulseFormGenerators01Tree, kOutputsAndMode, rows::triggerStateRateTree);
    static const TriggerRows tables{
        {registers.data(), registers.size()}, {cache.data(), cache.size()}, kFourPortDispatch, tree};
    return tables;
}

const TriggerConfig& fourPortTwoGeneratorTrigger() {
    // An immediately invoked lambda fills the configuration once; later calls return the same
    // object.
    static const TriggerConfig config = [] {
        TriggerConfig c{};
        c.generatorCount = 2;
        c.triggerOutputCount = 2;
        // Only indexes 0 and 1 are set, because generatorCount is 2.
        c.widthRounds[0] = true;
        c.widthRounds[1] = false;
        c.outputSources = kOutputSources;
        c.constantLevelCode = kConstantLevel;
        c.sourceCodeBits = 2;
        // The statistics-source enumeration is limited to the first two generator entries, which
        // is the same table the output statistics tree node uses.
        c.enumerations = sharedTriggerEnumerations(kTwoGeneratorEntries);
        // The access nodes depend on the two counts assigned above, so those assignments must come
        // first; with counts 2 and 2 the tests expect 32 nodes.
        c.accessNodes = triggerAccessNodes(c.generatorCount, c.triggerOutputCount);
        c.transitions = defaultTriggerTransitions();
        return c;
    }();
    return config;
}

}  // namespace tarv::kit::test
