// The trigger tables the kit's trigger suites run on, made from the kit's trigger rows alone: the
// two-camera area applets' groups (registers of both ports, cache, dispatch rows and tree of four
// generators and four outputs), and the same rows widened to four ports and cut to two generators and two
// outputs without the input's minimum and maximum frequency (port 0's rows on port 0, port 1's on ports 1 to
// 3, so only port 0 lacks a slave mode), with a trigger configuration of its own.
#pragma once

#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::test {

struct TriggerRows {
    Table<RegisterRow> registers;
    Table<CacheRow> cache;
    Table<DispatchRow> dispatch;
    Table<TreeRow> tree;
};

const TriggerRows& twoCameraTables();
const TriggerRows& fourPortTwoGeneratorTables();

// Two generators (generator 0's width rounding, generator 1's truncating) and two outputs; eight output
// sources over select codes 0 to 3, 3 the constant level; the shared enumerations with the two generators
// as statistics sources; the kit's access nodes of that count and the kit's transitions.
const TriggerConfig& fourPortTwoGeneratorTrigger();

}  // namespace tarv::kit::test
