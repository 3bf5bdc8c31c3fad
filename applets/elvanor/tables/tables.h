// Elvanor's tables: the rows of its data files (tables/*.cpp), which its definition joins with its
// component configurations (definition.cpp).
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::elvanor {

// Elvanor's register list: the design registers its handlers use, in slot order.
constexpr int kPortCount = 2;
constexpr int kRegisterCount = 146;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// Elvanor's Info answers, by query.
extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::elvanor
