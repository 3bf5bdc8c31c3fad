// Elvanor's Info answers, by query.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::elvanor {

extern const kit::InfoRow infoAnswers[35];

}  // namespace tarv::elvanor
