// Orlandry's tables: its register list and Info answers (tables/*.cpp), which its definition joins with
// the gray line-scan set's.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::orlandry {

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 82;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::orlandry
