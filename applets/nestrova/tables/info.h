// Nestrova's Info answers, by query.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::nestrova {

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::nestrova
