// Enumeration tables of the line-scan applets: the mirroring switch, the line trigger's modes, input
// polarity, shaft-encoder filter modes and leading signal, the ExSync and flash polarities, the image
// trigger's modes and its sources (the eight trigger inputs, then the software trigger).
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::kit {

extern const EnumerationEntry falseTrueEntries[2];
extern const EnumerationEntry lineTriggerModeEntries[4];
extern const EnumerationEntry inputPolarityEntries[2];
extern const EnumerationEntry shaftEncoderModeEntries[3];
extern const EnumerationEntry leadingSignalEntries[2];
extern const EnumerationEntry lowHighEntries[2];
extern const EnumerationEntry imageTriggerModeEntries[5];
extern const EnumerationEntry imageTriggerSourceEntries[9];

}  // namespace tarv::kit
