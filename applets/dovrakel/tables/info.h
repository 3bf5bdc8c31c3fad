// Dovrakel's Info answers, by query.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

extern const kit::InfoRow infoAnswers[35];

}  // namespace tarv::dovrakel
