// Nestrova's register list: the design registers its handlers use, in slot order.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::nestrova {

constexpr int kRegisterCount = 95;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

}  // namespace tarv::nestrova
