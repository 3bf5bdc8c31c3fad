// Nestrova's tables: the rows of its data files (tables/*.cpp), which its definition joins with its
// component configurations (definition.cpp).
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::nestrova {

// Nestrova's register list: the design registers its handlers use, in slot order.
constexpr int kRegisterCount = 95;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// Nestrova's Info answers, by query.
extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::nestrova
