/*
 * Defines enumeration entries shared by line-scan applets. Each entry pairs a display name with
 * the value and FG name it stands for.
 */
#include "tarv/kit/rows/line_scan_enumerations.h"

namespace tarv::kit {

// clang-format off
const EnumerationEntry falseTrueEntries[] = {
    {"False", 0, "FG_FALSE"},
    {"True", 1, "FG_TRUE"},
};

// The order of entries is display order, not value order: value 6 is listed before value 5.
const EnumerationEntry lineTriggerModeEntries[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

// The display text "Low Active" carries 1 here but 0 in lowHighEntries, so what that text means
// depends on the table it comes from.
const EnumerationEntry inputPolarityEntries[] = {
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
};

const EnumerationEntry shaftEncoderModeEntries[] = {
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
};

const EnumerationEntry leadingSignalEntries[] = {
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
};

const EnumerationEntry lowHighEntries[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// ASYNC_TRIGGER (2) and ASYNC_GATED (5) also appear in lineTriggerModeEntries with the same
// values, so any map from FG name to value built over both tables gets the same number whichever
// table is read last.
const EnumerationEntry imageTriggerModeEntries[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
};
// clang-format on

}  // namespace tarv::kit
