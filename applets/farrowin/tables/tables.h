// Farrowin's tables: its Info answers (tables/info.cpp); everything else is the gray line-scan set's.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::farrowin {

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::farrowin
